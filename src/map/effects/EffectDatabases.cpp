/*
 * Registers the fields that effect and template assets store, and looks up a variant's offset.
 */
#include "map/effects/EffectDatabases.h"

#include <utility>

namespace velmora {

void VFXData::Describe(Fields<VFXData>& fields) {
    fields.Add("Assets", &VFXData::Assets).Add("Offsets", &VFXData::Offsets);
}

Vec3 VFXData::OffsetOf(int variant) const {
    // With two offsets, variant 1 gets the second, while 2 and -1 get zero.
    return variant >= 0 && std::cmp_less(variant, Offsets.size()) ? Offsets[variant] : Vec3(0);
}

void ScriptableAssetReferenceWrapper::Describe(Fields<ScriptableAssetReferenceWrapper>& fields) {
    fields.Add("LinkedObject", &ScriptableAssetReferenceWrapper::LinkedObject);
}

}  // namespace velmora
