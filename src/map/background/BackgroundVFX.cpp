/*
 * Turns a tapped point into a palette index through the painter, looks up the effect id for that
 * index and plays a random variant of the effect there. One particle system is kept for each pair
 * of colour and variant and moved to the new point once it has finished. While it still runs,
 * another is spawned and takes over its place.
 */
#include "map/background/BackgroundVFX.h"

#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "core/util/SceneHelpers.h"
#include "engine/render/particles/ParticleSystem.h"
#include "map/background/BackgroundPainter.h"
#include "map/effects/EffectDatabases.h"

namespace velmora {

void BackgroundVFX::Describe(Fields<BackgroundVFX>& fields) {
    fields.Add("_vfxByColour", &BackgroundVFX::_vfxByColour);
}

void BackgroundVFX::OnCreate() {
    // The first instance keeps the role. A later one removes only its own component and leaves its
    // object standing.
    if (!_instance) {
        _instance = this;
        return;
    }
    Log::PostLog(ESeverity::Warning,
                 "BackgroundVFX instance already existed when trying to awake on {0}, self destructing!",
                 Object().Name());
    DestroyComponent();
}

void BackgroundVFX::TrySpawnVFXAt(Vec2 worldPosition) {
    if (_instance) return _instance->PlayAt(worldPosition);
    Log::PostLog(ESeverity::Warning, "Attempted to spawn VFX at {0}, but the BackgroundVFX instance was null!",
                 SerializationHelper::Serialize(worldPosition));
}

void BackgroundVFX::PlayAt(Vec2 point) {
    const int colourIndex = RequireComponent<BackgroundPainter>()->GetColourIndexAt(point);
    // The painter gives -1 for a colour outside its palette, and the list may be shorter than the
    // palette: with 5 ids, index 5 is refused too.
    if (colourIndex < 0 || colourIndex >= std::ssize(_vfxByColour)) {
        Log::PostLog(ESeverity::Warning, "Attempted to spawn VFX at {0}, but colour index of {1} was not found!",
                     SerializationHelper::Serialize(point), colourIndex);
        return;
    }
    const AssetRef<VFXData> data = VFXDatabase::Instance()->GetObjectByID(_vfxByColour[colourIndex]);
    if (!data || data->Assets.empty()) {
        Log::PostLog(ESeverity::Warning,
                     "Attempted to spawn VFX at {0}, but VFXData for ID {1}, colour {2} was not found in the database!",
                     SerializationHelper::Serialize(point), _vfxByColour[colourIndex], colourIndex);
        return;
    }

    const int variant = data->RandomVariant();
    // Offsets belong to a variant, so the variant has to be drawn before the position is known.
    const Vec3 position(point + Vec2(data->OffsetOf(variant)), 0);
    const Ref<ParticleSystem> kept = _particleSystems[{colourIndex, variant}];
    if (!kept || kept->IsAlive()) {
        StartRoutine(SpawnEffect(data, colourIndex, variant, position));
        return;
    }
    kept->Object().SetPosition(position);
    kept->Play();
}

Routine BackgroundVFX::SpawnEffect(AssetRef<VFXData> data, int colourIndex, int variant, Vec3 position) {
    const Ref<SceneObject> effect = co_await Spawn(data->Assets[variant], position);
    ParticleSystem* particles = effect ? effect->GetComponent<ParticleSystem>() : nullptr;
    if (!particles) co_return;
    particles->Play();

    // Looked up only now, because other taps may have changed the map during the wait. Two quick
    // taps can both find nothing kept and both spawn; the one that finishes spawning last is kept,
    // and the earlier one is given the component that removes it when it ends.
    Ref<ParticleSystem>& kept = _particleSystems[{colourIndex, variant}];
    if (kept) kept->Object().AddComponent<SelfDestructOnParticleComplete>();
    kept = particles;
}

}  // namespace velmora
