/*
 * Saves which animator graph an entity uses and fires that animator's trigger on a click. The
 * record carries the graph as its database id; reading looks the id up, sets the graph and starts
 * a routine that restarts the animator after a delay. OnCreate makes sure there is an animator,
 * which the other methods use without checking.
 */
#include "map/entities/InteractionAnimationSub.h"

#include "core/storage/SerializationHelper.h"
#include "engine/animation/Animator.h"
#include "map/effects/EffectDatabases.h"

namespace velmora {
namespace {

constexpr std::size_t FIELD_COUNT = 3;
constexpr float REBIND_DELAY = 0.5f;

}  // namespace

void InteractionAnimationSub::Describe(Fields<InteractionAnimationSub>& fields) {
    fields.Add("_animator", &InteractionAnimationSub::_animator)
        .Add("_animationStateName", &InteractionAnimationSub::_animationStateName)
        .Add("_layer", &InteractionAnimationSub::_layer);
}

std::string InteractionAnimationSub::Serialize(ESerializationType) {
    // Deserialize reads these by position, so their order is part of the saved format.
    return SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, _layer, _animationStateName,
                                     AnimatorControllerDatabase::Instance()->GetIdByObject(_animator->Graph()));
}

void InteractionAnimationSub::Deserialize(std::string_view data, ESerializationType) {
    const TextParts fields = SerializationHelper::SplitVariables(data);
    // A shorter payload changes nothing and starts no routine; further fields are ignored.
    if (fields.size() < FIELD_COUNT) return;
    SerializationHelper::Deserialize(_layer, fields[0]);
    _animationStateName = fields[1];
    const int id = SerializationHelper::Deserialize<int>(fields[2]);
    _animator->SetGraph(AnimatorControllerDatabase::Instance()->GetObjectByID(id));
    StartRoutine(RebindOnceSpritesExist());
}

void InteractionAnimationSub::OnClick() {
    _animator->SetTrigger("Interact");
}

void InteractionAnimationSub::OnCreate() {
    if (!_animator) _animator = Object().GetOrAddComponent<Animator>();
}

Routine InteractionAnimationSub::RebindOnceSpritesExist() {
    co_await Seconds(REBIND_DELAY);
    _animator->Restart();
}

}  // namespace velmora
