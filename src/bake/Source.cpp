/*
 * Finds the files below the source folders and gives each the key under which the rest of the bake
 * knows it. Keys use forward slashes on every platform.
 */
#include "bake/Source.h"

#include <algorithm>

#include "bake/support/Files.h"

namespace velmora::bake {

namespace fs = std::filesystem;

std::string Source::Read() const {
    return ReadFile(path);
}

std::string Source::KeyAs(std::string_view extension) const {
    // With ".png", the key art/ui/undo.svg becomes art/ui/undo.png.
    return fs::path(key).replace_extension(extension).generic_string();
}

std::vector<Source> FindSources(const std::vector<fs::path>& folders) {
    std::vector<Source> sources;
    for (const auto& folder : folders) {
        // Comparing addresses singles out the first folder in the list, whose keys get no prefix.
        // The canonical path provides a parent's name even for a relative folder such as ".".
        const auto prefix = &folder == &folders.front() ? fs::path() : fs::canonical(folder).parent_path().filename();
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            sources.push_back({entry.path(), (prefix / entry.path().lexically_relative(folder)).generic_string()});
        }
    }
    std::ranges::sort(sources, {}, &Source::key);
    return sources;
}

}  // namespace velmora::bake
