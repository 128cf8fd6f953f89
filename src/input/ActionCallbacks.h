/*
 * Declares one listener interface for each action map, with a method per action. ActionMapViews.h
 * ties each method to an action by name, and ActionMapView calls it on the added listeners when
 * the action starts, performs or is cancelled. One method receives all three phases, so an
 * implementer has to tell them apart. A new action needs a method here and a Link line there.
 */
#pragma once

namespace velmora {

// BoundAction lives in the inline namespace. Declared straight in velmora it would be a second
// class, and the name would become ambiguous. Only references to it are used here, so a
// declaration is enough.
inline namespace engine {
class BoundAction;
}

// Each hears every phase of every action of one map; see `ActionMapView::AddCallbacks`.

class IGameActions {
public:
    // ActionMapView holds listeners through Ref and passes over those that are gone, so it does
    // not need to own or delete them.
    virtual ~IGameActions() = default;

    // The methods are pure, so a listener has to override each one, with an empty body where the
    // action does not concern it.
    virtual void OnPointerClick(const BoundAction& action) = 0;
    virtual void OnTapInteract(const BoundAction& action) = 0;
    // IUIActions and IArchitectActions declare the same signature. A class that derives from two
    // of them answers both with one override, and cannot tell from the method alone which map was
    // meant.
    virtual void OnClose(const BoundAction& action) = 0;
    virtual void OnDragCamera(const BoundAction& action) = 0;
    virtual void OnShiftCycle(const BoundAction& action) = 0;
    virtual void OnHintCycleRight(const BoundAction& action) = 0;
    virtual void OnHintCycleLeft(const BoundAction& action) = 0;
    virtual void OnNextLevel(const BoundAction& action) = 0;
    virtual void OnPenInteract(const BoundAction& action) = 0;
};

class ICameraActions {
public:
    virtual ~ICameraActions() = default;

    virtual void OnActivateDrag(const BoundAction& action) = 0;
    virtual void OnMove(const BoundAction& action) = 0;
    virtual void OnZoom(const BoundAction& action) = 0;
    virtual void OnControllerZoom(const BoundAction& action) = 0;
    virtual void OnResetPosition(const BoundAction& action) = 0;
    virtual void OnPointerPosition(const BoundAction& action) = 0;
    virtual void OnTogglePointSpeed(const BoundAction& action) = 0;
    virtual void OnTouchPointerPosition(const BoundAction& action) = 0;
    virtual void OnTouchActive(const BoundAction& action) = 0;
    virtual void OnTouch2Contact(const BoundAction& action) = 0;
};

class IUIActions {
public:
    virtual ~IUIActions() = default;

    virtual void OnSubmit(const BoundAction& action) = 0;
    // ICameraActions has this method and OnTouchActive too, so a class listening to both maps
    // hears both here.
    virtual void OnTouchPointerPosition(const BoundAction& action) = 0;
    virtual void OnTouchActive(const BoundAction& action) = 0;
    virtual void OnCancel(const BoundAction& action) = 0;
    virtual void OnPoint(const BoundAction& action) = 0;
    virtual void OnClick(const BoundAction& action) = 0;
    virtual void OnScrollWheel(const BoundAction& action) = 0;
    virtual void OnMiddleClick(const BoundAction& action) = 0;
    virtual void OnRightClick(const BoundAction& action) = 0;
    virtual void OnTrackedDevicePosition(const BoundAction& action) = 0;
    virtual void OnTrackedDeviceOrientation(const BoundAction& action) = 0;
    virtual void OnClose(const BoundAction& action) = 0;
    virtual void OnMoveLeft(const BoundAction& action) = 0;
    virtual void OnMoveRight(const BoundAction& action) = 0;
    virtual void OnControllerScroll(const BoundAction& action) = 0;
    virtual void OnNavigate(const BoundAction& action) = 0;
    virtual void OnApply(const BoundAction& action) = 0;
    virtual void OnReset(const BoundAction& action) = 0;
    virtual void OnPenTest(const BoundAction& action) = 0;
};

class IArchitectActions {
public:
    virtual ~IArchitectActions() = default;

    virtual void OnUndo(const BoundAction& action) = 0;
    virtual void OnCut(const BoundAction& action) = 0;
    virtual void OnPaste(const BoundAction& action) = 0;
    virtual void OnRedo(const BoundAction& action) = 0;
    virtual void OnCopy(const BoundAction& action) = 0;
    virtual void OnMirror(const BoundAction& action) = 0;
    // A listener that flipped its state on each call would be back where it began after a start
    // and a perform, so a toggle should react to one phase.
    virtual void OnToggleGridSnap(const BoundAction& action) = 0;
    virtual void OnToggleGridVisual(const BoundAction& action) = 0;
    virtual void OnSave(const BoundAction& action) = 0;
    virtual void OnMultiSelectPointerClick(const BoundAction& action) = 0;
    virtual void OnDeselectPointerClick(const BoundAction& action) = 0;
    virtual void OnPointerClick(const BoundAction& action) = 0;
    virtual void OnPointerHold(const BoundAction& action) = 0;
    virtual void OnDelete(const BoundAction& action) = 0;
    virtual void OnLoad(const BoundAction& action) = 0;
    virtual void OnOpenObjectiveWindow(const BoundAction& action) = 0;
    virtual void OnOpenContextMenu(const BoundAction& action) = 0;
    virtual void OnClose(const BoundAction& action) = 0;
    virtual void OnNextPage(const BoundAction& action) = 0;
    virtual void OnPreviousPage(const BoundAction& action) = 0;
};

class IToolsActions {
public:
    virtual ~IToolsActions() = default;

    // Acting on each phase would compound: a start and a perform would take a speed of 1 to 0.25.
    virtual void OnHalveGameSpeed(const BoundAction& action) = 0;
    virtual void OnDoubleGameSpeed(const BoundAction& action) = 0;
    virtual void OnToggleUIVisibility(const BoundAction& action) = 0;
    virtual void OnToggleMouseCursorVisibility(const BoundAction& action) = 0;
    virtual void OnDoubleCameraSpeed(const BoundAction& action) = 0;
    virtual void OnHalveCameraSpeed(const BoundAction& action) = 0;
};

class IFeedbackActions {
public:
    virtual ~IFeedbackActions() = default;

    virtual void OnFeedbackClose(const BoundAction& action) = 0;
    // One press can bring several calls here, so opening and closing belong to one chosen phase.
    virtual void OnFeedbackOpenAndClose(const BoundAction& action) = 0;
};

}  // namespace velmora
