/*
 * Spawns a program with its output going to a log in a scratch folder, waits for it to end, and
 * then reads the log back. The same text serves as the result or as the explanation in the
 * exception.
 */
#include "bake/support/Process.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/support/Files.h"
#include "bake/support/ScratchFolder.h"

namespace velmora::bake {

namespace {

pid_t Spawn(std::vector<std::string>& command, const std::string& log) {
    std::vector<char*> arguments;
    // These pointers reach into the caller's strings, which must stay unchanged until the spawn.
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the opening of the log: both streams then share one file offset and do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (failure) throw std::system_error(failure, std::generic_category(), "cannot run " + command.front());
    return child;
}

bool EndsWell(pid_t child) {
    int status = 0;
    // A signal may interrupt the wait without the child having ended.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A child that a signal killed has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string RunProgram(std::vector<std::string> command) {
    const ScratchFolder scratch;
    const auto log = scratch.File("log");
    const bool succeeded = EndsWell(Spawn(command, log));
    auto printed = ReadFile(log);
    // If there is nothing but newlines, npos + 1 wraps to 0 and the text becomes empty.
    printed.erase(printed.find_last_not_of('\n') + 1);
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", command.front(), printed));
    return printed;
}

}  // namespace velmora::bake
