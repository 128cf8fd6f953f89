#include "engine/Engine.h"

#include <array>
#include <chrono>
#include <cstdlib>

#include "engine/EngineTypes.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/WorkerThreads.h"
#include "engine/gui/Gui.h"
#include "engine/input/Devices.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Display.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Gpu.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Localisation.h"

namespace velmora::inline engine {

/// Each may use those before it, from its construction to its destruction.
struct Engine::Services {
    explicit Services(const EngineSettings& settings)
        : display(settings.title, settings.windowSize),
          assets(settings.contentFolder),
          preferences(settings.dataFolder / "preferences.json"),
          physics(settings.apartLayers) {}

    EngineWorkers workers;
    Time time;
    TypeRegistry types;
    Display display;
    Gpu gpu;

    Assets assets;
    Localisation localisation;
    GlyphCache glyphs;
    AudioDevice audio;

    Preferences preferences;
    Links links;
    Http http;
    Devices devices;
    Physics physics;

    Tweens tweens;
    WorldPainter world;
    Gui gui;
    /// A step records into one while it hands over the other, which it may finish only after recording.
    std::array<DrawList, 2> frames;
    std::size_t recording = 0;
    /// Whether the frame that was recorded last holds the picture of the last step, still to be handed over.
    bool isPictureWaiting = false;

    Routines routines;
    Scene scene;
};

Engine::Engine(EngineSettings settings)
    : _settings(std::move(settings)), _services(std::make_unique<Services>(_settings)) {
    RegisterEngineTypes(_services->types);
    if (_settings.registerTypes) _settings.registerTypes(_services->types);
    if (!_settings.icon.empty()) Display::SetIcon(Assets::Require<Sprite>(_settings.icon)->ReadPixels());
}

Engine::~Engine() {
    _services->scene.SendQuit();
    _services->routines.StopAll();
    _services->scene.DestroyEverything();
    _services->routines.StopAll();
    Console::TakeFatalError();
}

void Engine::Quit(int exitCode) {
    Engine& engine = Get();
    engine._isQuitting = true;
    if (exitCode != EXIT_SUCCESS) engine._exitCode = exitCode;
}

int Engine::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now();
    while (!_isQuitting) {
        const Clock::time_point now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        Step(seconds, Display::IsOutOfSight() ? EDraw::No : EDraw::Yes);
        _services->display.WaitForNextFrame();
    }
    return _exitCode;
}

void Engine::Step(float seconds, EDraw draw) {
    Services& services = *_services;
    // The picture of the last step goes first, so that the rasteriser's threads draw it while this step does its own
    // work: the screen is one step behind, and a frame takes the longer of the two rather than both. A drawing that
    // reads what the picture has drawn before it, such as the light map, would hold this thread until the rasteriser
    // has finished everything before that drawing, so the picture goes only up to there now and the rest once this
    // step has recorded its own.
    const DrawList* picture = nullptr;
    std::size_t handedOver = 0;
    if (std::exchange(services.isPictureWaiting, false) && draw == EDraw::Yes) {
        picture = &services.frames[std::exchange(services.recording, 1 - services.recording)];
        handedOver = picture->FirstBatchReadingTarget();
        services.gpu.Submit(*picture, 0, handedOver);
        services.gpu.Flush();
    }
    services.time.BeginFrame(seconds);
    services.display.RefreshSize();
    services.http.Poll();
    services.scene.StartNewComponents();
    services.devices.Update();
    services.gui.HandleInput();

    while (services.time.TakePhysicsStep()) services.scene.RunPhysicsStep();
    services.scene.RunFrame();
    services.routines.ResumeDue();
    services.tweens.Advance();
    services.scene.RunAfterFrame();
    services.gui.Settle();

    if (draw == EDraw::Yes) {
        RecordFrame();
        services.isPictureWaiting = true;
    }
    if (picture) {
        if (handedOver < picture->Batches().size())
            services.gpu.Submit(*picture, handedOver, picture->Batches().size());
        services.gpu.Present();
    }

    services.routines.ResumeAtEndOfFrame();
    services.scene.EndFrame();
    if (Console::TakeFatalError()) Quit(EXIT_FAILURE);
}

const DrawList& Engine::RecordFrame() {
    DrawList& frame = _services->frames[_services->recording];
    frame.Clear();
    _services->world.PaintAll(frame);
    _services->gui.Draw(frame);
    return frame;
}

Pixels Engine::Screenshot() {
    // The surface of a window without a display does not grow with it.
    Texture picture(Display::Size());
    _services->gpu.Submit(RecordFrame(), &picture);
    return picture.ReadPixels();
}

}  // namespace velmora::inline engine
