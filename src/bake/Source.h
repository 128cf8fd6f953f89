#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::bake {

/// A file in one of the source folders.
struct Source {
    std::filesystem::path path;
    /// Where the game would look for it, such as `art/ui/icons/undo.svg`.
    std::string key;

    std::string Read() const;

    /// The key with another extension, which includes its dot.
    std::string KeyAs(std::string_view extension) const;
};

/// Lists all but hidden files, by key. Keys from a further folder start with its parent's name, so that
/// `tests/content/a.json` is `tests/a.json`.
std::vector<Source> FindSources(const std::vector<std::filesystem::path>& folders);

}  // namespace velmora::bake
