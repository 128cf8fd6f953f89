#pragma once

#include "engine/text/Term.h"
#include "ui/tooltips/UIExtendable.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine

/// A tooltip's box, which fits its text and points at its owner.
class UITooltip final : public UIExtendable {
public:
    static void Describe(Fields<UITooltip>& fields);

    /// Whether it has a text to show anything with. One that has not reports it and destroys itself.
    bool Validate();
    void SetMessage(const Term& message);
    void SetMessageNonLocalized(std::string text);
    void SetToolTipImageDirection(ETooltipPosition direction);
    void Position(ETooltipPosition targetPos, Vec2 ownerSize, bool keepWithinScreen) override;

private:
    void AimPointer(Vec2 slide);

    Ref<Text> _text;
    /// In the order of `ETooltipPosition`.
    std::vector<Ref<SceneObject>> _directionalToolTipBoxes;
};

}  // namespace velmora
