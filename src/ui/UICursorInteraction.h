#pragma once

#include "ui/UIButton.h"

namespace velmora {

/// Gives something that is not a button the hover events and the pointer look of one.
class UICursorInteraction : public Component, public IHoverTarget {
public:
    static void Describe(Fields<UICursorInteraction>& fields);

    // Both do nothing in a scene without pointer looks.
    static void ShowHoverLook(bool isHovering);
    static void ShowPressedLook();

    void OnPointerEnter(const PointerEvent& eventData) override;
    void OnPointerExit(const PointerEvent& eventData) override;

    UIButton::CursorEvent OnCursorEnter;
    UIButton::CursorEvent OnCursorExit;
};

}  // namespace velmora
