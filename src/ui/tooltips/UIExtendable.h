#pragma once

#include "engine/gui/layout/Rect.h"

namespace velmora {

/// `Max` is no side.
enum class ETooltipPosition { Left, Right, Top, Bottom, Max };

/// A box that is placed beside its owner and kept on the screen.
class UIExtendable : public Component {
public:
    static constexpr float HALF = 0.5f;

    static void Describe(Fields<UIExtendable>& fields);

    using Component::Position;
    /// Moves it from where it is, which should be the owner's centre.
    virtual void Position(ETooltipPosition targetPos, Vec2 ownerSize, bool keepWithinScreen);
    /// Slides it along its owner, never across it.
    void KeepInScreen(ETooltipPosition preferredPos);

protected:
    Rect& OwnRect() const { return Rect::Of(Object()); }

    Vec2 _offsets{10, 10};
};

}  // namespace velmora
