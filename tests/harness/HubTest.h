/*
 * The base classes do the set-up in their order: the temporary folder exists before the stage is
 * built with settings that point at it, and the members then add their objects to that stage.
 */
#pragma once

#include "app/Game.h"
#include "input/InputManager.h"
#include "play/camera/CameraController.h"
#include "support/Player.h"
#include "support/TemporaryFolder.h"

namespace velmora {

/// The game's input hub, camera and an empty main canvas, without the rest of the game.
class HubTest : public testing::Test, private TemporaryFolder, public Stage, public Tracked {
protected:
    static constexpr Vec2 CENTRE{640, 360};

    // The body runs after the members below have been made, so these two frames are ones that the
    // input hub, the camera and the canvas go through together before a test begins.
    HubTest() : Stage(SettingsFor(Path())) { Step(2); }

    SceneObject* MakeOnCanvas(std::string_view json) { return Make(json, canvas); }

    Player player{*this};
    InputManager& input =
        *Make(R"({"SchemeWatcher": {"startScheme": "Keyboard&Mouse"}, "InputManager": {"_input": "."}})")
             ->GetComponent<InputManager>();
    CameraController& camera = *Make(R"({"include": "scenes/common/camera"})")->GetComponent<CameraController>();
    SceneObject* const canvas = Make(R"({"include": "scenes/common/canvas"})");

private:
    static EngineSettings SettingsFor(const std::filesystem::path& dataFolder) {
        EngineSettings settings = GameSettings();
        settings.dataFolder = dataFolder;
        settings.windowSize = {1280, 720};
        return settings;
    }
};

}  // namespace velmora
