/*
 * Keeps a panel button's active state in step with its tint and its listeners. Link hands it the
 * point and resets it, and after that Activate and Deactivate switch it.
 */
#include "editor/tools/paths/PathPointButton.h"

#include "editor/tools/paths/PathPointDrawer.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Image.h"
#include "map/movement/PathSub.h"
#include "ui/tooltips/UITooltipAttachment.h"

namespace velmora {

void PathPointButton::Describe(Fields<PathPointButton>& fields) {
    fields.Add("_colourMultiplierWhenDisabled", &PathPointButton::_colourMultiplierWhenDisabled)
        .Add("_alwaysActive", &PathPointButton::_alwaysActive);
}

void PathPointButton::Link(const PathPointLinks& links) {
    _linked = links;
    // The state starts as active, so the first call dims the button unless it is always active.
    Deactivate();
}

void PathPointButton::Activate() {
    if (!_active) SetActiveState(true);
}

void PathPointButton::Deactivate() {
    if (_active && !_alwaysActive) SetActiveState(false);
}

bool PathPointButton::IsFirstPoint() const {
    return _linked.drawer->Id() == 0;
}

bool PathPointButton::IsLastPoint() const {
    return _linked.drawer->Id() + 1 == std::ssize(_linked.pathSub->GetPath());
}

void PathPointButton::ShowLook(Image& image, const AssetRef<Sprite>& sprite, const Term& tooltip) const {
    image.SetSprite(sprite);
    RequireComponent<UITooltipAttachment>()->SetMessage(tooltip);
}

void PathPointButton::SetActiveState(bool active) {
    _active = active;
    OnActive.Raise(this, active);
    // Each switch undoes the one before, so it must not run twice for the same state, which the
    // checks in Activate and Deactivate ensure. With 0.5, a tint of 0.8 becomes 0.4 when dimmed
    // and 0.4 * 2 = 0.8 when lit.
    const float factor = active ? 1 / _colourMultiplierWhenDisabled : _colourMultiplierWhenDisabled;
    Image& image = *RequireComponent<Image>();
    image.SetTint(image.Tint() * Colour{factor, factor, factor, factor});
    OwnButton().LinkedButton().SetShowsAsOn(active);
}

}  // namespace velmora
