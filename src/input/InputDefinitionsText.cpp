/*
 * Holds the default bindings as JSON text, which InputDefinitions parses into its action set. The
 * maps entry groups the actions by where they apply, and controlSchemes lists the devices each
 * scheme requires or accepts. Names in here are shared with code: InputDefinitions looks up the
 * schemes "Gamepad" and "Keyboard&Mouse" by exact name, and ControlDisabledComposite must match
 * the name that DisableOnCTRLInteraction registers. Renaming one of these means changing both
 * sides.
 */
#include "input/InputDefinitionsText.h"

namespace velmora {

// The json delimiter lets the text contain quotes and parentheses, as in "#(Z)", without ending
// the literal. An action that needs only bindings is a bare string or list; one with a type,
// interaction or processor is an object. Square brackets after a path name the groups it belongs
// to, split by semicolons. Some inputs are shared on purpose: in Architect, Pointer Click and
// Pointer Hold both use the left button and Enter, told apart by Tap and Hold(duration=0.2). S
// pans the camera but also saves with Ctrl, which is why Move uses the composite that Ctrl
// silences.
constinit const std::string_view INPUT_DEFINITIONS_TEXT = R"json({
  "maps": {
    "Game": {
      "Pointer Click": {"interaction": "Tap", "bindings": ["<Mouse>/leftButton [Keyboard&Mouse]", "<Keyboard>/enter"]},
      "TapInteract": {"interaction": "Tap", "bindings": "<Touchscreen>/primaryTouch/tap"},
      "Close": ["<Keyboard>/escape", "<Gamepad>/start"],
      "Drag Camera": "<Mouse>/leftButton [Keyboard&Mouse]",
      "ShiftCycle": "<Gamepad>/buttonNorth",
      "HintCycleRight": "<Gamepad>/rightShoulder",
      "HintCycleLeft": "<Gamepad>/leftShoulder",
      "NextLevel": "<Gamepad>/buttonWest",
      "PenInteract": "<Pen>/press"
    },
    "Camera": {
      "ActivateDrag": ["<Mouse>/rightButton", "<Mouse>/middleButton"],
      "Move": {"type": "Value", "control": "Vector2", "initialCheck": true, "bindings": [
        {"composite": "ControlDisabledComposite", "name": "Control Disabled Composite",
         "Up": ["<Keyboard>/w", "<Keyboard>/upArrow"], "Down": ["<Keyboard>/s", "<Keyboard>/downArrow"],
         "Left": ["<Keyboard>/a", "<Keyboard>/leftArrow"], "Right": ["<Keyboard>/d", "<Keyboard>/rightArrow"]},
        "<Gamepad>/rightStick"]},
      "Zoom": {"type": "Value", "control": "Axis", "processor": "Normalize(min=-1,max=1)",
        "initialCheck": true, "bindings": "<Mouse>/scroll/y"},
      "ControllerZoom": {"type": "Value", "control": "Axis", "processor": "Normalize(min=-1,max=1)",
        "initialCheck": true, "bindings": {"composite": "1DAxis", "name": "ControllerZoom",
         "negative": "<Gamepad>/leftTrigger [Gamepad]", "positive": "<Gamepad>/rightTrigger [Gamepad]"}},
      "ResetPosition": ["<Keyboard>/space", "<Keyboard>/r"],
      "Pointer Position": {"type": "Value", "control": "Vector2", "initialCheck": true, "bindings": [
        "<Mouse>/position [Keyboard&Mouse]", "<VirtualMouse>/position [Gamepad]"]},
      "TogglePointSpeed": "<Gamepad>/leftStickPress [Gamepad]",
      "TouchPointerPosition": {"type": "Value", "control": "Vector2", "initialCheck": true, "bindings": [
        "<Touchscreen>/position [Gamepad]", "<Pen>/position"]},
      "TouchActive": {"type": "PassThrough", "bindings": ["<Touchscreen>/touch*/Press", "<Pen>/press"]},
      "Touch2Contact": "<Touchscreen>/touch1/press"
    },
    "UI": {
      "Submit": "*/{Submit} [Keyboard&Mouse;Touch;Joystick;XR;Gamepad]",
      "TouchPointerPosition": {"type": "Value", "control": "Vector2", "initialCheck": true, "bindings": [
        "<Touchscreen>/position [Gamepad]", "<Pen>/position [Gamepad]"]},
      "TouchActive": ["<Touchscreen>/Press", "<Pen>/tip"],
      "Cancel": "*/{Cancel} [Keyboard&Mouse;Touch;Joystick;XR;Gamepad]",
      "Point": {"type": "PassThrough", "control": "Vector2", "initialCheck": true, "bindings": [
        "<Mouse>/position [Keyboard&Mouse]",
        "<Pen>/position",
        "<VirtualMouse>/position [Gamepad]",
        "<Touchscreen>/position"]},
      "Click": {"type": "PassThrough", "initialCheck": true, "bindings": [
        "<Mouse>/leftButton [;Keyboard&Mouse]",
        "<VirtualMouse>/leftButton [Gamepad]",
        "<Pen>/tip",
        "<XRController>/trigger [XR]",
        "<Touchscreen>/Press"]},
      "ScrollWheel": {"type": "PassThrough", "control": "Vector2", "bindings": "<Mouse>/scroll [;Keyboard&Mouse]"},
      "MiddleClick": {"type": "PassThrough", "bindings": "<Mouse>/middleButton [;Keyboard&Mouse]"},
      "RightClick": {"type": "PassThrough", "bindings": "<Mouse>/rightButton [;Keyboard&Mouse]"},
      "TrackedDevicePosition": {"type": "PassThrough", "control": "Vector3", "bindings":
        "<XRController>/devicePosition [XR]"},
      "TrackedDeviceOrientation": {"type": "PassThrough", "control": "Quaternion", "bindings":
        "<XRController>/deviceRotation [XR]"},
      "Close": "<Keyboard>/escape",
      "MoveLeft": ["<Keyboard>/leftArrow [Keyboard&Mouse]", "<Gamepad>/leftShoulder"],
      "MoveRight": ["<Keyboard>/rightArrow [Keyboard&Mouse]", "<Gamepad>/rightShoulder"],
      "ControllerScroll": {"type": "PassThrough", "control": "Axis", "bindings": "<Gamepad>/rightStick/y [Gamepad]"},
      "Navigate": {"type": "Value", "control": "Vector2", "initialCheck": true, "bindings": [
        "<Gamepad>/leftStick [Gamepad]", "<Gamepad>/dpad [Gamepad]"]},
      "Apply": "<Gamepad>/buttonWest [Gamepad]",
      "Reset": "<Gamepad>/buttonNorth [Gamepad]",
      "PenTest": {"type": "PassThrough", "initialCheck": true, "bindings": "<Pen>/tip"}
    },
    "Architect": {
      "Undo": ["<Keyboard>/ctrl + <Keyboard>/#(Z)", "<Gamepad>/dpad/left"],
      "Cut": ["<Keyboard>/ctrl + <Keyboard>/#(X)", "<Gamepad>/dpad/down"],
      "Paste": ["<Keyboard>/ctrl + <Keyboard>/#(V)", "<Gamepad>/buttonNorth"],
      "Redo": ["<Keyboard>/ctrl + <Keyboard>/#(Y)", "<Gamepad>/dpad/right"],
      "Copy": ["<Keyboard>/ctrl + <Keyboard>/#(C)", "<Gamepad>/buttonWest"],
      "Mirror": "<Keyboard>/ctrl + <Keyboard>/#(M)",
      "ToggleGridSnap": "<Keyboard>/g",
      "ToggleGridVisual":
        {"composite": "OneModifier", "name": "Keyboard", "modifier": "<Keyboard>/ctrl", "binding": "<Keyboard>/#(G)"},
      "Save":
        {"composite": "OneModifier", "name": "KeyBoard", "modifier": "<Keyboard>/ctrl", "binding": "<Keyboard>/#(S)"},
      "Multi Select Pointer Click": [
        {"composite": "OneModifier", "name": "Shift Click",
         "Modifier": "<Keyboard>/shift", "Binding": "<Mouse>/leftButton"},
        {"composite": "OneModifier", "name": "Shift Enter",
         "modifier": "<Keyboard>/shift", "binding": "<Keyboard>/enter"}],
      "Deselect Pointer Click": [
        {"composite": "OneModifier", "name": "Ctrl Click",
         "Modifier": "<Keyboard>/ctrl", "Binding": "<Mouse>/leftButton"},
        {"composite": "OneModifier", "name": "Ctrl Enter",
         "modifier": "<Keyboard>/ctrl", "binding": "<Keyboard>/enter"}],
      "Pointer Click": {"interaction": "Tap", "bindings": ["<Keyboard>/enter", "<Mouse>/leftButton"]},
      "Pointer Hold": {"interaction": "Hold(duration=0.2)", "bindings": ["<Mouse>/leftButton", "<Keyboard>/enter"]},
      "Delete": ["<Keyboard>/backspace", "<Keyboard>/delete", "<Gamepad>/dpad/up"],
      "Load": "<Keyboard>/ctrl + <Keyboard>/#(L)",
      "OpenObjectiveWindow": "<Mouse>/middleButton",
      "OpenContextMenu": ["<Mouse>/rightButton", "<Gamepad>/{Cancel}"],
      "Close": ["<Keyboard>/escape", "<Gamepad>/start"],
      "NextPage": "<Gamepad>/rightShoulder",
      "PreviousPage": "<Gamepad>/leftShoulder"
    },
    "Tools": {
      "HalveGameSpeed": "<Keyboard>/f4",
      "DoubleGameSpeed": "<Keyboard>/f3",
      "ToggleUIVisibility": "<Keyboard>/f2",
      "ToggleMouseCursorVisibility": "<Keyboard>/f1",
      "DoubleCameraSpeed": "<Keyboard>/f5",
      "HalveCameraSpeed": "<Keyboard>/f6"
    },
    "Feedback": {
      "FeedbackClose": "<Keyboard>/escape",
      "FeedbackOpenAndClose": "<Keyboard>/f11"
    }
  },
  "controlSchemes": {
    "Gamepad": {"<Gamepad>": "Required", "<VirtualMouse>": "Optional"},
    "Keyboard&Mouse": {"<Keyboard>": "Optional", "<Mouse>": "Required"}
  }
})json";

}  // namespace velmora
