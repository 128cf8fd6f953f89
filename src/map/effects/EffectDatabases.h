#pragma once

#include <vector>

#include "core/assets/ObjectDatabase.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/light/Light.h"
#include "engine/scene/Template.h"

// The lights, effects and animations that saved maps name by id.

namespace velmora {

/// The variants of one effect, of which one is picked at random.
class VFXData final : public Asset {
public:
    static void Describe(Fields<VFXData>& fields);

    /// Zero for a variant that has no offset.
    Vec3 OffsetOf(int variant) const;
    int RandomVariant() const { return Random::Int(0, static_cast<int>(Assets.size())); }

    std::vector<AssetRef<Template>> Assets;
    std::vector<Vec3> Offsets;
};

class VFXDatabase final : public ObjectDatabase<VFXData, VFXDatabase> {};

class AnimatorControllerDatabase final : public ObjectDatabase<AnimatorGraph, AnimatorControllerDatabase> {};

/// Lets a template be a database's entry.
class ScriptableAssetReferenceWrapper final : public Asset {
public:
    static void Describe(Fields<ScriptableAssetReferenceWrapper>& fields);

    AssetRef<Template> LinkedObject;
};

/// The template from which a saved light of each kind is made.
class LightDatabase final : public ObjectDatabase<ScriptableAssetReferenceWrapper, LightDatabase, ELightKind> {};

}  // namespace velmora
