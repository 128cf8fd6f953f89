#pragma once

#include "core/assets/ObjectDatabase.h"
#include "play/achievements/AchievementItem.h"

namespace velmora {

/// Every achievement, in the order in which they are started.
class AchievementDatabase final : public ObjectDatabase<AchievementItem, AchievementDatabase> {};

}  // namespace velmora
