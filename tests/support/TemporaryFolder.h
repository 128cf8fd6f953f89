#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// An empty folder that is removed with all that it then holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// The sorted relative paths of all files below it.
    std::vector<std::string> Files() const;
    /// Throws when there is no such file.
    std::string Read(const std::filesystem::path& file) const;
    /// Makes the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

}  // namespace velmora
