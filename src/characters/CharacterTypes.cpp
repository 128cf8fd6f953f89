/*
 * Enters the types for skins, animation, containers and structures into the registry that the
 * caller passes.
 */
#include "app/GameTypes.h"
#include "characters/AnimationReference.h"
#include "characters/animation/AnimationSub.h"
#include "characters/animation/AnimationUpdateManager.h"
#include "characters/animation/AnimationVFXSub.h"
#include "characters/animation/LookAtDirection.h"
#include "characters/containers/ContainableSub.h"
#include "characters/containers/ContainerSub.h"
#include "characters/skin/SkinSub.h"
#include "characters/skin/SkinTabs.h"
#include "characters/structures/AddonSub.h"
#include "characters/structures/StructureDatabases.h"
#include "characters/structures/StructureRenderer.h"
#include "characters/structures/StructureSegment.h"
#include "characters/structures/StructureSub.h"

namespace velmora {

// The types go in as template arguments, so a new one needs both its header above and its name in
// one of these lists. The lists follow the folders of the headers, with the reference asset and
// the attachment types in the first.
void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<AnimationReference, AttachmentDatabase, AttachmentReference, CombinedSkinSlot>();
    types.Add<SkinSub, SkinTabBySkeletonDatabase>();
    types.Add<AnimationSub, AnimationUpdateManager, AnimationVFXSub, LookAtDirection>();
    types.Add<ContainableSub, ContainerSpriteSub, ContainerSub>();
    types.Add<AddonCollectionGroupDatabase, AddonSub, StructureBaseDataDatabase, StructureRenderer, StructureSegment,
              StructureSub>();
}

}  // namespace velmora
