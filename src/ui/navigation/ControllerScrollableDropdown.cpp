/*
 * Subscribes to the controller's scroll input on creation, and moves whatever scroll view is found
 * below the object at the time of each event. Without an input manager it logs a warning and stays
 * idle.
 */
#include "ui/navigation/ControllerScrollableDropdown.h"

#include "core/util/Log.h"
#include "engine/gui/controls/ScrollView.h"
#include "input/InputManager.h"

namespace velmora {

void ControllerScrollableDropdown::Describe(Fields<ControllerScrollableDropdown>& fields) {
    fields.Add("_scrollSpeed", &ControllerScrollableDropdown::_scrollSpeed);
}

void ControllerScrollableDropdown::OnCreate() {
    const auto input = InputManager::Instance();
    if (!input) return Log::PostLog(ESeverity::Warning, "the inputmanager instance is null!");
    input->OnControllerScroll.Subscribe(this, &ControllerScrollableDropdown::OnScrolled);
}

void ControllerScrollableDropdown::OnScrolled(float amount) {
    // The list exists only while it is open.
    auto* const list = GetComponentBelow<ScrollView>();
    // At the default speed, a push of 1 takes 0.5 to 0.55, while 0.98 is held at 1.
    if (list)
        list->SetNormalisedPosition(EAxis::Vertical, Clamp01(list->NormalisedPosition().y + _scrollSpeed * amount));
}

}  // namespace velmora
