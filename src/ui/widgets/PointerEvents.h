#pragma once

#include "engine/gui/controls/Button.h"
#include "ui/UIButton.h"

namespace velmora {

/// A button that also tells others all that the pointer does to it.
class ExposedPointerEventButton final : public Button {
public:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    UIButton::CursorEvent OnCursorEnter;
    UIButton::CursorEvent OnCursorClick;
    UIButton::CursorEvent OnCursorExit;
    UIButton::CursorEvent OnCursorDown;
    UIButton::CursorEvent OnCursorUp;
};

/// Tells others when the pointer comes and goes.
class ExposePointerExitEnterEvents : public Component, public IHoverTarget {
public:
    void OnPointerEnter(const PointerEvent& event) override { OnCursorEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { OnCursorExit.Raise(event); }

    UIButton::CursorEvent OnCursorEnter;
    UIButton::CursorEvent OnCursorExit;
};

/// The same for listeners that content names.
class InspectorAssignableHoverEvents final : public ExposePointerExitEnterEvents {
public:
    static void Describe(Fields<InspectorAssignableHoverEvents>& fields);
};

}  // namespace velmora
