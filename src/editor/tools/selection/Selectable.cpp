/*
 * Keeps the selection state of one object and shows it through the colour of its renderer
 * touchpoint. Select stores the old colour and applies the tint, Deselect puts the stored colour
 * back, and both raise OnSelected once state and colour are set. A component that still has no
 * touchpoint one frame after its start removes itself.
 */
#include "editor/tools/selection/Selectable.h"

#include "core/util/Log.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/entities/NameSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/rendering/PredefinedColours.h"

namespace velmora {

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("DisableMultiSelect", &Selectable::DisableMultiSelect);
}

void Selectable::Select(bool soft) {
    if (IRendererTouchpoint* touchpoint = GetTouchpoint()) {
        // Only the first step out of NotSelected stores the colour. When a soft selection becomes
        // a full one, the renderer already shows the tint, and storing that would make it
        // permanent.
        if (_selectionState == ESelectionState::NotSelected) _initialColour = touchpoint->GetRendererColour();
        touchpoint->SetRendererColour(PredefinedColourDatabase::Instance()->SelectionColour->Colours.front());
    }
    _selectionState = soft ? ESelectionState::SoftSelected : ESelectionState::Selected;
    OnSelected.Raise(this, _selectionState);
}

void Selectable::Deselect() {
    _selectionState = ESelectionState::NotSelected;
    if (IRendererTouchpoint* touchpoint = GetTouchpoint()) touchpoint->SetRendererColour(_initialColour);
    OnSelected.Raise(this, _selectionState);
}

std::string Selectable::DisplayName() const {
    const auto* nameSub = GetComponent<NameSub>();
    const std::string name = nameSub ? nameSub->EntityName.Translation() : "";
    // A missing NameSub and an empty translation both fall back to the name of the scene object.
    return name.empty() ? Object().Name() : name;
}

IRendererTouchpoint* Selectable::GetTouchpoint() const {
    return GetComponent<IRendererTouchpoint>();
}

SelectableLock* Selectable::Lock() const {
    return GetComponent<SelectableLock>();
}

bool Selectable::HasActiveLock() const {
    const SelectableLock* lock = Lock();
    return lock && lock->Active;
}

void Selectable::OnStart() {
    if (!GetTouchpoint()) StartRoutine(RequireTouchpoint());
}

void Selectable::OnDestroy() {
    // Leaves the selection before the component is gone, with locks cleared so that an active one
    // cannot hold it there.
    ArchitectSelector::Instance().RemoveSelectedObject(this, true);
}

Routine Selectable::RequireTouchpoint() {
    co_await NextFrame();
    // Looks again after the wait, since a touchpoint may have been added during the frame.
    if (GetTouchpoint()) co_return;
    Log::PostLog(ESeverity::Warning, "Selectable component found without a renderer touchpoint on {0}",
                 Object().Name());
    DestroyComponent();
}

}  // namespace velmora
