/*
 * Turns the selection events of a swatch's button into colour events for the picker, and reports
 * presses to the tutorial.
 */
#include "editor/panels/colour/ColourOption.h"

#include "core/util/Log.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "engine/gui/graphics/Image.h"
#include "ui/UIButton.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

void ColourOption::Describe(Fields<ColourOption>& fields) {
    fields.Add("Colour", &ColourOption::Colour).Add("_image", &ColourOption::_image);
}

void ColourOption::LinkColour(AssetRef<PredefinedColour> colour) {
    Colour = std::move(colour);
    // The entry is read for its tint, so it must not be null. A swatch that stands for no colour
    // cannot be set up through here.
    _image->SetTint(Colour->Value());
}

void ColourOption::Select() const {
    RequireComponent<SelectButton>()->Select();
}

void ColourOption::OnCreate() {
    auto* const button = RequireComponent<SelectButton>();
    button->SelectionChange.Subscribe(this, &ColourOption::ColourSelected);
    button->OnPressedWhileSelected.Subscribe(this, &ColourOption::SameColourSelected);
    // Only a press counts for the tutorial, since a picker also selects a swatch by itself when it opens.
    RequireComponent<UIButton>()->OnPressed.Subscribe(
        this, [] { TutorialHandler::Report(ETutorialEventsToSubscribe::Recolour); });
}

void ColourOption::ColourSelected(SelectButton* previous, SelectButton*) {
    if (!previous) {
        Log::PostLog(ESeverity::Warning,
                     "Previous selection was null, probably a non predefined Colour was selected or displayed before "
                     "this selection");
    }
    // A missing previous swatch is logged but does not stop the event, so subscribers must accept
    // null as the first argument.
    ColourChange.Raise(previous ? previous->GetComponent<ColourOption>() : nullptr, this);
}

}  // namespace velmora
