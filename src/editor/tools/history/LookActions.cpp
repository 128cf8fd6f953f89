/*
 * Replays changes to how an object looks. Each action looks its component up through
 * CheckVariables on every undo and redo, and if it is missing, that is logged and the step
 * skipped. The two flips are their own inverse, so their Undo is simply Redo, whereas a layer move
 * passes the opposite amount and a recolour stores both colours.
 */
#include "editor/tools/history/LookActions.h"

#include "characters/skin/SkinSub.h"
#include "map/movement/TargetingSlots.h"

namespace velmora {
namespace {

constexpr std::string_view TOUCHPOINT = "renderer touchpoint";

}  // namespace

FlipAction::FlipAction(const IRendererTouchpoint* touchpoint) : FlipAction(KeyOf(touchpoint)) {}

FlipAction::FlipAction(ObjectKey key) : TargetedAction(std::move(key), "FlipAction", TOUCHPOINT) {}

void FlipAction::Redo() {
    if (auto* touchpoint = CheckVariables<IRendererTouchpoint>()) touchpoint->Flip();
}

// The cast picks the KeyOf overload that takes a component.
FlipCharacterAction::FlipCharacterAction(const SkinSub* skin)
    : FlipCharacterAction(KeyOf(static_cast<const Component*>(skin))) {}

FlipCharacterAction::FlipCharacterAction(ObjectKey key)
    : TargetedAction(std::move(key), "FlipCharacterAction", TOUCHPOINT) {}

void FlipCharacterAction::Redo() {
    if (auto* skin = CheckVariables<SkinSub>()) skin->Mirror();
}

LayerMoveAction::LayerMoveAction(const TargetingSlots* slots, float amount)
    : TargetedAction(KeyOf(slots), "LayerMoveAction", "targeting slots"), _amount(amount) {}

// The amount is a change, not a final value: an amount of 2 raises by 2 on Redo and by -2 on Undo.
void LayerMoveAction::Raise(float amount) const {
    if (auto* slots = CheckVariables<TargetingSlots>()) slots->IncreasePivotOffsetPlayerOverride(amount);
}

RecolourAction::RecolourAction(const IIndividuallyRecolourable* target, Colour starting, Colour ending,
                               EColourGroupType group)
    : TargetedAction(KeyOf(target), "RecolourAction", TOUCHPOINT),
      _startingColor(starting),
      _endingColor(ending),
      _colourGroup(group) {}

void RecolourAction::Paint(Colour colour) const {
    if (auto* target = CheckVariables<IIndividuallyRecolourable>()) target->SetColourFor(_colourGroup, colour);
}

}  // namespace velmora
