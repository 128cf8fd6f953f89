/*
 * Adds the map's types to the registry it is given: entity data, entities and their parts, map
 * files and presets, movement, and shifts. It then passes the same registry on to
 * RegisterLookTypes, so one call to RegisterMapTypes covers the look of the map as well.
 */
#include "app/GameTypes.h"
#include "map/LookTypes.h"
#include "map/catalogue/EntityTags.h"
#include "map/entities/Entity.h"
#include "map/entities/GenerateColliderFromChildren.h"
#include "map/entities/InteractionAnimationSub.h"
#include "map/entities/NameSub.h"
#include "map/entities/ObjectiveSub.h"
#include "map/entities/TagSub.h"
#include "map/files/MapSerializer.h"
#include "map/files/PresetRenderer.h"
#include "map/files/PresetSerializer.h"
#include "map/files/SwapMapOnLoad.h"
#include "map/movement/MovableSub.h"
#include "map/movement/MovementController.h"
#include "map/movement/PathSub.h"
#include "map/movement/TargetingSlots.h"
#include "map/shifts/AddShift.h"
#include "map/shifts/CycleShiftShortcut.h"
#include "map/shifts/DistributeShifts.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "map/shifts/InspectorAssignableShiftEvents.h"
#include "map/shifts/ToggleByShift.h"

namespace velmora {

// A new type has to be named in one of these calls, next to those it belongs with.
void RegisterMapTypes(TypeRegistry& types) {
    types.Add<EntityData, EntityDataCollection, EntityTags, PresetEntityData>();
    types.Add<Entity, GenerateColliderFromChildren, InteractionAnimationSub, NameSub, ObjectiveSub, TagSub>();
    types.Add<MapSerializer, PresetRenderer, PresetSerializer, SwapMapOnLoad>();
    types.Add<MovableSub, MovementController, PathSub, TargetingSlots>();
    types.Add<AddShift, CycleShiftShortcut, DistributeShifts, EnabledByShiftSub, InspectorAssignableShiftEvents,
              ToggleInteractableByShift, ToggleRendererByShift>();
    // Without this, a caller of RegisterMapTypes alone would get no BackgroundPainter and none of
    // the other look types.
    RegisterLookTypes(types);
}

}  // namespace velmora
