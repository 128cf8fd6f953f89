/*
 * Gives each action map of an ActionSet a class whose members are its actions. Constructing a view
 * finds the map; the member initialisers then run Link in order of declaration, which looks up
 * each action and subscribes the view to its three phases. From then on a raised phase travels
 * from the action through the view's Call to the matching method of each listener. The public
 * references also let callers reach an action without being a listener.
 */
#pragma once

#include "input/ActionCallbacks.h"
#include "input/ActionMapView.h"

namespace velmora {

/// Finding things in play.
class GameActions final : public ActionMapView<IGameActions> {
public:
    // The base is built before the members, so the map is already there when the Link calls below
    // use it. A view has to stay where it is built: the subscriptions capture its address, and a
    // copy would take over the references without running Link.
    explicit GameActions(ActionSet& set) : ActionMapView(set.RequireMap("Game")) {}

    // With two listeners added, an action that starts, performs and is cancelled makes six calls
    // of OnPointerClick, each phase reaching the listeners in the order they were added.
    BoundAction& PointerClick = Link("Pointer Click", &IGameActions::OnPointerClick);
    // The strings have to match the names in the map: this one has no space, while "Pointer Click"
    // and "Drag Camera" do.
    BoundAction& TapInteract = Link("TapInteract", &IGameActions::OnTapInteract);
    // Looked up in the "Game" map alone; the UI and Architect maps have a "Close" of their own.
    BoundAction& Close = Link("Close", &IGameActions::OnClose);
    BoundAction& DragCamera = Link("Drag Camera", &IGameActions::OnDragCamera);
    BoundAction& ShiftCycle = Link("ShiftCycle", &IGameActions::OnShiftCycle);
    BoundAction& HintCycleRight = Link("HintCycleRight", &IGameActions::OnHintCycleRight);
    BoundAction& HintCycleLeft = Link("HintCycleLeft", &IGameActions::OnHintCycleLeft);
    BoundAction& NextLevel = Link("NextLevel", &IGameActions::OnNextLevel);
    BoundAction& PenInteract = Link("PenInteract", &IGameActions::OnPenInteract);
};

/// Moving the view and the pointer, in play and in the editor.
class CameraActions final : public ActionMapView<ICameraActions> {
public:
    explicit CameraActions(ActionSet& set) : ActionMapView(set.RequireMap("Camera")) {}

    // The compiler checks that a method belongs to this map's interface, not that it fits the
    // name. Pairing "Move" with OnZoom would build, so compare the member, the string and the
    // method in each line.
    BoundAction& ActivateDrag = Link("ActivateDrag", &ICameraActions::OnActivateDrag);
    BoundAction& Move = Link("Move", &ICameraActions::OnMove);
    BoundAction& Zoom = Link("Zoom", &ICameraActions::OnZoom);
    BoundAction& ControllerZoom = Link("ControllerZoom", &ICameraActions::OnControllerZoom);
    BoundAction& ResetPosition = Link("ResetPosition", &ICameraActions::OnResetPosition);
    // Spaced in the map, unlike TouchPointerPosition below.
    BoundAction& PointerPosition = Link("Pointer Position", &ICameraActions::OnPointerPosition);
    BoundAction& TogglePointSpeed = Link("TogglePointSpeed", &ICameraActions::OnTogglePointSpeed);
    BoundAction& TouchPointerPosition = Link("TouchPointerPosition", &ICameraActions::OnTouchPointerPosition);
    BoundAction& TouchActive = Link("TouchActive", &ICameraActions::OnTouchActive);
    BoundAction& Touch2Contact = Link("Touch2Contact", &ICameraActions::OnTouch2Contact);
};

/// Menus and windows. Their controls read the pointer by themselves and work without this map.
class UIActions final : public ActionMapView<IUIActions> {
public:
    explicit UIActions(ActionSet& set) : ActionMapView(set.RequireMap("UI")) {}

