/*
 * Makes the random identifier with which this device logs in and keeps it in the data folder, so
 * that later starts find the same one.
 */
#include "online/backend/DeviceIdentifier.h"

#include <filesystem>
#include <system_error>

#include "cipher/Cipher.h"
#include "core/storage/FileAccessAssistant.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/SecureRandom.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

constexpr std::string_view FILE_NAME = "device-id";
constexpr std::size_t IDENTIFIER_BYTES = 16;

std::string ReadOrMakeIdentifier() {
    const std::filesystem::path folder = DataFolder();
    const std::string stored(Trim(ReadFile(folder / FILE_NAME).value_or("")));
    // Only text that decodes to exactly 16 bytes, so 32 hex digits, is accepted. A missing, empty
    // or cut-off file leads to a new identifier.
    if (cipher::FromHex(stored).value_or("").size() == IDENTIFIER_BYTES) return stored;

    const std::string identifier = cipher::ToHex(SecureRandomBytes(IDENTIFIER_BYTES));
    try {
        std::filesystem::create_directories(folder);
        WriteFile(folder / FILE_NAME, identifier, EFileAccess::OwnerOnly);
    } catch (const std::system_error& error) {
        Log::PostLog(ESeverity::Error, "The device identifier will last for this run only: {0}", error.what());
    }
    return identifier;
}

}  // namespace

std::string DeviceIdentifier() {
    // Set on the first call only, so one run keeps one identifier even if it could not be saved.
    static const std::string IDENTIFIER = ReadOrMakeIdentifier();
    return IDENTIFIER;
}

}  // namespace velmora
