/*
 * Reads whole files, replaces them in one step and finds folders, through POSIX calls. Reading and
 * writing both go through `Descriptor`, which closes its file on every way out, exceptions
 * included. A failed open is not reported at once: `ReadFile` turns it into an empty result, while
 * `WriteFile` checks for it and throws. In `WriteFile` the flush comes before the rename, or a
 * power cut could leave the target's name on incomplete data.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::inline engine {
namespace {

constexpr std::string_view UNFINISHED_EXTENSION = ".unfinished";

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : _number(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    bool Flush() const { return fsync(_number) == 0; }

    std::optional<std::string> ReadAll() const {
        struct stat status{};
        // A failed open ends here too, since `fstat` refuses the number -1.
        if (fstat(_number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        std::string bytes(status.st_size, '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = read(_number, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR) continue;
            // A count of 0 means that the file has shrunk since `fstat` gave its size; a partial
            // text is not passed on.
            if (count <= 0) return std::nullopt;
            done += count;
        }
        return bytes;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_number, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return false;
            // One call may take only a part: if 60 of 100 bytes went out, the next round offers
            // the other 40.
            bytes.remove_prefix(count);
        }
        return true;
    }

private:
    int _number;
};

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Without `O_NONBLOCK`, opening a named pipe that has no writer would wait for one before
    // `ReadAll` could refuse it.
    return Descriptor(file, O_RDONLY | O_NONBLOCK).ReadAll();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes, EFileAccess access) {
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    // Not named after the target, whose name may already be as long as the system allows.
    const std::filesystem::path neighbour = folder / fmt::format(".{}{}", getpid(), UNFINISHED_EXTENSION);
    // An earlier process with the same number may have left this name behind, and `O_EXCL` would
    // then fail.
    unlink(neighbour.c_str());

    const Descriptor output(neighbour, O_WRONLY | O_CREAT | O_EXCL, access == EFileAccess::OwnerOnly ? 0600 : 0666);
    if (!output.IsOpen() || !output.WriteAll(bytes) || !output.Flush() ||
        rename(neighbour.c_str(), file.c_str()) != 0) {
        // Kept first, as `unlink` may overwrite `errno`.
        const int cause = errno;
        unlink(neighbour.c_str());
        throw std::system_error(cause, std::generic_category(), fmt::format("Could not write {}", file.string()));
    }
    // Only makes the rename outlast a power cut, and not every file system can.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush();
}

bool IsUnfinishedWrite(const std::filesystem::path& file) {
    return file.extension() == UNFINISHED_EXTENSION;
}

std::filesystem::path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path UserDataFolder(std::string_view application) {
    std::filesystem::path home = FolderFromEnvironment("XDG_DATA_HOME");
    if (home.empty()) home = FolderFromEnvironment("HOME") / ".local/share";
    // Resolves links in the part that exists and merely tidies the rest.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(home / application));
}

}  // namespace velmora::inline engine
