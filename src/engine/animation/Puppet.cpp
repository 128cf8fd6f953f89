/*
 * Places an object at its rest combined with a clip's pose, and finds the rest again when others
 * have moved the object.
 */
#include "engine/animation/Puppet.h"

#include "engine/scene/Component.h"

namespace velmora::inline engine {
namespace {

constexpr float SMALLEST_UNDONE_SCALE = 0.001f;

}  // namespace

Puppet::Puppet(SceneObject& owner, std::string name)
    : _name(std::move(name)), _object(_name == "." ? &owner : owner.Find(_name)) {}

void Puppet::Show(const Pose& pose) {
    // An unchanged pose writes nothing, so the object stays wherever others put it.
    if (pose == _shown || !_object) return;
    AdoptPlacement();
    _shown = pose;
    const Pose placement = _rest.With(pose);
    _object->SetLocalPosition(placement.move);
    _object->SetLocalRotation(placement.turn);
    _object->SetLocalScale(placement.scale);
}

// Only what someone else has changed is worked out anew, so rounding never makes the object creep.
void Puppet::AdoptPlacement() {
    // With rest 5 and shown move 2, 7 is expected. If the object is found at 10, its rest becomes
    // 8.
    const Pose expected = _rest.With(_shown);
    const Pose actual{Vec2(_object->LocalPosition()), _object->LocalRotation(), _object->LocalScale()};
    if (actual.move != expected.move) _rest.move = actual.move - _shown.move;
    if (actual.turn != expected.turn) _rest.turn = actual.turn - _shown.turn;
    // The lower limit avoids dividing by a shown scale of 0.
    if (actual.scale != expected.scale) _rest.scale = actual.scale / glm::max(_shown.scale, SMALLEST_UNDONE_SCALE);
}

}  // namespace velmora::inline engine
