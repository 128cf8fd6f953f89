/*
 * Checks that the layer buttons move the selected barrel through the draw order one place at a
 * time and that the inspector shows the new place.
 */
#include "editor/EditorSupport.h"

namespace velmora {
namespace {

TEST(LayerControls, StepTheSelectionThroughTheDrawOrderAndShowItsPlace) {
    Edit([](Editor& editor) {
        Place(editor.game, "crate", {3, -0.8f});
        editor.Select(Place(editor.game, "barrel", {0, 0}));
        editor.Click("Inspect");
        // Reads the label only after Click has let the editor settle.
        const auto shownAfter = [&](std::string_view button) {
            editor.Click(button);
            return TextOf("Current Layer");
        };
        EXPECT_EQ(shownAfter("Layer Up"), "0");
        EXPECT_EQ(shownAfter("Layer Up"), "1");
        EXPECT_EQ(shownAfter("Layer Down"), "0");
        editor.game.Screenshot("window-inspector-draw-order");
    });
}

}  // namespace
}  // namespace velmora
