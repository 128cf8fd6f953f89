#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <sys/types.h>

namespace velmora {

/// Runs the real `velmora-server` on a free loopback port for as long as it exists. Failures to start throw.
class LocalServer {
public:
    static constexpr const char* TITLE_ID = "test";
    static constexpr const char* TRANSLATION_TOKEN =
        "{lanternslanternslanternslant1234567}{cobblestonescobblestonescobble2345678}{chimneyschimneyschim3456789}";
    static constexpr const char* TRANSLATION_PASSPHRASE = "onlyfortestsatall1234567";
    /// In hex, as the setting has it.
    static constexpr const char* TRANSLATION_VECTOR = "000102030405060708090a0b0c0d0e0f";

    /// The settings are environment variables of the server, such as `VELMORA_SESSION_SECONDS`.
    explicit LocalServer(std::filesystem::path dataFolder, std::map<std::string, std::string> settings = {});
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// Such as "http://127.0.0.1:40123". It stays the same through stops and restarts.
    const std::string& BaseUrl() const { return _baseUrl; }
    /// The server's process, while it runs.
    pid_t Process() const { return _process; }
    /// The environment variables that point a game at this server.
    std::map<std::string, std::string> GameSettings() const;

    /// Asks the server to stop, waits for it, and tells whether it ended cleanly.
    bool Stop();
    /// Ends the server at once, with no chance to save anything.
    void Kill();
    /// Stops the server if it is running, and starts it again with the same data and address.
    void Restart();

private:
    void Start(const std::string& port);
    bool EndWith(int signal);

    std::filesystem::path _dataFolder;
    std::map<std::string, std::string> _settings;
    std::string _baseUrl;
    pid_t _process = 0;
};

}  // namespace velmora
