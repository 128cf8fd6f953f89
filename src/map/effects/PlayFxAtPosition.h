#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace velmora {

class VFXData;

/// Plays an effect once, at a point of the screen. The effect's template removes it afterwards.
class PlayFxAtPosition {
public:
    // A point of the world has three coordinates, and one of the screen two.
    static void PlayAnimAt(Vec3 worldPosition, const AssetRef<VFXData>& vfx, bool onCanvas);
    static void PlayAnimAt(Vec3 worldPosition, int index, bool onCanvas);
    static void PlayAnimAt(Vec2 screenPosition, const AssetRef<VFXData>& vfx, bool onCanvas);
    static void PlayAnimAt(Vec2 screenPosition, int index, bool onCanvas);
};

}  // namespace velmora
