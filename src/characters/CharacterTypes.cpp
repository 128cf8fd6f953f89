#include "app/GameTypes.h"
#include "characters/AnimationReference.h"
#include "characters/animation/AnimationUpdateManager.h"
#include "characters/skin/SkinTabs.h"
#include "characters/structures/StructureDatabases.h"

namespace velmora {

void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<AnimationReference, AttachmentDatabase, AttachmentReference, CombinedSkinSlot>();
    types.Add<AnimationUpdateManager>();
    types.Add<SkinTabBySkeletonDatabase, SkinTabDescription>();
    types.Add<AddonCollectionGroupDatabase, StructureBaseDataDatabase>();
}

}  // namespace velmora
