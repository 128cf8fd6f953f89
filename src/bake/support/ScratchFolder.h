#pragma once

#include <filesystem>
#include <string>

namespace velmora::bake {

/// A private folder for the files that pass between programs, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The path of a file in the folder, which need not exist yet.
    std::string File(std::string_view name) const { return _path / name; }

    /// Writes a file into the folder and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

}  // namespace velmora::bake
