/*
 * Asks the open map whether it has room for more objects or another character, and raises the
 * matching event if it has not. The check for records joins both and stops at the first refusal,
 * so a call raises one event at most.
 */
#include "editor/tools/clipboard/MapLimits.h"

#include <fmt/format.h>

#include "map/entities/SerializationIDs.h"
#include "map/files/CurrentMapData.h"

namespace velmora {

class SkinSub;

bool CheckRoomForObjects(int count) {
    // A count of 0 is checked as 1, so a full map refuses even an empty request.
    if (CurrentMapData::Instance().CanAddMultipleObjects(std::max(count, 1))) return true;
    CurrentMapData::OnMaxObjectCountExeededEvent.Raise();
    return false;
}

bool CheckRoomForCharacter() {
    if (CurrentMapData::Instance().CanAddNewCharacter(0)) return true;
    CurrentMapData::OnMaxCharacterCountExeededEvent.Raise();
    return false;
}

bool CheckRoomForRecords(std::span<const std::string> records) {
    // Doubled braces stand for a single one, so an id of 7 would give `{7>`. The closing `>` keeps
    // it from matching an id such as 71.
    const std::string skinBlock = fmt::format("{{{}>", SerializationIDs::IdOf<SkinSub>());
    const auto isCharacter = [&](const std::string& record) { return record.find(skinBlock) != std::string::npos; };
    return CheckRoomForObjects(static_cast<int>(records.size())) &&
           (std::ranges::none_of(records, isCharacter) || CheckRoomForCharacter());
}

}  // namespace velmora
