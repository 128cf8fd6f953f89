#pragma once

#include <string_view>

/// What a map, a preset or a folder may be called. A name becomes part of a path and the first field of a line, and may
/// come from a stranger's map.
namespace velmora::SaveNames {

bool IsValidFileName(std::string_view name);
/// The same, and it does not end in a full stop.
bool IsValidFolderName(std::string_view name);

}  // namespace velmora::SaveNames
