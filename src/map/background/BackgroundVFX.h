#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class ParticleSystem;
}

class VFXData;

/// Answers a tap on bare ground with the effect of the colour that is painted there.
class BackgroundVFX final : public Component {
public:
    static void Describe(Fields<BackgroundVFX>& fields);
    static Ref<BackgroundVFX> Instance() { return _instance; }

    static void TrySpawnVFXAt(Vec2 worldPosition);

private:
    void OnCreate() override;

    void PlayAt(Vec2 point);
    Routine SpawnEffect(AssetRef<VFXData> data, int colourIndex, int variant, Vec3 position);

    static inline Ref<BackgroundVFX> _instance;

    /// An effect's id for each colour of the painter's palette.
    std::vector<int> _vfxByColour;
    /// The one to be used again, by colour and variant.
    HashMap<Vec2i, Ref<ParticleSystem>> _particleSystems;
};

}  // namespace velmora
