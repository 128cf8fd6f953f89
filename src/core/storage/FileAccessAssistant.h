#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace velmora {

/// The player's data folder, without a final "/". It serves as the persistent and the application data folder.
std::string DataFolder();

/// Whole files on the device. A place is a folder that ends in "/" and a file name.
///
/// Names may come from other players, so every operation refuses a folder with a ".." in its path and a name that is
/// not a plain one. That and every other failure is thrown as a `std::system_error`; a missing file is none.
class BaseFileAccess {
public:
    static void CreateDirectory(std::string_view path);

    /// Creates the folder if need be. The earlier file stays intact unless the new one is complete.
    static void Write(std::string_view directory, std::string_view fileName, std::string_view bytes);
    static void Append(std::string_view directory, std::string_view fileName, std::span<const std::string> lines);

    /// The text as UTF-8 without a byte-order mark.
    static std::optional<std::string> Read(std::string_view directory, std::string_view fileName);
    /// The same, and empty for a missing file.
    static std::string ReadText(std::string_view directory, std::string_view fileName);
    static std::optional<std::string> ReadBytes(std::string_view directory, std::string_view fileName);
    static bool Exists(std::string_view directory, std::string_view fileName);

    /// The source must exist and the target must not.
    static void Copy(std::string_view directory, std::string_view newDirectory, std::string_view fileName,
                     std::string_view newFileName);
    static void Delete(std::string_view directory, std::string_view fileName);
    /// Deletes the folder too, which fails when it has sub-folders.
    static void DeleteAllFilesInDirectory(std::string_view directory);

    // Sorted by name, and nothing for a missing folder. Sub-folders are searched one level deep.
    static std::optional<std::vector<std::string>> GetAllFileNamesInDirectory(std::string_view directory,
                                                                              bool searchSubDirectories = false);
    static std::optional<std::vector<std::string>> GetAllDirectoryNamesInDirectory(std::string_view directory);

    /// The same on every system, so that a map can be saved wherever it is downloaded.
    static std::string_view GetInvalidFileNameChars();
};

/// How the game reaches its files.
class FileAccessAssistant : public BaseFileAccess {
public:
    static std::string CombineDirectoryWithFileName(std::string_view directory, std::string_view fileName);

    /// The text at the start of the bytes, after its length in groups of 7 bits. A `ParseError` when it is cut short.
    static std::string ByteArrayToString(std::string_view bytes);

private:
    using BaseFileAccess::Append;
};

}  // namespace velmora
