/*
 * Adds the types behind a map's look to the registry it is given, in one call for each group:
 * predefined colours, sprites and layering, effect databases, single effects, transitions, and the
 * painted background.
 */
#include "map/LookTypes.h"

#include "map/background/BackgroundPainter.h"
#include "map/background/BackgroundVFX.h"
#include "map/effects/ChangePostProcessingOnShift.h"
#include "map/effects/EffectDatabases.h"
#include "map/effects/LightSub.h"
#include "map/effects/SFXSub.h"
#include "map/effects/ShakeOnClickSub.h"
#include "map/effects/TransitionEffect.h"
#include "map/effects/TransitionEffectHandler.h"
#include "map/effects/VFXLayering.h"
#include "map/effects/VFXRendererTouchPoint.h"
#include "map/effects/VFXSub.h"
#include "map/rendering/AutoOrderInLayer.h"
#include "map/rendering/LayeredSpriteSub.h"
#include "map/rendering/Layering.h"
#include "map/rendering/PredefinedColours.h"
#include "map/rendering/SpriteRendererTouchpoint.h"
#include "map/rendering/SpriteSwapSub.h"

namespace velmora {

// Types are named one by one, so including a new type's header is not enough; it must also go into
// one of these calls.
void RegisterLookTypes(TypeRegistry& types) {
    types.Add<GroupedPredefinedColours, PredefinedColour, PredefinedColourDatabase>();
    types.Add<AutoOrderInLayer, LayeredSpriteSub, Layering, SpriteRendererTouchpoint, SpriteSwapSub>();
    types.Add<AnimatorControllerDatabase, LightDatabase, VFXDatabase>();
    types.Add<LightSub, SFXSub, ShakeOnClickSub, UniversalShakeSettings, VFXLayering, VFXRendererTouchPoint, VFXSub>();
    types.Add<ChangePostProcessingOnShift, TransitionEffect, TransitionEffectHandler, ViewFillingEffect>();
    // PaintedBackground is not in the list; BackgroundPainter brings in its fields through Inherit
    // in Describe.
    types.Add<BackgroundPainter, BackgroundPainterSelect, BackgroundVFX>();
}

}  // namespace velmora
