#pragma once

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "support/GuiTest.h"
#include "ui/UIAssistant.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

/// The game's main canvas and components, without the rest of the game.
class InterfaceTest : public GuiTest {
protected:
    InterfaceTest()
        : GuiTest(GameSettings().registerTypes,
                  R"({"include": "scenes/common/canvas", "children": [{"include": "scenes/common/overlays"}]})") {
        UIWindow::ClearWindows();
    }

    /// Long enough for whatever is opening or closing.
    void Settle() { StepSeconds(0.4f); }
};

}  // namespace velmora
