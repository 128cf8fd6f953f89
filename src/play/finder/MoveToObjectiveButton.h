#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

/// Flies the camera to the objective of the element beside it, after a shift if it cannot be seen in this one.
class MoveToObjectiveButton final : public ButtonAction {
public:
    /// Carries whether the buttons may be pressed from now on.
    using FindObjectiveInMapEvent = Event<bool>;

    static constexpr float FLIGHT_SECONDS = 1;

    static void Describe(Fields<MoveToObjectiveButton>& fields);

    void OnPressed() override { SelectObjective(); }
    void SelectObjective();
    void SetButtonInteractable(bool interactable) const;

    FindObjectiveInMapEvent StartFindObjectiveInMap;
    FindObjectiveInMapEvent EndFindObjectiveInMap;

private:
    void OnDestroy() override;

    Routine Find(Ref<SceneObject> target);
    Routine ShiftUntilShown(Ref<SceneObject> target) const;
    Routine Fly(Vec2 destination, float size);
    float SizeToFit(const SceneObject& target) const;
    void Land();

    bool _changeZoom = true;
    bool _unlockedOnly = false;
    /// For the editor: selects the object, and keeps editing keys quiet during the flight.
    bool _select = true;
    float _preshiftDelay = 0;
    float _postshiftDelay = 0;

    RoutineHandle _find;
    bool _isFlying = false;
};

}  // namespace velmora
