#pragma once

#include "editor/tools/history/TargetedAction.h"
#include "map/rendering/IIndividuallyRecolourable.h"

namespace velmora {

class SkinSub;
class TargetingSlots;

/// An object was mirrored from left to right.
class FlipAction final : public TargetedAction {
public:
    explicit FlipAction(const IRendererTouchpoint* touchpoint);
    explicit FlipAction(ObjectKey key);

    void Undo() override { Redo(); }
    void Redo() override;
};

/// A character was turned between its front view and its back view.
class FlipCharacterAction final : public TargetedAction {
public:
    explicit FlipCharacterAction(const SkinSub* skin);
    explicit FlipCharacterAction(ObjectKey key);

    void Undo() override { Redo(); }
    void Redo() override;
};

/// An object was sent backward, or by a negative amount brought forward.
class LayerMoveAction final : public TargetedAction {
public:
    LayerMoveAction(const TargetingSlots* slots, float amount);

    void Undo() override { Raise(-_amount); }
    void Redo() override { Raise(_amount); }

private:
    void Raise(float amount) const;

    float _amount;
};

/// One colour group of an object was given another colour.
class RecolourAction final : public TargetedAction {
public:
    RecolourAction(const IIndividuallyRecolourable* target, Colour starting, Colour ending, EColourGroupType group);

    void Undo() override { Paint(_startingColor); }
    void Redo() override { Paint(_endingColor); }

private:
    void Paint(Colour colour) const;

    Colour _startingColor;
    Colour _endingColor;
    EColourGroupType _colourGroup;
};

}  // namespace velmora
