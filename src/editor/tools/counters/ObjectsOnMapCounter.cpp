/*
 * Shows the object count as it changes and answers an exceeded limit with a pop-up. Both limits
 * share one pop-up slot, so a second message is dropped while the first is pending or open.
 * PopupCreated fills that slot once the pop-up requested by ShowPopUp exists.
 */
#include "editor/tools/counters/ObjectsOnMapCounter.h"

#include "map/files/CurrentMapData.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void ObjectsOnMapCounter::Describe(Fields<ObjectsOnMapCounter>& fields) {
    using Self = ObjectsOnMapCounter;
    fields.Inherit<MapCounter>()
        .Add("_popUpTemplate", &Self::_popUpTemplate)
        .Add("_popUpParent", &Self::_popUpParent)
        .Add("_popUpTitleObjects", &Self::_popUpTitleObjects)
        .Add("_popUpTextObjects", &Self::_popUpTextObjects)
        .Add("_buttonTextObjects", &Self::_buttonTextObjects)
        .Add("_popUpTitleCharacters", &Self::_popUpTitleCharacters)
        .Add("_popUpTextCharacters", &Self::_popUpTextCharacters)
        .Add("_buttonTextCharacters", &Self::_buttonTextCharacters);
}

void ObjectsOnMapCounter::BeginCounting() {
    using Self = ObjectsOnMapCounter;
    ObjectiveCountUpdated(0);
    CurrentMapData::OnObjectCountChangedEvent.Subscribe(this, &Self::ObjectiveCountUpdated);
    CurrentMapData::OnMaxObjectCountExeededEvent.Subscribe(this, &Self::MaxObjectCountExeeded);
    CurrentMapData::OnMaxCharacterCountExeededEvent.Subscribe(this, &Self::MaxCharacterCountExeeded);
    UIPopUp::OnPopUpCreated.Subscribe(this, &Self::PopupCreated);
}

void ObjectsOnMapCounter::ObjectiveCountUpdated(int difference) const {
    // The difference stands in for the change not yet stored: 10 stored and a difference of 3 show
    // 13.
    Show(CurrentMapData::ObjectCount() + difference, MapData::MAX_OBJECT_COUNT);
}

void ObjectsOnMapCounter::MaxObjectCountExeeded() {
    Flash();
    ShowPopUp(_popUpTitleObjects, _popUpTextObjects, _buttonTextObjects);
}

// There is no flash here, because the number on display counts objects and not characters.
void ObjectsOnMapCounter::MaxCharacterCountExeeded() {
    ShowPopUp(_popUpTitleCharacters, _popUpTextCharacters, _buttonTextCharacters);
}

void ObjectsOnMapCounter::ShowPopUp(const Term& title, const Term& message, const Term& button) {
    // An empty title or message turns the pop-up off, but an empty button text does not.
    if (!_popUpParent || title.IsEmpty() || message.IsEmpty() || _popup || _popupRoutine) return;
    _popupRoutine = UIPopUp::Show(
        {.popUp = _popUpTemplate, .parent = _popUpParent, .title = title, .message = message, .buttons = {{button}}});
}

void ObjectsOnMapCounter::PopupCreated(UIPopUp* popUp) {
    // The event belongs to the class, not to one pop-up, so the pending routine and the parent
    // tell this counter's own from others.
    if (_popupRoutine && popUp->Object().Parent() == _popUpParent.Get()) _popup = popUp;
}

}  // namespace velmora
