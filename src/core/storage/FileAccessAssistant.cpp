/*
 * Reads, writes, lists and deletes whole files named by a directory and a file name, and decodes
 * text from raw bytes. The BaseFileAccess methods that touch the disk build their paths with
 * Folder and File, which throw on names they refuse. Absence is reported as an empty optional,
 * false or no action, while a file that exists but can't be read throws. Write and ReadBytes carry
 * the other operations: Append and Copy are a read followed by a write.
 */
#include "core/storage/FileAccessAssistant.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/storage/SerializationHelper.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/text/Utf8.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

[[noreturn]] void Fail(std::errc cause, std::string_view place) {
    throw std::system_error(std::make_error_code(cause), fmt::format("\"{}\"", place));
}

fs::path Folder(std::string_view directory) {
    fs::path folder(directory);
    // Compares whole path components, so "a/../b" is refused while "a..b" passes.
    const bool climbs = std::ranges::find(folder, "..") != folder.end();
    if (climbs || directory.find('\0') != std::string_view::npos) Fail(std::errc::invalid_argument, directory);
    return folder;
}

fs::path File(std::string_view directory, std::string_view fileName) {
    // The sv suffix keeps the zero character in the set; as a plain C string the literal would end
    // before it. Backslashes are refused even on platforms where they don't separate folders.
    const bool isPlain = fileName.find_first_of("/\\\0"sv) == std::string_view::npos;
    if (!isPlain || fileName.empty() || fileName == "." || fileName == "..")
        Fail(std::errc::invalid_argument, fileName);
    return Folder(directory) / fileName;
}

bool IsFile(const fs::path& file) {
    std::error_code absent;
    // The overload with an error code returns false instead of throwing, so a missing file, a
    // folder and a path that can't be examined all give the same answer.
    return fs::is_regular_file(file, absent);
}

// Nothing means that there is no such folder; an empty list means that it holds no match.
std::optional<std::vector<std::string>> NamesIn(const fs::path& folder, fs::file_type type) {
    if (std::error_code absent; !fs::is_directory(folder, absent)) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        std::error_code unreadable;
        if (item.status(unreadable).type() == type && !IsUnfinishedWrite(item)) names.push_back(item.path().filename());
    }
    // Directory iteration has no set order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
    const auto unitAt = [&](std::size_t index) -> char32_t {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
        // The flag serves as an offset of 0 or 1: in little-endian text the high byte is at index
        // + 1 and the low one at index, and in big-endian text the reverse.
        return byte(index + !isBigEndian) << 8 | byte(index + isBigEndian);
    };
    std::u32string characters;
    // An odd byte left at the end is dropped, as it can't form a unit.
    for (std::size_t index = 0; index + 1 < bytes.size(); index += 2) {
        const char32_t unit = unitAt(index);
        // A low surrogate (DC00 to DFFF) joins the character before it if that is a high one (D800
        // to DBFF, which shifted right by 10 gives 0x36). D83D DE00 becomes 0x10000 + (0x3D << 10
        // | 0x200) = 0x1F600. A joined character is too large to match again, and a surrogate
        // without its partner is kept as it is.
        const bool completesPair = (unit & 0xfc00) == 0xdc00 && !characters.empty() && characters.back() >> 10 == 0x36;
        if (completesPair) {
            characters.back() = 0x10000 + ((characters.back() & 0x3ff) << 10 | (unit & 0x3ff));
        } else {
            characters += unit;
        }
    }
    return Utf8::Encode(characters);
}

}  // namespace

std::string DataFolder() {
    return Engine::Settings().dataFolder;
}

void BaseFileAccess::CreateDirectory(std::string_view path) {
    fs::create_directories(Folder(path));
}

void BaseFileAccess::Write(std::string_view directory, std::string_view fileName, std::string_view bytes) {
    // The name is checked before the folder is created, so a refused name leaves no new folder
    // behind.
    const fs::path file = File(directory, fileName);
    CreateDirectory(directory);
    WriteFile(file, bytes);
}

void BaseFileAccess::Append(std::string_view directory, std::string_view fileName, std::span<const std::string> lines) {
    // Raw bytes are used so that a byte order mark survives the rewrite. A missing file starts as
    // empty text, but an unreadable one throws here, before its contents could be replaced by the
    // new lines alone.
    std::string text = ReadBytes(directory, fileName).value_or("");
    for (const std::string& line : lines) text += line + '\n';
    Write(directory, fileName, text);
}

// The byte order mark selects the decoding and is removed: EF BB BF for UTF-8, FF FE for
// little-endian UTF-16, FE FF for big-endian. Bytes without a mark are returned unchanged.
std::optional<std::string> BaseFileAccess::Read(std::string_view directory, std::string_view fileName) {
    std::optional<std::string> bytes = ReadBytes(directory, fileName);
    if (!bytes) return std::nullopt;
    if (bytes->starts_with("\xef\xbb\xbf")) return bytes->substr(3);
    if (bytes->starts_with("\xff\xfe") || bytes->starts_with("\xfe\xff")) {
        return FromUtf16(std::string_view(*bytes).substr(2), bytes->starts_with('\xfe'));
    }
    return bytes;
}

