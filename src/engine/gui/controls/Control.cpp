/*
 * Records what the pointer handlers report and works out the visible state from it whenever it is
 * asked for, so no stored state can go stale. Usability is also found anew, from the control's own
 * switch and the groups around it. A move follows the links first and turns to the nearest
 * navigation area when they lead nowhere.
 */
#include "engine/gui/controls/Control.h"

#include "engine/gui/Enabled.h"
#include "engine/gui/controls/NavigationArea.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/graphics/GraphicGroup.h"
#include "engine/gui/layout/Rect.h"

namespace velmora::inline engine {
namespace {

constexpr double SUBMIT_PRESS_SECONDS = 0.1;
/// Links may run in a circle.
constexpr int MOST_SKIPPED_LINKS = 64;

}  // namespace

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::_isInteractable)
        .Add("showsAsOn", &Control::_showsAsOn)
        .Add("up", &Control::ReadLink<ENavigation::Up>)
        .Add("down", &Control::ReadLink<ENavigation::Down>)
        .Add("left", &Control::ReadLink<ENavigation::Left>)
        .Add("right", &Control::ReadLink<ENavigation::Right>)
        .Operation("Select", &Control::Select)
        .Operation("SetInteractable", &Control::SetInteractable)
        .Operation("SetShowsAsOn", &Control::SetShowsAsOn);
}

bool Control::IsUsable() const {
    if (!_isInteractable || !IsActiveAndEnabled()) return false;
    // Starts at the object itself, so a group beside the control counts too. One group that
    // refuses is enough; a nearer one cannot overrule it.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* const group = EnabledComponent<GraphicGroup>(*object);
        if (group && !group->IsInteractable()) return false;
    }
    return true;
}

void Control::Select() {
    GuiSelection::Set(&Object());
}

bool Control::IsSelected() const {
    return GuiSelection::Current() == &Object();
}

// The first match wins: a control that becomes unusable while held looks disabled, and a pressed
// one shows no focus.
EControlState Control::State() const {
    if (!IsUsable()) return EControlState::Disabled;
    if (_isHeld || Time::UnscaledNow() < _looksPressedUntil) return EControlState::Pressed;
    if (IsSelected() && GuiSelection::IsFocusShown()) return EControlState::Focused;
    return IsHovered() ? EControlState::Hover : EControlState::Normal;
}

void Control::OnPointerEnter(const PointerEvent&) {
    ++_hoverCount;
}

void Control::OnPointerExit(const PointerEvent&) {
    // Enters are counted, so two of them need two exits. The lower bound absorbs an exit that
    // arrives after OnDisable has reset the count.
    _hoverCount = std::max(0, _hoverCount - 1);
}

void Control::OnPointerDown(const PointerEvent&) {
    _isHeld = IsUsable();
}

void Control::OnPointerUp(const PointerEvent&) {
    _isHeld = false;
}

void Control::OnMove(ENavigation direction) {
    // A disabled control shows no focus, so the selection passes over it.
    Control* target = Link(direction);
    // If A links to B and B to C, and B is disabled, a move from A lands on C. In a circle of
    // disabled controls the loop gives up at the limit, and the test after it rejects the control
    // it stopped on.
    for (int skipped = 0; target && !target->IsUsable() && skipped < MOST_SKIPPED_LINKS; ++skipped) {
        target = target->Link(direction);
    }
    if (target && target->IsUsable()) return target->Select();
    if (const auto* const area = GetComponentAbove<NavigationArea>()) area->MoveSelection(*this, direction);
}

void Control::OnEnable() {
    Rect::Of(Object());
}

void Control::OnDisable() {
    _isHeld = false;
    if (!IsEnabled()) _hoverCount = 0;
    if (IsSelected()) GuiSelection::Set(nullptr);
}

void Control::ShowPress() {
    _looksPressedUntil = Time::UnscaledNow() + SUBMIT_PRESS_SECONDS;
}

}  // namespace velmora::inline engine
