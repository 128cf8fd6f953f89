#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace velmora::inline engine {

class DrawList;
class Pixels;
class TypeRegistry;

struct EngineSettings {
    std::string title;
    std::string version;
    std::filesystem::path contentFolder;
    /// Where the player's files are kept.
    std::filesystem::path dataFolder;
    Vec2i windowSize{1280, 720};
    /// The key of the sprite that is the window's icon, if it has one.
    std::string icon;
    /// Object layers whose colliders are often looked for on their own, as a bitmask of `Physics::Layers`.
    std::uint32_t apartLayers = 0;
    /// Adds the application's components and assets to those of the engine.
    std::function<void(TypeRegistry&)> registerTypes;
};

/// Whether a frame is drawn. Everything else, the interface's layout included, happens either way.
enum class EDraw { No, Yes };

/// Owns the services and runs the frames. There is one at a time.
class Engine : public Service<Engine> {
public:
    explicit Engine(EngineSettings settings);
    /// Sends the quit callbacks, ends all routines and destroys the scene.
    ~Engine();

    static const EngineSettings& Settings() { return Get()._settings; }
    /// Ends the program after this frame.
    static void Quit(int exitCode = 0);

    /// Runs frames on the real clock until the program is to end, and gives the exit code.
    int Run();
    /// Runs one frame of the given length.
    void Step(float seconds, EDraw draw);

    /// The world and the interface as they are now, ready for the graphics card. Good until the next call.
    const DrawList& RecordFrame();
    /// Draws them at the window's size, without advancing anything.
    Pixels Screenshot();

    bool IsQuitting() const { return _isQuitting; }
    int ExitCode() const { return _exitCode; }

private:
    struct Services;

    EngineSettings _settings;
    std::unique_ptr<Services> _services;
    bool _isQuitting = false;
    int _exitCode = 0;
};

}  // namespace velmora::inline engine
