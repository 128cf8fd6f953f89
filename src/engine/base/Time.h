#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace velmora::inline engine {

/// The game's clock, in seconds. It moves only between frames, and only as far as the engine is told.
class Time : public Service<Time> {
public:
    static constexpr float PHYSICS_STEP = 1.0f / 50;

    static float Delta() { return Get()._delta; }
    static float UnscaledDelta() { return Get()._unscaledDelta; }
    static double Now() { return Get()._now; }
    static double UnscaledNow() { return Get()._unscaledNow; }
    static double SinceSceneLoad() { return Now() - Get()._sceneLoadedAt; }
    static std::int64_t Frame() { return Get()._frame; }

    static float Scale() { return Get()._scale; }
    static void SetScale(float scale) { Get()._scale = scale; }

    void BeginFrame(float seconds);
    /// Whether a physics step is due; asking uses it up.
    bool TakePhysicsStep();
    void MarkSceneLoaded() { _sceneLoadedAt = _now; }

private:
    float _scale = 1;
    float _delta = 0;
    float _unscaledDelta = 0;
    double _now = 0;
    double _unscaledNow = 0;
    double _sceneLoadedAt = 0;
    double _physicsNow = 0;
    std::int64_t _frame = 0;
};

}  // namespace velmora::inline engine
