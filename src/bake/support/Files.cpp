/*
 * Reads and writes whole files as bytes, and turns stream failures into exceptions.
 */
#include "bake/support/Files.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

namespace velmora::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(file ? fs::file_size(path) : 0, '\0');
    // A file that did not open fails here too, while an empty one reads 0 bytes and succeeds.
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<unsigned> serial;
    // Process id and serial keep concurrent writers apart, and the shared folder keeps the rename
    // within one file system.
    const auto neighbour = fs::path(path).concat(fmt::format(".{}-{}.tmp", getpid(), serial++));
    fs::create_directories(fs::absolute(path).parent_path());

    std::ofstream file(neighbour, std::ios::binary);
    file << bytes;
    // Closing flushes, so that a full disk shows before the rename.
    file.close();
    if (!file) {
        fs::remove(neighbour);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(neighbour, path);
}

}  // namespace velmora::bake
