#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::inline engine {

/// The whole file, or nothing when it is missing, unreadable or not a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class EFileAccess { Everyone, OwnerOnly };

/// Writes a temporary neighbour, flushes it and renames it over the file, which is thus always wholly old or wholly
/// new. The folder must exist. Throws `std::system_error` when the file could not be replaced.
void WriteFile(const std::filesystem::path& file, std::string_view bytes, EFileAccess access = EFileAccess::Everyone);

/// Whether this is the neighbour that an interrupted `WriteFile` left behind.
bool IsUnfinishedWrite(const std::filesystem::path& file);

std::filesystem::path ExecutableFolder();

/// Where the player's files for an application belong, as a canonical path. It may not exist yet.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace velmora::inline engine
