#include "bake/Cache.h"

#include <cstdlib>

#include "bake/support/FileLock.h"
#include "bake/support/Files.h"

namespace velmora::bake {

namespace fs = std::filesystem;

fs::path Cache::DefaultFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "velmora-bake";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/velmora-bake";
    return ".velmora-bake";
}

std::string Cache::Get(const Digest& inputs, const Producer& make) const {
    const auto entry = _folder / inputs.Hex().substr(0, 2) / inputs.Hex();
    if (fs::exists(entry)) return ReadFile(entry);

    const auto lockFile = fs::path(entry).concat(".lock");
    const FileLock lock(lockFile);
    if (!fs::exists(entry)) WriteFile(entry, make());
    fs::remove(lockFile);
    return ReadFile(entry);
}

}  // namespace velmora::bake
