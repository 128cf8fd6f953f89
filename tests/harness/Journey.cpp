/*
 * Runs the real game in forked child processes, so that each run starts from fresh process state
 * and shares only the installation's data folder and variables with the next. The child sets its
 * environment, boots a `Journey`, hands it to the script and exits; the parent waits and turns the
 * exit status into a test result. `Play` adds the way to the main menu on top of `Launch`, which
 * gives the script the game as it boots.
 */
#include "harness/Journey.h"

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "core/flow/GameInit.h"
#include "core/flow/LoadAssistant.h"
#include "core/flow/LoadingScreen.h"
#include "core/storage/SaveData.h"
#include "editor/tools/tutorial/TutorialOnStartup.h"
#include "support/LocalServer.h"
#include "ui/menu/OpenEULAOnStartup.h"

namespace velmora {
namespace {

// The script is captured by value, so the returned wrapper does not depend on the caller's object.
Installation::Script FromMainMenu(const Installation::Script& script) {
    return [script](Journey& game) {
        // The stored settings have been read by then, and the menu has not yet looked at them.
        game.StepUntil(GameInit::Initialized);
        SaveData::SetBool(OpenEULAOnStartup::FIRST_TIME_STARTUP, false);
        SaveData::SetBool(TutorialOnStartup::_firstTimeArchitect, false);
        SaveData::SetBool(TutorialOnStartup::_firstTimeCampaign, false);
        game.WaitUntilLoaded();
        script(game);
    };
}

// A fatal assertion returns from this function only; the caller goes on. `PlayBeside` therefore
// still waits for the other game when its own has failed.
void AwaitEnd(pid_t game) {
    ASSERT_NE(game, -1);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_FALSE(WIFSIGNALED(status)) << "The game died: " << strsignal(WTERMSIG(status));
    ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "The run failed, as reported above";
}

}  // namespace

Journey::Journey() : Stage(GameSettings()) {
    LoadBootScene();
}

void Journey::WaitUntilLoaded(std::source_location caller) {
    constexpr float LONGEST_LOAD_SECONDS = 60;
    StepUntil([] { return GameInit::Initialized() && !LoadAssistant::IsLoading() && !LoadingScreen::IsOpen(); },
              LONGEST_LOAD_SECONDS, caller);
}

void Installation::Play(const Script& script) {
    Launch(FromMainMenu(script));
}

void Installation::Launch(const Script& script) {
    AwaitEnd(Start(script));
}

void Installation::PlayBeside(const Script& script, Installation& other, const Script& othersScript) {
    // The other game is started without waiting, which is what lets both run at once; its end is
    // awaited last.
    const pid_t othersGame = other.Start(FromMainMenu(othersScript));
    Play(script);
    AwaitEnd(othersGame);
}

pid_t Installation::Start(const Script& script) const {
    // The child inherits a copy of unwritten output and would print it a second time when it
    // exits.
    std::fflush(nullptr);
    const pid_t game = fork();
    // The child never returns from this call, so only the parent reaches the line below, with the
    // child's id or -1 if the fork failed.
    if (game == 0) RunInThisProcess(script);
    return game;
}

void Installation::RunInThisProcess(const Script& script) const {
    // Whatever backend the developer plays against, a test must not.
    for (const char* variable :
         {"VELMORA_BACKEND_URL", "VELMORA_TITLE_ID", "VELMORA_TRANSLATION_URL", "VELMORA_TRANSLATOR_URL"}) {
        unsetenv(variable);
    }
    setenv("XDG_DATA_HOME", _home.Path().c_str(), true);
    // These come last, so a value given through `Set` wins over the removals and the data folder
    // above.
    for (const auto& [variable, value] : _environment) setenv(variable.c_str(), value.c_str(), true);
    try {
        // The game has to be destroyed inside this block, because `std::exit` does not destroy
        // local objects.
        Journey game;
        script(game);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Installation::Use(const LocalServer& server) {
    for (const auto& [variable, value] : server.GameSettings()) Set(variable, value);
}

void Installation::Set(std::string variable, std::string value) {
    _environment.Set(variable, std::move(value));
}

std::filesystem::path Installation::Path(const std::filesystem::path& file) const {
    return _home.Path() / "velmora" / file;
}

std::vector<std::string> Installation::Files() const {
    std::vector<std::string> files = _home.Files();
    // A file beside the game's folder stays in the list: "velmora/a" becomes "a", and "other/b"
    // becomes "../other/b".
    for (std::string& file : files) file = (_home.Path() / file).lexically_relative(Path());
    return files;
}

}  // namespace velmora
