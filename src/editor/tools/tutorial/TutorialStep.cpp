/*
 * Turns the flags of a step's data into subscriptions, made in the constructor, that lead to
 * CheckComplete. The events only say when to look, while the checks in CompleteEvent decide
 * whether the step is done. Flags with no source here, such as Recolour, can still reach
 * CheckComplete through TutorialHandler::Report. A finished step raises OnCompleted, to which the
 * handler answers by destroying this object.
 */
#include "editor/tools/tutorial/TutorialStep.h"

#include "characters/containers/ContainerSegment.h"
#include "core/flow/PlaymodeChanger.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/paths/PathPointPlayButton.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/selectmenu/SelectMenuCharacterButtons.h"
#include "editor/tools/shifts/ChangeShiftStateButton.h"
#include "editor/tools/tutorial/TutorialActions.h"
#include "input/InputManager.h"
#include "map/background/BackgroundPainter.h"
#include "map/catalogue/EntityDataCollection.h"
#include "map/movement/TargetingSlots.h"
#include "map/shifts/Shift.h"
#include "play/objectives/Objectives.h"

namespace velmora {

using EFlag = ETutorialEventsToSubscribe;

TutorialStep::TutorialStep(AssetRef<TutorialWindowData> data) : _data(std::move(data)) {
    // The end of a wait brings no deed of the player with it, so it needs its own way to an
    // evaluation.
    _checks.OnDelayComplete.Subscribe(this, &TutorialStep::CheckComplete);
    LinkEditor();
    LinkInput();
    LinkLoneFlag();
}

void TutorialStep::CheckComplete() {
    // An action among the checks may raise the very event that the step follows.
    if (std::exchange(_isEvaluating, true)) return;
    const bool isComplete = _checks.Evaluate(_data->CompleteEvent);
    // Must be cleared before OnCompleted is raised, because the handler destroys the step in
    // response and no member may be touched afterwards.
    _isEvaluating = false;
    if (isComplete) OnCompleted.Raise();
}

template <class... Args>
void TutorialStep::Link(EFlag flag, Event<Args...>& source) {
    if (Names(flag)) source.Subscribe(this, &TutorialStep::CheckComplete);
}

bool TutorialStep::Names(EFlag flag) const {
    // ObjectSpawned and Shift together are 1 + 16384 = 16385. Masked with Shift this leaves 16384,
    // and with WindowOpened 0.
    return (static_cast<std::uint32_t>(_data->EventsToSubscribeTo) & static_cast<std::uint32_t>(flag)) != 0;
}

void TutorialStep::LinkEditor() {
    Link(EFlag::ObjectSpawned, ArchitectMover::OnMoveEnd);
    if (auto* const catalogue = TutorialActions::Catalogue())
        Link(EFlag::FilterObjects, catalogue->OnActiveFilterChangedEvent);
    Link(EFlag::WindowOpened, UIWindow::OnWindowOpened);
    Link(EFlag::WindowClosed, UIWindow::OnWindowClosed);
    Link(EFlag::LayerChanged, TargetingSlots::LayerChanged);
    Link(EFlag::PathEditorOpened, SelectMenuPathEditorButton::OnPathEditorStarted);
    // Without a painter both of its flags stay unlinked for the whole step, as no link is made
    // later.
    if (const auto painter = BackgroundPainter::Instance()) {
        Link(EFlag::BackgroundPainterOpened, painter->OnSelectedColourChanged);
        Link(EFlag::BackgroundPainterClosed, painter->OnCloseBackgroundPainter);
    }
    Link(EFlag::GameModeChanged, PlaymodeChanger::OnChangePlaymode);
    Link(EFlag::ObjectiveAdded, Objectives::Instance().OnObjectiveAdded);
    // Follows any action that is added, and leaves it to MirrorActionCreated to pick out a flip.
    Link(EFlag::MirrorObjects, ActionTracker::OnActionAdded);
    Link(EFlag::PresetAdded, EntityDataCollection::Instance()->OnPresetDataAdded);
    Link(EFlag::AnimationStart, PathPointPlayButton::OnPlayAnimation);
    Link(EFlag::Shift, Shift::Instance().OnShift);
    Link(EFlag::SelectObject, ArchitectSelector::OnObjectSelected);
}

void TutorialStep::LinkInput() {
    const auto input = InputManager::Instance();
    if (Names(EFlag::StopEditingPath)) input->OnSecondaryPointerClick.AddToOverride(this, &TutorialStep::CheckComplete);
    Link(EFlag::CameraMoved, input->OnCameraMovePointer);
    Link(EFlag::CameraMoved, input->OnCameraMoveButton);
    Link(EFlag::CameraZoom, input->OnCameraZoom);
    // Fingers have no wheel.
    Link(EFlag::CameraZoom, input->OnCameraZoomTouch);
}

void TutorialStep::LinkLoneFlag() {
    // Compares the whole value, so AttachToContainer with Shift, 32768 + 16384 = 49152, matches no
    // case.
    switch (_data->EventsToSubscribeTo) {
        case EFlag::AttachToContainer:
            ContainerSegment::OnAnyObjectAttached.Subscribe(this, &TutorialStep::OnAttachToContainer);
            return ContainerSegment::OnAnyObjectDetached.Subscribe(this, &TutorialStep::OnDetachFromContainer);
        case EFlag::CloseContainer: return LinkContainerState(EContainerState::Closed);
        case EFlag::OpenContainer: return LinkContainerState(EContainerState::Open);
        case EFlag::EnableInOtherShift:
            return Link(EFlag::EnableInOtherShift, ChangeShiftStateButton::OnAnyEnabledInOtherShift);
        default: return;
    }
}

void TutorialStep::LinkContainerState(EContainerState wanted) {
    // The wanted state is captured by value, since the callback runs after this method has
    // returned.
    ContainerSegment::OnAnyContainerStateChanged.Subscribe(this, [this, wanted](EContainerState state) {
        if (state == wanted) CheckComplete();
    });
}

void TutorialStep::OnAttachToContainer() {
    // A thing is attached while it is still being carried, and only counts if it is put down there.
    OnDetachFromContainer();
    ArchitectMover::OnMoveEnd.Subscribe(this, &TutorialStep::CheckComplete);
    // The step can pass at once if nothing is being carried. Otherwise the end of the move
    // evaluates it again.
    CheckComplete();
}

void TutorialStep::OnDetachFromContainer() {
    // A thing that is taken out again must not count when it is put down elsewhere.
    ArchitectMover::OnMoveEnd.Unsubscribe(this);
}

}  // namespace velmora
