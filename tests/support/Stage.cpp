/*
 * Runs the real engine inside a test and moves it forward by hand, turning logged errors into test
 * failures. The console listener is in place before the engine is built, so errors logged during
 * start-up reach OnError too, and the destructor takes the engine down while that listener still
 * holds. StepSeconds and StepUntil both come down to Step, which moves the clock by a fixed frame.
 */
#include "support/Stage.h"

#include <cstdlib>

#include "engine/base/Random.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"

namespace velmora {

Stage::Stage(EngineSettings settings) {
    // SDL reads these two when its video and audio start, so they must be set before the engine is
    // built.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Random::Seed(1);
    Console::SetListener([this](ESeverity severity, std::string_view message) {
        if (severity == ESeverity::Error) OnError(message);
    });
    if (settings.contentFolder.empty()) settings.contentFolder = ExecutableFolder() / "content";
    _engine.emplace(std::move(settings));
    Links::SetOpener([this](const std::string& url) {
        _openedLinks.push_back(url);
        return true;
    });
}

Stage::~Stage() {
    _engine.reset();
    Console::SetListener(nullptr);
    // Checked after the engine has gone, so an expected error logged only at shutdown still
    // counts.
    for (const ExpectedError& error : _expectedErrors) EXPECT_TRUE(error.seen) << "Never logged: " << error.text;
}

void Stage::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // While a reply is awaited the clock keeps to real time, or every wait would run out before it came.
        Http::WaitForActivity(std::chrono::milliseconds(static_cast<int>(FRAME_SECONDS * 1000)));
        _engine->Step(FRAME_SECONDS, EDraw::No);
    }
}

void Stage::StepSeconds(float seconds) {
    // Rounds up to whole frames: 0.01 s is 0.6 of a frame and steps one.
    Step(static_cast<int>(std::ceil(seconds / FRAME_SECONDS)));
}

void Stage::StepUntil(const std::function<bool()>& condition, float seconds, std::source_location caller) {
    const double end = Time::UnscaledNow() + seconds;
    while (!condition()) {
        // A game that has set a failing exit code ends the wait at once.
        if (Time::UnscaledNow() > end || _engine->ExitCode() != EXIT_SUCCESS) {
            throw std::runtime_error(fmt::format("{}:{}: waited in vain", caller.file_name(), caller.line()));
        }
        Step();
    }
}

SceneObject* Stage::Make(std::string_view json, const Placement& placement) {
    return Template::Parse("test", json)->Instantiate(placement);
}

Pixels Stage::Screenshot(std::string_view name) {
    const std::filesystem::path file = ExecutableFolder() / "screenshots" / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    Pixels pixels = _engine->Screenshot();
    WriteFile(file, pixels.EncodePng());
    return pixels;
}

void Stage::ExpectError(std::string text) {
    _expectedErrors.push_back({std::move(text)});
}

void Stage::OnError(std::string_view message) {
    bool isExpected = false;
    for (ExpectedError& error : _expectedErrors) {
        // There is no break, so one message marks every expected text that it contains.
        if (message.find(error.text) != std::string_view::npos) isExpected = error.seen = true;
    }
    EXPECT_TRUE(isExpected) << "The game logged: " << message;
}

}  // namespace velmora
