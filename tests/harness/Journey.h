#pragma once

#include <functional>

#include <sys/types.h>

#include "support/Player.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"

namespace velmora {

class LocalServer;

/// One run of the real game, from its boot scene to its quit, and a player's hands on it.
class Journey : public Stage {
public:
    Journey();

    /// Steps until the game has booted and no scene or map is loading.
    void WaitUntilLoaded(std::source_location caller = std::source_location::current());

    Player player{*this};
};

/// A player's machine: a data folder, and settings, on which the game can be run again and again.
class Installation {
public:
    using Script = std::function<void(Journey&)>;

    /// Runs the game in a process of its own, hands it to the script at the main menu, with the agreement accepted and
    /// the first-run windows seen, and quits it. Failures inside the script fail the test. Whatever else must outlast
    /// the run has to go through a file.
    void Play(const Script& script);
    /// The same, but the script gets the game before its first frame.
    void Launch(const Script& script);

    /// Runs this game and another machine's at the same time.
    void PlayBeside(const Script& script, Installation& other, const Script& othersScript);

    /// Points the game at that server, for the backend and for translations.
    void Use(const LocalServer& server);
    /// Sets a variable of the game's environment.
    void Set(std::string variable, std::string value);

    // Paths are relative to the game's data folder.
    std::filesystem::path Path(const std::filesystem::path& file = {}) const;
    std::vector<std::string> Files() const;
    std::string Read(const std::filesystem::path& file) const { return _home.Read(Path(file)); }
    void Write(const std::filesystem::path& file, std::string_view bytes) const { _home.Write(Path(file), bytes); }

private:
    pid_t Start(const Script& script) const;
    [[noreturn]] void RunInThisProcess(const Script& script) const;

    TemporaryFolder _home;
    OrderedMap<std::string, std::string> _environment;
};

/// Boots the game on a new machine and hands it to the script at the main menu.
inline void Play(const Installation::Script& script) {
    Installation().Play(script);
}

}  // namespace velmora
