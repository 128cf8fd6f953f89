/*
 * Passes the text of one input field to whoever listens for acceptance or refusal. Both answers
 * run through Answer, which drops them once the window above is closing.
 */
#include "ui/popups/TextWindowPopUp.h"

#include "core/util/Log.h"
#include "engine/gui/controls/TextField.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void TextWindowPopUp::Describe(Fields<TextWindowPopUp>& fields) {
    fields.Add("_linkedInputField", &TextWindowPopUp::_linkedInputField)
        .Operation("Accept", &TextWindowPopUp::Accept)
        .Operation("Decline", &TextWindowPopUp::Decline);
}

void TextWindowPopUp::SetText(std::string_view text) {
    _linkedInputField->SetValue(text);
}

void TextWindowPopUp::OnCreate() {
    // SetText and Answer use the field without checking it, so a component without one removes
    // itself here.
    if (_linkedInputField) return;
    Log::PostLog(ESeverity::Warning, "TextWindowPopUp did not have linked input field assigned, self destructing!");
    DestroyComponent();
}

void TextWindowPopUp::Answer(const TextWindowEvent& answer) const {
    const auto* const window = GetComponentAbove<UIWindow>();
    // With no window above, the answer is raised regardless.
    if (!window || !window->IsClosing()) answer.Raise(_linkedInputField->Value());
}

}  // namespace velmora
