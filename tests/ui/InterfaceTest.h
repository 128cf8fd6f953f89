#pragma once

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Display.h"
#include "support/Player.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"
#include "ui/UIAssistant.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

/// The game's main canvas on a full-HD screen, without the rest of the game.
class InterfaceTest : public testing::Test, protected TemporaryFolder, public Stage {
protected:
    InterfaceTest() : Stage(Settings(Path())) {
        Resize({1920, 1080});
        canvas = Make(R"({"include": "scenes/common/canvas", "children": [{"include": "scenes/common/overlays"}]})");
        UIWindow::ClearWindows();
    }

    void Resize(Vec2i size) {
        Display::SetResolution(size, EWindowMode::Windowed);
        Step();
    }

    Ref<SceneObject> Show(std::string_view json) {
        const Ref<SceneObject> object = Make(json, canvas);
        Step();
        return object;
    }

    /// Long enough for whatever is opening or closing.
    void Settle() { StepSeconds(0.4f); }

    template <class T>
    T& The(std::string_view path) {
        return *Ref(Ref(canvas->Find(path))->GetComponent<T>());
    }

    Ref<SceneObject> canvas;
    Player player{*this};

private:
    static EngineSettings Settings(const std::filesystem::path& dataFolder) {
        EngineSettings settings = GameSettings();
        settings.dataFolder = dataFolder;
        return settings;
    }
};

}  // namespace velmora
