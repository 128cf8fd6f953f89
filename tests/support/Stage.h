#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora {

/// The real engine with the baked content, without a display or a sound card and on a clock that moves only when it is
/// stepped. The test fails on any logged error that it did not expect.
class Stage {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    /// The content folder is the baked one unless the settings name another.
    explicit Stage(EngineSettings settings);
    ~Stage();

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds. If it does not within that much game time, it ends the test with a failure.
    void StepUntil(const std::function<bool()>& condition, float seconds = 30,
                   std::source_location caller = std::source_location::current());

    /// Instantiates a template written in the test.
    SceneObject* Make(std::string_view json, const Placement& placement = {});

    /// Draws the screen as it is now, and keeps it as screenshots/<name>.png beside the executable.
    Pixels Screenshot(std::string_view name);

    /// An error containing this text must be logged before the test ends, and may be logged more than once.
    void ExpectError(std::string text);

    /// The links that the game asked for. None is really opened.
    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void OnError(std::string_view message);

    std::vector<ExpectedError> _expectedErrors;
    std::vector<std::string> _openedLinks;
    std::optional<Engine> _engine;
};

}  // namespace velmora
