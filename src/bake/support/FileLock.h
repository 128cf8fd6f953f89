#pragma once

#include <filesystem>

namespace velmora::bake {

/// Waits for a lock file and holds it, against other threads as well as other processes.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int _descriptor = -1;
};

}  // namespace velmora::bake
