#include "EditorSupport.h"
#include "map/files/MapSerializer.h"

namespace velmora {
namespace {

TEST(Catalogue, Look) {
    Edit([](Editor& editor) {
        Place(editor.game, "oak-tree", {-3, -1});
        const auto lamp = Place(editor.game, "victorian/gas-lamp", {2, -1});
        editor.game.Screenshot("editor-empty");
        editor.Select(lamp);
        editor.Click("Show Grid");
        editor.Click("Noir");
        editor.player.MoveTo(Vec2(400, 60));
        editor.Settle();
        editor.game.Screenshot("editor-selection");
        editor.Click("Inspect");
        editor.game.Screenshot("window-inspector");
    });
}

}  // namespace

}  // namespace velmora
