#pragma once

#include <span>
#include <string>

namespace velmora {

/// Whether the open map can take that many more objects. If it cannot, the player is told.
bool CheckRoomForObjects(int count);
bool CheckRoomForCharacter();
/// Both of the above, for the entities of these records. Room for one character is enough for any number.
bool CheckRoomForRecords(std::span<const std::string> records);

}  // namespace velmora
