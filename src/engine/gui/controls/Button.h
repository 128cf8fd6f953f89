#pragma once

#include "engine/gui/controls/Control.h"

namespace velmora::inline engine {

/// A control that does something when it is clicked or submitted.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// Acts as a click does, and so only while it is usable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    Event<> OnClicked;
};

}  // namespace velmora::inline engine
