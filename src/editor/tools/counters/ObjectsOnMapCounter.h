#pragma once

#include "editor/tools/counters/MapCounter.h"
#include "engine/scene/Template.h"
#include "engine/text/Term.h"

namespace velmora {

class UIPopUp;

/// Shows how many objects the map has, and tells the player when there is no room for another object or character.
class ObjectsOnMapCounter final : public MapCounter {
public:
    static void Describe(Fields<ObjectsOnMapCounter>& fields);

private:
    void BeginCounting() override;

    /// The new count has not been stored yet.
    void ObjectiveCountUpdated(int difference) const;
    void MaxObjectCountExeeded();
    void MaxCharacterCountExeeded();
    void ShowPopUp(const Term& title, const Term& message, const Term& button);
    void PopupCreated(UIPopUp* popUp);

    AssetRef<Template> _popUpTemplate;
    /// Without it there are no pop-ups.
    Ref<SceneObject> _popUpParent;
    Term _popUpTitleObjects;
    Term _popUpTextObjects;
    Term _buttonTextObjects;
    Term _popUpTitleCharacters;
    Term _popUpTextCharacters;
    Term _buttonTextCharacters;
    Ref<UIPopUp> _popup;
    RoutineHandle _popupRoutine;
};

}  // namespace velmora