    BoundAction& Submit = Link("Submit", &IUIActions::OnSubmit);
    // Resolved in "UI", so it is looked up apart from the action CameraActions holds under this
    // name, and each view enables its own map.
    BoundAction& TouchPointerPosition = Link("TouchPointerPosition", &IUIActions::OnTouchPointerPosition);
    BoundAction& TouchActive = Link("TouchActive", &IUIActions::OnTouchActive);
    BoundAction& Cancel = Link("Cancel", &IUIActions::OnCancel);
    BoundAction& Point = Link("Point", &IUIActions::OnPoint);
    BoundAction& Click = Link("Click", &IUIActions::OnClick);
    BoundAction& ScrollWheel = Link("ScrollWheel", &IUIActions::OnScrollWheel);
    BoundAction& MiddleClick = Link("MiddleClick", &IUIActions::OnMiddleClick);
    BoundAction& RightClick = Link("RightClick", &IUIActions::OnRightClick);
    // Position and orientation arrive through separate methods, so a listener that needs both has
    // to keep the last of each.
    BoundAction& TrackedDevicePosition = Link("TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition);
    BoundAction& TrackedDeviceOrientation = Link("TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation);
    BoundAction& Close = Link("Close", &IUIActions::OnClose);
    BoundAction& MoveLeft = Link("MoveLeft", &IUIActions::OnMoveLeft);
    BoundAction& MoveRight = Link("MoveRight", &IUIActions::OnMoveRight);
    BoundAction& ControllerScroll = Link("ControllerScroll", &IUIActions::OnControllerScroll);
    BoundAction& Navigate = Link("Navigate", &IUIActions::OnNavigate);
    BoundAction& Apply = Link("Apply", &IUIActions::OnApply);
    BoundAction& Reset = Link("Reset", &IUIActions::OnReset);
    BoundAction& PenTest = Link("PenTest", &IUIActions::OnPenTest);
};

/// The editor. The modifier clicks come first, so that they enclose the plain click and hold of the same press.
class ArchitectActions final : public ActionMapView<IArchitectActions> {
public:
    // Each view subscribes for itself. A listener added to two views of this map would hear each
    // phase twice, since AddCallbacks looks for duplicates only in its own list.
    explicit ArchitectActions(ActionSet& set) : ActionMapView(set.RequireMap("Architect")) {}

    BoundAction& Undo = Link("Undo", &IArchitectActions::OnUndo);
    BoundAction& Cut = Link("Cut", &IArchitectActions::OnCut);
    BoundAction& Paste = Link("Paste", &IArchitectActions::OnPaste);
    BoundAction& Redo = Link("Redo", &IArchitectActions::OnRedo);
    BoundAction& Copy = Link("Copy", &IArchitectActions::OnCopy);
    BoundAction& Mirror = Link("Mirror", &IArchitectActions::OnMirror);
    BoundAction& ToggleGridSnap = Link("ToggleGridSnap", &IArchitectActions::OnToggleGridSnap);
    BoundAction& ToggleGridVisual = Link("ToggleGridVisual", &IArchitectActions::OnToggleGridVisual);
    BoundAction& Save = Link("Save", &IArchitectActions::OnSave);
    // Declaration order is the order of the Link calls, so this and DeselectPointerClick have to
    // stay above PointerClick and PointerHold. Sorting the members by name would change that.
    BoundAction& MultiSelectPointerClick =
        Link("Multi Select Pointer Click", &IArchitectActions::OnMultiSelectPointerClick);
    BoundAction& DeselectPointerClick = Link("Deselect Pointer Click", &IArchitectActions::OnDeselectPointerClick);
    BoundAction& PointerClick = Link("Pointer Click", &IArchitectActions::OnPointerClick);
    BoundAction& PointerHold = Link("Pointer Hold", &IArchitectActions::OnPointerHold);
    BoundAction& Delete = Link("Delete", &IArchitectActions::OnDelete);
    BoundAction& Load = Link("Load", &IArchitectActions::OnLoad);
    BoundAction& OpenObjectiveWindow = Link("OpenObjectiveWindow", &IArchitectActions::OnOpenObjectiveWindow);
    BoundAction& OpenContextMenu = Link("OpenContextMenu", &IArchitectActions::OnOpenContextMenu);
    BoundAction& Close = Link("Close", &IArchitectActions::OnClose);
    BoundAction& NextPage = Link("NextPage", &IArchitectActions::OnNextPage);
    BoundAction& PreviousPage = Link("PreviousPage", &IArchitectActions::OnPreviousPage);
};

/// Keys for making recordings of the game.
class ToolsActions final : public ActionMapView<IToolsActions> {
public:
    explicit ToolsActions(ActionSet& set) : ActionMapView(set.RequireMap("Tools")) {}

    // The view keeps no speed itself; the current value and its limits are up to the listener.
    BoundAction& HalveGameSpeed = Link("HalveGameSpeed", &IToolsActions::OnHalveGameSpeed);
    BoundAction& DoubleGameSpeed = Link("DoubleGameSpeed", &IToolsActions::OnDoubleGameSpeed);
    BoundAction& ToggleUIVisibility = Link("ToggleUIVisibility", &IToolsActions::OnToggleUIVisibility);
    BoundAction& ToggleMouseCursorVisibility =
        Link("ToggleMouseCursorVisibility", &IToolsActions::OnToggleMouseCursorVisibility);
    BoundAction& DoubleCameraSpeed = Link("DoubleCameraSpeed", &IToolsActions::OnDoubleCameraSpeed);
    BoundAction& HalveCameraSpeed = Link("HalveCameraSpeed", &IToolsActions::OnHalveCameraSpeed);
};

/// Opening and closing a feedback form.
class FeedbackActions final : public ActionMapView<IFeedbackActions> {
public:
    explicit FeedbackActions(ActionSet& set) : ActionMapView(set.RequireMap("Feedback")) {}

    // A reference member cannot be bound anew, so the action it refers to has to outlive the view.
    BoundAction& FeedbackClose = Link("FeedbackClose", &IFeedbackActions::OnFeedbackClose);
    BoundAction& FeedbackOpenAndClose = Link("FeedbackOpenAndClose", &IFeedbackActions::OnFeedbackOpenAndClose);
};

}  // namespace velmora
