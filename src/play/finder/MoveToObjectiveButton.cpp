/*
 * Runs a camera flight to an objective as one routine: lock the button, shift if needed, select
 * the object in the architect, fly, then land. The start and end events carry false and true,
 * which lets a listener lock and release a whole group of buttons. Land undoes what the run
 * changed, and it is reached both from the routine's end and from OnDestroy. The target is tested
 * again after waits, because it may be gone by then.
 */
#include "play/finder/MoveToObjectiveButton.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/physics/Collider.h"
#include "input/InputManager.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/EnabledByShiftSub.h"
#include "play/camera/CameraController.h"
#include "play/list/ObjectiveUIElement.h"

namespace velmora {

void MoveToObjectiveButton::Describe(Fields<MoveToObjectiveButton>& fields) {
    fields.Add("_changeZoom", &MoveToObjectiveButton::_changeZoom)
        .Add("_unlockedOnly", &MoveToObjectiveButton::_unlockedOnly)
        .Add("_select", &MoveToObjectiveButton::_select)
        .Add("_preshiftDelay", &MoveToObjectiveButton::_preshiftDelay)
        .Add("_postshiftDelay", &MoveToObjectiveButton::_postshiftDelay);
}

void MoveToObjectiveButton::SelectObjective() {
    const ObjectivePtr objective = RequireComponent<ObjectiveUIElement>()->LinkedObjective();
    // A run in progress blocks another, so two flights never pull at the camera from the same
    // button.
    if (_find || !objective || !objective->RendererTouchpoint || (_unlockedOnly && !objective->Unlocked)) return;
    SetButtonInteractable(false);
    // The entry may be hidden meanwhile, and the camera must be handed back all the same.
    _find = RoutineAssistant::AssistRoutine(Find(objective->RendererTouchpoint->GetAttachedObject()));
}

void MoveToObjectiveButton::SetButtonInteractable(bool interactable) const {
    if (auto* button = GetComponent<UIButton>()) button->SetInteractable(interactable);
}

// Does for an unfinished run what its last step would have done; without it the camera would stay
// in its panover and listeners would wait for the end event.
void MoveToObjectiveButton::OnDestroy() {
    if (_find) Land();
}

Routine MoveToObjectiveButton::Find(Ref<SceneObject> target) {
    StartFindObjectiveInMap.Raise(false);
    co_await ShiftUntilShown(target);
    co_await NextFrame();
    if (_select && target && PlaymodeChanger::IsIn(EGameState::Architect)) {
        ArchitectSelector::DeselectAllObjects();
        ArchitectSelector::SelectObject(target);
    }
    co_await NextFrame();
    if (target) co_await Fly(target->Position(), SizeToFit(*target));
    Land();
}

Routine MoveToObjectiveButton::ShiftUntilShown(Ref<SceneObject> target) const {
    const auto* shifts = target->GetComponent<EnabledByShiftSub>();
    const EShiftMode opposite = Shift::GetOppositeShiftMode(Shift::Mode());
    // Shifts just when it helps: the target is absent in the current mode and present in the
    // opposite one. A target without the component needs no shift.
    if (!shifts || shifts->ModeEnabled().Current() || !shifts->ModeEnabled()[opposite]) co_return;
    Shift::ShiftTo(opposite, _preshiftDelay, _postshiftDelay);
    co_await Until([] { return !Shift::IsShifting(); });
}

// Divides the squared diagonal of the bounds by the reference zoom, clamps that to the zoom limits
// and rounds to halves. With reference 5 and limits 2 to 10, bounds of 3 by 4 give 25 / 5 = 5,
// while 6 by 8 give 100 / 5 = 20, cut to 10. Without a collider the reference zoom is used.
float MoveToObjectiveButton::SizeToFit(const SceneObject& target) const {
    const Ref<CameraController> camera = CameraController::Instance();
    float size = camera->ReferenceZoomValue();
    if (const auto* collider = target.GetComponent<Collider>()) {
        const Vec2 extent = collider->Bounds().Size();
        size = std::min(std::max(glm::dot(extent, extent) / size, camera->ZoomExtents().x), camera->ZoomExtents().y);
    }
    return std::round(size * 2) / 2;
}

Routine MoveToObjectiveButton::Fly(Vec2 destination, float size) {
    const Ref<CameraController> camera = CameraController::Instance();
    _isFlying = true;
    camera->IntroductionPanover(true);
    if (_select && PlaymodeChanger::IsIn(EGameState::Architect)) InputManager::Instance()->DisableArchitectInput();

    for (float elapsed = 0; elapsed < FLIGHT_SECONDS; elapsed += Time::Delta()) {
        const float fraction = elapsed / FLIGHT_SECONDS;
        // Interpolates from where the camera is now, not from where it set out, so at fraction 0.5
        // it covers half of what is left.
        camera->SetPosition(Lerp(Vec2(camera->Position()), destination, fraction));
        if (_changeZoom) camera->SetZoomStartIntroduction(Lerp(camera->ZoomOffset(), size, fraction));
        co_await NextFrame();
    }
    // The loop ends before the fraction is used at 1, so the exact size is passed on here.
    if (_changeZoom) camera->IntroductionZoom(size, 1);
}

void MoveToObjectiveButton::Land() {
    // The flag is cleared even if the camera is gone. It is unset when the target vanished before
    // the flight, and then the camera is left alone.
    if (const auto camera = CameraController::Instance(); std::exchange(_isFlying, false) && camera) {
        camera->IntroductionPanover(false);
        camera->ResetCamera();
        // In play this would bring the editing keys to life.
        if (_select && PlaymodeChanger::IsIn(EGameState::Architect)) InputManager::Instance()->EnableArchitectInput();
    }
    SetButtonInteractable(true);
    EndFindObjectiveInMap.Raise(true);
}

}  // namespace velmora
