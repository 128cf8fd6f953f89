/*
 * Presents one objective in a list: its picture or an unknown mark, its shift icons, its highlight
 * and hint, and whether it is found. LinkObjective comes first, since the hint and the shifts read
 * the linked objective; LinkHighlighting is a separate step for lists that react to the cursor. A
 * find marks the element, waits, then deactivates it and raises OnHidden, while a reset stops that
 * wait and brings it back. Removal of the objective destroys the element.
 */
#include "play/list/ObjectiveUIElement.h"

#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Image.h"
#include "engine/text/Localisation.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/list/ObjectiveShiftHint.h"
#include "play/objectives/Objectives.h"
#include "ui/UIButton.h"

namespace velmora {

void ObjectiveUIElement::Describe(Fields<ObjectiveUIElement>& fields) {
    fields.Inherit<ObjectivePreview>()
        .Add("_imageToColourShift", &ObjectiveUIElement::_imageToColourShift)
        .Add("_primaryShift", &ObjectiveUIElement::_primaryShift)
        .Add("_secondaryShift", &ObjectiveUIElement::_secondaryShift)
        .Add("_baseColor", &ObjectiveUIElement::_baseColor)
        .Add("_shiftColour", &ObjectiveUIElement::_shiftColour)
        .Add("_selectionBorder", &ObjectiveUIElement::_selectionBorder)
        .Add("_foundMark", &ObjectiveUIElement::_foundMark)
        .Add("_unknownMark", &ObjectiveUIElement::_unknownMark)
        .Add("_leftAnchorMin", &ObjectiveUIElement::_leftAnchorMin)
        .Add("_leftAnchorMax", &ObjectiveUIElement::_leftAnchorMax);
}

// A null objective changes nothing, and any earlier link stays.
void ObjectiveUIElement::LinkObjective(ObjectivePtr objective) {
    if (!objective) return;
    if (!_image) _image = GetComponentBelow<Image>();
    if (!_imageToColourShift) _imageToColourShift = GetComponentBelow<Image>();

    Objectives::Instance().OnObjectiveRemoved.Subscribe(this, &ObjectiveUIElement::OnObjectiveRemoved);
    Objectives::Instance().OnObjectiveReset.Subscribe(this, &ObjectiveUIElement::OnObjectiveReset);
    objective->OnUnlocked.Subscribe(this, &ObjectiveUIElement::OnFound);
    ShowAsFound(false);
    // An objective that was found before the link gets no event any more, so it is marked here and
    // hides after the usual wait.
    if (objective->Unlocked) OnFound();
    // Comes last because it takes over the pointer that the lines above still use.
    Follow(std::move(objective));
}

void ObjectiveUIElement::LinkHighlighting() {
    RequireComponent<UIButton>()->OnCursorEnter.Subscribe(this, [this] {
        SetHighlighted(true);
        SetHintActive(true);
    });
}

void ObjectiveUIElement::SetHighlighted(bool highlighted) {
    if (_selectionBorder) _selectionBorder->SetActive(highlighted);
    _highlighted = highlighted;
    // Raised for true alone. The list answers by clearing the other elements, and an event for
    // those would set off further rounds.
    if (highlighted) OnHighlightChanged.Raise(this);
}

void ObjectiveUIElement::SetHintActive(bool active) const {
    OnDisplayHint.Raise(active ? GetHintMessage() : "");
}

// Prefers the internal objective's localisation term and falls back on the description as the
// term. If that has no translation, the description is shown as it is.
std::string ObjectiveUIElement::GetHintMessage() const {
    const std::string& description = LinkedObjective()->Description;
    const std::string& term =
        LinkedInternalObjective() ? LinkedInternalObjective()->LocalizedDescription.Name() : description;
    return Localisation::HasTranslation(term) ? Localisation::Translate(term) : description;
}

void ObjectiveUIElement::OnPictureDrawn(bool succeeded) {
    // A hidden objective keeps the unknown mark even when its picture was drawn.
    const bool isShown = succeeded && !LinkedObjective()->IsHidden();
    SceneObjectExtension::SetShown(_image->Object().Parent(), isShown);
    SceneObjectExtension::SetShown(_unknownMark, !isShown);
    // The shifts are read from the entity, which is sure to be loaded once a picture has been
    // attempted.
    ShowShifts();
}

void ObjectiveUIElement::ShowShifts() const {
    if (!LinkedObjective() || !LinkedObjective()->RendererTouchpoint) return;
    const auto* shifts = LinkedObjective()->RendererTouchpoint->GetAttachedObject()->GetComponent<EnabledByShiftSub>();
    if (!shifts || !_primaryShift || !_secondaryShift) return;

    const bool inSecondary = shifts->ModeEnabled()[EShiftMode::Secondary];
    _primaryShift->SetShouldDisplay(shifts->ModeEnabled()[EShiftMode::Primary]);
    _secondaryShift->SetShouldDisplay(inSecondary);
    // With a secondary icon to show, the primary one moves into the left anchors to make room;
    // alone, it spans its parent from (0, 0) to (1, 1).
    Rect::Of(_primaryShift->Object())
        .SetAnchors(inSecondary ? Box{_leftAnchorMin, _leftAnchorMax} : Box{{0, 0}, {1, 1}});
}

void ObjectiveUIElement::ShowAsFound(bool found) const {
    _imageToColourShift->SetTint(found ? _shiftColour : _baseColor);
    if (found) {
        SceneObjectExtension::Enable(_foundMark);
    } else if (_foundMark) {
        _foundMark->SetActive(false);
    }
}

void ObjectiveUIElement::DropHighlight() {
    // The hint display is shared, so an element that is not highlighted must not wipe the hint of
    // another.
    if (!_highlighted) return;
    SetHighlighted(false);
    SetHintActive(false);
}

void ObjectiveUIElement::OnFound() {
    ShowAsFound(true);
    // An introduction hides the list meanwhile, which would end a routine of its own.
    _hide = RoutineAssistant::AssistRoutine(HideSoon());
}

Routine ObjectiveUIElement::HideSoon() {
    co_await Seconds(SECONDS_SHOWN_AS_FOUND);
    // The highlight is dropped before the element goes, and OnHidden follows after, so that the
    // list picks its next highlight from those still shown.
    DropHighlight();
    Object().SetActive(false);
    OnHidden.Raise();
}

void ObjectiveUIElement::OnObjectiveReset(const ObjectivePtr& objective) {
    // The registry announces resets of any objective, so the others are filtered out.
    if (objective != LinkedObjective()) return;
    // Otherwise a wait begun by the earlier find would hide the restored element.
    _hide.Stop();
    ShowAsFound(false);
    Object().SetActive(true);
}

void ObjectiveUIElement::OnObjectiveRemoved(const ObjectivePtr& objective) {
    if (objective == LinkedObjective()) Object().Destroy();
}

}  // namespace velmora
