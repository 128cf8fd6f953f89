#pragma once

#include "engine/base/Ref.h"
#include "engine/text/Term.h"

namespace velmora {

class IRendererTouchpoint;
class Objective;
class ObjectiveSub;

/// What the controls of one row of the objective editor ask for.
struct ObjectiveGroupResult {
    bool IsValid() const { return Sub && Touchpoint && !Hint.IsEmpty(); }
    /// Takes the object's objective, if it is one.
    bool HasChanges(const Objective* current) const;

    Ref<ObjectiveSub> Sub;
    Ref<IRendererTouchpoint> Touchpoint;
    Term Hint;
    bool IsObjective = false;
};

}  // namespace velmora
