#pragma once

#include "engine/scene/Template.h"
#include "play/objectives/Objective.h"
#include "ui/ButtonAction.h"

namespace velmora {

class MoveToObjectiveButton;

/// Opens the window that leads to the objectives, in place of the one that is open.
class OpenObjectivesPopUpButton final : public ButtonAction {
public:
    static void Describe(Fields<OpenObjectivesPopUpButton>& fields);

    void OnPressed() override { OpenPopUp(); }
    void OpenPopUp();

private:
    Routine SpawnWindow();

    AssetRef<Template> _objectiveFindWindow;
    Ref<SceneObject> _popUpPosition;
};

/// Lists every objective as a button that flies the camera to it. During a flight they are all locked.
class ObjectivesPopUpContent final : public Component {
public:
    static void Describe(Fields<ObjectivesPopUpContent>& fields);

    void SetButtonsInteractable(bool interactable);

private:
    void OnStart() override;

    void AddEntry(const ObjectivePtr& objective);

    AssetRef<Template> _objectiveUI;
    Ref<SceneObject> _objectivesContentParent;
    std::vector<Ref<MoveToObjectiveButton>> _spawnedButtons;
};

}  // namespace velmora
