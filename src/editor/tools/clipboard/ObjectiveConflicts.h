#pragma once

#include <optional>

#include "editor/tools/history/TrackedAction.h"
#include "engine/scene/Component.h"

namespace velmora {

class ThreeOptionPopUpCreator;

/// An objective must look like nothing else on the map. When new objects break that rule, the player is asked what is
/// to give way. Each routine gives the undo records of what it then removed, or nothing if the new objects are to go.
namespace ObjectiveConflicts {

using Outcome = std::optional<ActionList>;

/// Offers to drop the objective, or to delete the objects that look like the new one.
Task<Outcome> SettleForOne(Ref<ThreeOptionPopUpCreator> asker, Ref<SceneObject> object);
/// Offers only to drop the objectives.
Task<Outcome> SettleForMany(Ref<ThreeOptionPopUpCreator> asker, std::vector<Ref<SceneObject>> objects);

/// Whether a question is waiting for its answer.
bool IsAsking();

}  // namespace ObjectiveConflicts

}  // namespace velmora
