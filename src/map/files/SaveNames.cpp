/*
 * Tests a name by its text alone and never looks at the disk, with the folder rule built on top of
 * the file rule.
 */
#include "map/files/SaveNames.h"

#include <algorithm>

#include "core/storage/FileAccessAssistant.h"
#include "core/storage/SerializationHelper.h"
#include "engine/text/Utf8.h"

namespace velmora {

bool SaveNames::IsValidFileName(std::string_view name) {
    // Joined to a path, the two dot names would mean the folder itself and its parent.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(FileAccessAssistant::GetInvalidFileNameChars()) == std::string_view::npos &&
           name.find(SerializationHelper::VARIABLE_SEPARATOR) == std::string_view::npos &&
           std::ranges::none_of(Utf8::Decode(name), &Utf8::IsControl);
}

bool SaveNames::IsValidFolderName(std::string_view name) {
    return IsValidFileName(name) && !name.ends_with('.');
}

}  // namespace velmora
