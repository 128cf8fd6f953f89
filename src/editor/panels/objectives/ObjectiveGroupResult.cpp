/*
 * Decides whether a row's request differs from what its object already is, so that needless
 * actions can be dropped.
 */
#include "editor/panels/objectives/ObjectiveGroupResult.h"

#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objective.h"

namespace velmora {

bool ObjectiveGroupResult::HasChanges(const Objective* current) const {
    // Without an objective, differing hints or touchpoints do not matter; the wish to become one
    // does.
    if (!current) return IsObjective;
    return !IsObjective || current->RendererTouchpoint != Touchpoint || Hint.Translation() != current->Description;
}

}  // namespace velmora
