/*
 * Makes a uniquely named folder under the system's temporary directory, and lists, reads and
 * writes files by their paths relative to it.
 */
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace velmora {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
    // mkdtemp puts the real name in place of the X's, so it needs a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Could not make a temporary folder");
    // Resolves symbolic links, so that the path equals what other code gets when it resolves them.
    _path = std::filesystem::canonical(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::vector<std::string> TemporaryFolder::Files() const {
    std::vector<std::string> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(_path)) {
        if (item.is_regular_file()) files.push_back(item.path().lexically_relative(_path));
    }
    std::ranges::sort(files);
    return files;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    std::optional<std::string> bytes = ReadFile(_path / file);
    if (!bytes) throw std::runtime_error("There is no file " + file.string());
    return std::move(*bytes);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    std::filesystem::create_directories((_path / file).parent_path());
    WriteFile(_path / file, bytes);
}

}  // namespace velmora
