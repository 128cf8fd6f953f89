#pragma once

#include <filesystem>
#include <string>

namespace velmora::bake {

/// Returns the whole file, or throws.
std::string ReadFile(const std::filesystem::path& path);

/// Writes a temporary neighbour and renames it over the file, making folders as needed, or throws.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace velmora::bake
