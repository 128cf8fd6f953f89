#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace velmora {

/// Who follows whom. It is written twice, as tags on each player's record of the other.
class Following {
public:
    static bool IsFollowing(const std::string& playFabId);
    /// Does nothing while an earlier change is under way. What the game shows changes only if the own record did.
    static Routine SetFollowing(std::string playFabId, std::string entityId, bool follow);

private:
    static inline RoutineHandle _change;
};

}  // namespace velmora
