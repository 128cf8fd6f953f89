#include "map/LookTypes.h"

#include "map/effects/EffectDatabases.h"
#include "map/rendering/PredefinedColours.h"

namespace velmora {

void RegisterLookTypes(TypeRegistry& types) {
    types.Add<GroupedPredefinedColours, PredefinedColour, PredefinedColourDatabase>();
    types.Add<AnimatorControllerDatabase, LightDatabase, VFXDatabase>();
}

}  // namespace velmora
