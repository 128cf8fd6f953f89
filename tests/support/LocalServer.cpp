/*
 * Starts the server as a child process and controls it through signals and one pipe. Start hands
 * the child its settings as environment variables, then blocks until the child prints its address,
 * which becomes the base URL. Stop and Kill both go through EndWith, which also reaps the child,
 * and Restart reuses the port found in that URL.
 */
#include "support/LocalServer.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

std::map<std::string, std::string> SharedSettings() {
    return {{"VELMORA_TITLE_ID", LocalServer::TITLE_ID},
            {"VELMORA_TRANSLATION_TOKEN", LocalServer::TRANSLATION_TOKEN},
            {"VELMORA_TRANSLATION_PASSPHRASE", LocalServer::TRANSLATION_PASSPHRASE},
            {"VELMORA_TRANSLATION_VECTOR", LocalServer::TRANSLATION_VECTOR}};
}

// Order decides which value wins: the test's own settings come first, then the shared ones, then
// whatever this process inherited.
std::vector<std::string> ServerEnvironment(const std::map<std::string, std::string>& settings) {
    std::vector<std::string> variables;
    for (const auto& [name, value] : settings) variables.push_back(name + "=" + value);
    for (const auto& [name, value] : SharedSettings()) variables.push_back(name + "=" + value);
    // The first of two equal names is the one that counts.
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(std::vector<std::string> command, std::vector<std::string> environment, int output) {
    // Both arrays are built before the fork, so the child has nothing left to allocate before
    // execve.
    const std::vector<char*> arguments = NullTerminated(command);
    const std::vector<char*> variables = NullTerminated(environment);
    const pid_t process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (process > 0) return process;

    // A test that crashes must not leave its server behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy made by dup2 does not inherit O_CLOEXEC, so standard output survives execve while
    // the pipe's own descriptors close.
    dup2(output, STDOUT_FILENO);
    execve(arguments[0], arguments.data(), variables.data());
    _exit(EXIT_FAILURE);
}

std::string ReadLine(int input) {
    std::string line;
    for (char c = 0; read(input, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

}  // namespace

LocalServer::LocalServer(std::filesystem::path dataFolder, std::map<std::string, std::string> settings)
    : _dataFolder(std::move(dataFolder)), _settings(std::move(settings)) {
    Start("0");
}

LocalServer::~LocalServer() {
    // After Stop or Kill the process is 0, and there is nothing left to check.
    if (_process) EXPECT_TRUE(Stop()) << "velmora-server did not end cleanly";
}

std::map<std::string, std::string> LocalServer::GameSettings() const {
    auto settings = SharedSettings();
    settings["VELMORA_BACKEND_URL"] = _baseUrl;
    settings["VELMORA_TRANSLATION_URL"] = _baseUrl + "/VelmoraPHPFiles/";
    return settings;
}

bool LocalServer::Stop() {
    return EndWith(SIGTERM);
}

void LocalServer::Kill() {
    EndWith(SIGKILL);
}

void LocalServer::Restart() {
    Stop();
    Start(_baseUrl.substr(_baseUrl.rfind(':') + 1));
}

void LocalServer::Start(const std::string& port) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("velmora-server");
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");

    _process = Spawn({program, "--data", _dataFolder, "--port", port}, ServerEnvironment(_settings), pipe[1]);
    // With the parent's write end closed, a child that dies without printing ends the read, and
    // ReadLine returns an empty string instead of waiting forever.
    close(pipe[1]);
    const std::string address = ReadLine(pipe[0]);
    close(pipe[0]);
    if (address.empty()) {
        // A constructor that throws runs no destructor, so the child has to be ended and reaped
        // here.
        Kill();
        throw std::runtime_error(program.string() + " did not start");
    }
    _baseUrl = address;
}

bool LocalServer::EndWith(int signal) {
    // Cleared first, so that a second call returns false instead of signalling a process id that
    // may belong to another process.
    const pid_t process = std::exchange(_process, 0);
    if (!process) return false;
    kill(process, signal);
    int status = 0;
    return waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace velmora
