/*
 * Keeps one picture tied to the map's hidden objective. A hidden objective that joins the registry
 * is passed to Follow, as is the one found when a map load starts, and a find of the linked one
 * leads to Redraw. ClearVisuals switches the scene object off, and here OnPictureDrawn alone
 * switches it on again.
 */
#include "play/list/SecretObjectiveUIElement.h"

#include "core/util/Log.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Image.h"
#include "map/files/MapSerializer.h"
#include "play/campaign/EraData.h"
#include "play/objectives/Objectives.h"

namespace velmora {

void SecretObjectiveUIElement::Describe(Fields<SecretObjectiveUIElement>& fields) {
    fields.Inherit<ObjectivePreview>()
        .Add("_hiddenColor", &SecretObjectiveUIElement::_hiddenColor)
        .Add("_foundImage", &SecretObjectiveUIElement::_foundImage);
}

void SecretObjectiveUIElement::OnCreate() {
    Objectives::Instance().OnObjectiveAdded.Subscribe(this, &SecretObjectiveUIElement::OnObjectiveAdded);
    Objectives::Instance().OnObjectiveFound.Subscribe(this, &SecretObjectiveUIElement::OnObjectiveFound);
    MapSerializer::Instance()->OnMapLoadStarted.Subscribe(this, &SecretObjectiveUIElement::ClearVisuals);
    ClearVisuals();
}

void SecretObjectiveUIElement::OnObjectiveAdded(const ObjectivePtr& objective) {
    if (objective->IsHidden()) Follow(objective);
}

void SecretObjectiveUIElement::OnObjectiveFound(const ObjectivePtr& objective) {
    // Unlocked is set before the find is announced, so the new drawing already counts as found.
    if (objective == LinkedObjective()) Redraw();
}

void SecretObjectiveUIElement::ClearVisuals() {
    SceneObjectExtension::Disable(_foundImage);
    SceneObjectExtension::Disable(&Object());
    // The registry hears of a new map first, and so may have announced its secret already.
    const std::vector<ObjectivePtr>& objectives = Objectives::ObjectiveList();
    // Searches from the back, so the hidden objective added last wins: of two at places 3 and 7,
    // the one at 7 is followed. Null is passed on when there is none.
    const auto hidden = std::find_if(objectives.rbegin(), objectives.rend(), std::mem_fn(&Objective::IsHidden));
    Follow(hidden == objectives.rend() ? nullptr : *hidden);
}

void SecretObjectiveUIElement::OnPictureDrawn(bool succeeded) {
    if (!succeeded) return Log::PostLog(ESeverity::Warning, "FailedToCreateLayere ui Sprite for secret objective");
    const bool isFound = LinkedObjective()->Unlocked;
    // The tint goes on before the object is enabled, so the true colours do not show first. An era
    // total of 1 or more leaves even an unfound objective untinted.
    if (!isFound && EraData::CurrentEraData()->TotalSecretObjectivesFound() <= 0) HideHiddenPreview();
    SceneObjectExtension::Enable(&Object());
    if (isFound) SceneObjectExtension::Enable(_foundImage);
}

void SecretObjectiveUIElement::HideHiddenPreview() const {
    for (Graphic* part : _image->GetComponentsBelow<Graphic>(ESearch::IncludeInactive)) part->SetTint(_hiddenColor);
}

}  // namespace velmora
