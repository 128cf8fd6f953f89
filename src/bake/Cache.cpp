/*
 * Keeps each result in a file named after the digest of its inputs, and uses the file's
 * modification time as the time of its last use. Get renews that time whenever it finds a result,
 * and Prune goes by it when it removes old ones.
 */
#include "bake/Cache.h"

#include <cstdlib>

#include "bake/support/FileLock.h"
#include "bake/support/Files.h"

namespace velmora::bake {

namespace fs = std::filesystem;

namespace {

/// Dates the file now, and returns whether it exists.
bool Touch(const fs::path& file) {
    std::error_code missing;
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    return !missing;
}

/// A missing file counts as old.
bool IsOlderThan(const fs::path& file, std::chrono::days age) {
    std::error_code missing;
    // For a missing file the call returns the earliest possible time, which is below any limit.
    return fs::last_write_time(file, missing) < fs::file_time_type::clock::now() - age;
}

}  // namespace

fs::path Cache::DefaultFolder() {
    // A variable that is set but empty counts as unset. Without either, the folder is relative to
    // the working directory.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "velmora-bake";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/velmora-bake";
    return ".velmora-bake";
}

std::string Cache::Get(const Digest& inputs, const Producer& make) const {
    const auto entry = EntryFor(inputs.Hex());
    if (Touch(entry)) return ReadFile(entry);

    const auto lockFile = fs::path(entry).concat(".lock");
    const FileLock lock(lockFile);
    // Looks again under the lock, as another thread or process may have made the result during the
    // wait.
    if (!fs::exists(entry)) WriteFile(entry, make());
    fs::remove(lockFile);
    return ReadFile(entry);
}

void Cache::Prune() const {
    const auto stamp = _folder / "pruned";
    if (!IsOlderThan(stamp, std::chrono::days(1))) return;
    // Stamped before the search, so that other bakes starting meanwhile do not search too.
    WriteFile(stamp, "");
    for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
        // The folder is the user's choice, so nothing is removed that is not named like a result.
        const auto name = entry.path().filename().string();
        const bool isResult = name.size() == Digest::HEX_LENGTH && entry.path() == EntryFor(name);
        if (isResult && IsOlderThan(entry, std::chrono::days(30))) fs::remove(entry);
    }
}

fs::path Cache::EntryFor(const std::string& hex) const {
    // A digest that starts with 3f9a is stored in the subfolder 3f.
    return _folder / hex.substr(0, 2) / hex;
}

}  // namespace velmora::bake