// A missing file and an empty one look the same to the caller; Read tells them apart.
std::string BaseFileAccess::ReadText(std::string_view directory, std::string_view fileName) {
    return Read(directory, fileName).value_or("");
}

std::optional<std::string> BaseFileAccess::ReadBytes(std::string_view directory, std::string_view fileName) {
    const fs::path file = File(directory, fileName);
    std::optional<std::string> bytes = ReadFile(file);
    // A failed read of a file that is there must not pass for absence, or callers such as Append
    // would treat it as empty.
    if (!bytes && IsFile(file)) Fail(std::errc::io_error, file.string());
    return bytes;
}

bool BaseFileAccess::Exists(std::string_view directory, std::string_view fileName) {
    return IsFile(File(directory, fileName));
}

// Both the missing source and the occupied target are found before anything is written, so an
// existing file is never replaced here.
void BaseFileAccess::Copy(std::string_view directory, std::string_view newDirectory, std::string_view fileName,
                          std::string_view newFileName) {
    const std::optional<std::string> bytes = ReadBytes(directory, fileName);
    if (!bytes) Fail(std::errc::no_such_file_or_directory, fileName);
    if (Exists(newDirectory, newFileName)) Fail(std::errc::file_exists, newFileName);
    Write(newDirectory, newFileName, *bytes);
}

void BaseFileAccess::Delete(std::string_view directory, std::string_view fileName) {
    if (Exists(directory, fileName)) fs::remove(File(directory, fileName));
}

void BaseFileAccess::DeleteAllFilesInDirectory(std::string_view directory) {
    const fs::path folder = Folder(directory);
    // A folder that has already gone is as deleted as it can be; one that cannot be looked at still fails.
    std::error_code error;
    if (fs::symlink_status(folder, error).type() == fs::file_type::not_found) return;
    for (const auto& item : fs::directory_iterator(folder)) {
        // Subfolders are left in place. Since fs::remove takes a folder only when it is empty, a
        // remaining subfolder makes the last step throw after the files have gone.
        if (!item.is_directory()) fs::remove(item);
    }
    fs::remove(folder);
}

// Looks one level down at most. The names come without their subfolder, so the same name may
// appear more than once.
std::optional<std::vector<std::string>> BaseFileAccess::GetAllFileNamesInDirectory(std::string_view directory,
                                                                                   bool searchSubDirectories) {
    const fs::path folder = Folder(directory);
    std::optional<std::vector<std::string>> names = NamesIn(folder, fs::file_type::regular);
    if (!names || !searchSubDirectories) return names;
    const std::vector<std::string> none;
    for (const std::string& subFolder : NamesIn(folder, fs::file_type::directory).value_or(none)) {
        std::ranges::move(NamesIn(folder / subFolder, fs::file_type::regular).value_or(none),
                          std::back_inserter(*names));
    }
    // The lists were sorted one by one, and joining them breaks the order: "b" from the folder
    // followed by "a" from a subfolder.
    std::ranges::sort(*names);
    return names;
}

std::optional<std::vector<std::string>> BaseFileAccess::GetAllDirectoryNamesInDirectory(std::string_view directory) {
    return NamesIn(Folder(directory), fs::file_type::directory);
}

std::string_view BaseFileAccess::GetInvalidFileNameChars() {
    // Built once and kept for the whole run, so the returned view stays valid. It holds 9
    // printable characters and the 32 control characters from 0 to 31; the zero among them means
    // that the view must be used with its length.
    static const std::string characters = [] {
        std::string invalid = R"(<>:"/\|?*)";
        for (char control = 0; control < ' '; ++control) invalid += control;
        return invalid;
    }();
    return characters;
}

std::string FileAccessAssistant::CombineDirectoryWithFileName(std::string_view directory, std::string_view fileName) {
    return fmt::format("{}/{}", directory, fileName);
}

// Expects a length in front of the text, 7 bits to a byte with the lowest first, where a set high
// bit means that another byte follows. AC 02 gives 0x2C + (2 << 7) = 300. Bytes after the text are
// ignored.
std::string FileAccessAssistant::ByteArrayToString(std::string_view bytes) {
    // Five groups of 7 bits make up to 35, which is why the length is held in 64 bits.
    constexpr std::size_t MOST_LENGTH_BYTES = 5;
    std::uint64_t length = 0;
    for (std::size_t index = 0; index < std::min(bytes.size(), MOST_LENGTH_BYTES); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        length |= std::uint64_t{byte & 0x7fu} << 7 * index;
        if (byte & 0x80) continue;
        // The length is compared with what remains after the prefix, because substr would quietly
        // return a shorter text. Empty input and a prefix that doesn't end within five bytes reach
        // the same error.
        if (length > bytes.size() - index - 1) break;
        return std::string(bytes.substr(index + 1, length));
    }
    throw ParseError("The text is shorter than its length says");
}

}  // namespace velmora
