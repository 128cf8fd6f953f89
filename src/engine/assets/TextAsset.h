#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Asset.h"

namespace velmora::inline engine {

/// A text file of the content, such as subtitles or a built-in map.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::filesystem::path file) : _file(std::move(file)) {}

    /// Reads the file, so that one which is never asked for costs nothing.
    std::string ReadText() const;

private:
    std::filesystem::path _file;
};

}  // namespace velmora::inline engine
