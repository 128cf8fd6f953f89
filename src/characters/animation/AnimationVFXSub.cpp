/*
 * Keeps a looping figure and a flag, held per shift, that says whether it plays. ToggleVfx flips
 * the flag or spawns the missing figure, MatchActiveState turns the flag into visibility, and a
 * spawned figure gets its clip through SetAnimation. A record names the clip by its id in the
 * shared clip database.
 */
#include "characters/animation/AnimationVFXSub.h"

#include "characters/animation/ClipDatabases.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FigureRenderer.h"

namespace velmora {
namespace {

// The shared part fills fields 0 to 3 and this class 4 to 6, so a new field changes this count and
// the indices in Deserialize.
constexpr std::size_t FIELD_COUNT = 7;

}  // namespace

void AnimationVFXSub::Describe(Fields<AnimationVFXSub>& fields) {
    fields.Inherit<VFXSub>()
        .Add("_clip", &AnimationVFXSub::_clip)
        .Add("_isContinuous", &AnimationVFXSub::_isContinuous)
        .Add("_isInteractable", &AnimationVFXSub::_isInteractable);
}

void AnimationVFXSub::ToggleVfx() {
    if (!_isInteractable) return;
    // The return keeps the call that spawns the figure from flipping the flag as well, which could
    // hide it at once.
    if (!_particleObject && _isContinuous) {
        TrySpawnVFX();
        return;
    }
    _isPlayingShift.ChangeCurrentValue(!_isPlayingShift.Current());
    MatchActiveState(_activeIndex);
}

std::string AnimationVFXSub::Serialize(ESerializationType serializationType) {
    return SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, VFXSub::Serialize(serializationType),
                                     _isContinuous, _isInteractable,
                                     AnimationClipDatabase::Instance()->GetIdByObject(_clip));
}

void AnimationVFXSub::Deserialize(std::string_view data, ESerializationType) {
    if (data.empty()) return;
    if (const TextParts fields = SerializationHelper::SplitVariables(data); fields.size() == FIELD_COUNT) {
        ReadSharedFields(fields);
        SerializationHelper::Deserialize(_isContinuous, fields[4]);
        SerializationHelper::Deserialize(_isInteractable, fields[5]);
        _clip = AnimationClipDatabase::Instance()->GetObjectByID(SerializationHelper::Deserialize<int>(fields[6]));
    }
    // A record with another field count gets here too, and the effect then spawns with the values
    // it already has.
    TrySpawnVFX();
}

void AnimationVFXSub::MatchActiveState(int) {
    SceneObjectExtension::SetShown(_particleObject, _isPlayingShift.Current() && IsEntityShown());
}

void AnimationVFXSub::ShiftFunctionality(EShiftMode, EShiftMode) {
    if (_activeIndex < 0) return;
    SyncWithLight();
    MatchActiveState(_activeIndex);
}

void AnimationVFXSub::SetAnimation(const SceneObject& effect) const {
    auto* animator = effect.GetComponent<Animator>();
    const auto* figure = effect.GetComponent<FigureRenderer>();
    if (!animator || !figure) return;
    animator->Override(AnimationClipDatabase::Override_AnimationClipName_Idle, _clip);
    animator->SetGraph(figure->OwnRig()->Graph());
}

}  // namespace velmora
