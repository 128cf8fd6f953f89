/*
 * Creates the lock file if needed and blocks in flock until this descriptor holds it exclusively.
 * The lock lasts until the destructor closes the descriptor.
 */
#include "bake/support/FileLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora::bake {

FileLock::FileLock(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX) == 0) return;

    // Saved first, because close may overwrite errno.
    const int reason = errno;
    if (_descriptor >= 0) close(_descriptor);
    throw std::system_error(reason, std::generic_category(), "cannot lock " + path.string());
}

FileLock::~FileLock() {
    close(_descriptor);
}

}  // namespace velmora::bake
