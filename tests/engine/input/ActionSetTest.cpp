/*
 * Feeds simulated devices into action maps and compares the exact order in which actions start,
 * perform and cancel. Define() builds a set from JSON, writes every event to one log and enables
 * the map Main, while Other stays off until a test needs it. Heard() hands over the log and
 * empties it, so each call covers what happened since the last. Input comes from `_player` and
 * often arrives several times within a frame. The last test leaves maps aside and watches which
 * control scheme the devices point to.
 */
#include "engine/input/Devices.h"
#include "engine/input/actions/ActionSet.h"
#include "engine/input/actions/SchemeWatcher.h"
#include "support/EngineTest.h"
#include "support/Player.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class ActionSetTest : public EngineTest, public Tracked {
protected:
    /// Enables a map of these actions. "(" stands for started, "!" for performed and ")" for cancelled.
    ActionMap& Define(std::string_view actions) {
        // Replaces any earlier set, so references into that one end here. When the definition is
        // faulty the constructor throws and no set remains.
        _set.emplace("Test", fmt::format(R"({{"maps": {{"Main": {{{}}}, "Other": {{"Back": "<Keyboard>/escape"}}}}}})",
                                         actions));
        for (BoundAction* action : _set->Actions()) {
            // Subscribed before the test can add callbacks of its own, so the log shows an event
            // ahead of what a callback does in response.
            action->OnStarted.Subscribe(this, [=, this] { _log += action->Name() + "( "; });
            action->OnPerformed.Subscribe(this, [=, this] { _log += action->Name() + "! "; });
            action->OnCancelled.Subscribe(this, [=, this] { _log += action->Name() + ") "; });
        }
        _set->RequireMap("Main").Enable();
        return _set->RequireMap("Main");
    }

    std::string Heard() { return std::exchange(_log, {}); }

    Player _player{*this};
    std::optional<ActionSet> _set;
    std::string _log;
};

TEST_F(ActionSetTest, AButtonFiresOnceWhileAnyOfItsControlsIsDownEvenWithinOneFrame) {
    Define(R"("Go": ["<Keyboard>/space", "*/{Submit}", "<XRController>/trigger"])");
    _player.Holding({EKey::Space}, [&] {
        // Neither a repeated key nor a second control going down and up may start the action again
        // while Space is held.
        _player.KeyRepeat(EKey::Space);
        _player.Press(EKey::Enter);
    });
    EXPECT_EQ(Heard(), "Go( Go! Go) ");
    _player.PlugInGamepad();
    _player.WithinOneFrame([&] {
        _player.Press(EKey::Enter);
        _player.Press(EGamepadButton::South);
    });
    // Both presses shared a frame, but the first was released before the second began, so each has
    // a run of its own.
    EXPECT_EQ(Heard(), "Go( Go! Go) Go( Go! Go) ");
}

TEST_F(ActionSetTest, EveryPressIsEitherATapOrAHold) {
    ActionMap& map = Define(R"json("Tap": {"interaction": "Tap", "bindings": "<Mouse>/leftButton"},
                                   "Hold": {"interaction": "Hold(duration=0.2)", "bindings": "<Mouse>/leftButton"})json");
    for (int frames = 0; frames < 20; ++frames) {
        SCOPED_TRACE(frames);
        _player.MouseDown();
        Step(frames);
        // Still true after the tap has timed out, since it tells of the button and not of the
        // interaction.
        EXPECT_TRUE(map.RequireAction("Tap").IsPressed());
        _player.MouseUp();
        // The hold lasts 0.2 seconds, 12 frames at 60 a second. Up to 11 the release makes a tap
        // and cancels the hold; from 12 on the tap is cancelled and the hold performs.
        EXPECT_EQ(Heard(), frames < 12 ? "Tap( Hold( Hold) Tap! " : "Tap( Hold( Tap) Hold! Hold) ");
    }

    _player.MouseDown();
    _player.SwitchToAnotherWindow();
    // Losing the window cancels both. It must not pass for a release, which would perform the tap.
    EXPECT_EQ(Heard(), "Tap( Hold( Hold) Tap) ");
}

TEST_F(ActionSetTest, AModifierMustComeFirstAndConsumesNothing) {
    Define(
        R"json("Undo": {"composite": "OneModifier", "name": "", "Modifier": "<Keyboard>/ctrl", "binding": "<Keyboard>/#(Z)"},
                  "Z": "<Keyboard>/z")json");
    _player.Press(EKey::RightCtrl, EKey::Z);
    // Z fires as well, because Undo doesn't keep the key from other actions. With Z pressed first,
    // as below, Undo stays silent.
    EXPECT_EQ(Heard(), "Undo( Undo! Z( Z! Z) Undo) ");
    _player.Press(EKey::Z, EKey::LeftCtrl);
    EXPECT_EQ(Heard(), "Z( Z! Z) ");

    // The binding "#(Z)" goes by the character a key types, "z" by the key itself. On the first
    // layout only Undo fires, on the second only Z. A character outside the Latin alphabet can't
    // match, so the key counts for both.
    const std::tuple<EKey, char32_t, const char*> layouts[] = {{EKey::Y, U'z', "Undo( Undo! Undo) "},
                                                               {EKey::Z, U'y', "Z( Z! Z) "},
                                                               {EKey::Z, U'я', "Undo( Undo! Z( Z! Z) Undo) "}};
    for (const auto& [key, character, expected] : layouts) {
        _player.KeyDown(EKey::LeftCtrl);
        _player.KeyDown(key, character);
        _player.KeyUp(key);
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(ActionSetTest, EachNotchOfTheWheelIsAPulseOfItsOwnWithinTheProcessorsRange) {
    BoundAction& zoom =
        Define(
            R"json("Zoom": {"type": "Value", "processor": "Normalize(min=-2,max=2)", "bindings": "<Mouse>/scroll/y"})json")
            .Actions()[0];
    std::vector<float> amounts;
    zoom.OnPerformed.Subscribe(this, [&] { amounts.push_back(zoom.Amount()); });
    // Two notches in one frame are two pulses, not one of double size. Each is 1 in a range of -2
    // to 2, hence 0.5, and the amount then falls back to 0.
    _player.WithinOneFrame([&] { _player.TurnWheel(2); });
    _player.TurnWheel(-1);
    EXPECT_THAT(amounts, ElementsAre(0.5f, 0.5f, -0.5f));
    EXPECT_EQ(zoom.Amount(), 0);
}

TEST_F(ActionSetTest, AValueFollowsTheControlThatMovedLast) {
    const BoundAction& point =
        Define(R"("Point": {"type": "Value", "bindings": ["<Touchscreen>/position", "<Pen>/position"]})").Actions()[0];
    _player.PenTap({640, 360});
    _player.FingerDown({160, 90});
    Step(3);
    // The pen came first and its position still has a value, but the finger moved later. The
    // change of control performs again without a cancel or a new start.
    EXPECT_EQ(point.Vector(), Vec2(160, 90));
    EXPECT_EQ(Heard(), "Point( Point! Point! ");
}

TEST_F(ActionSetTest, APassThroughHearsEveryFinger) {
    Define(
        R"("Any": {"type": "PassThrough", "bindings": "<Touchscreen>/touch*/Press"}, "Second": "<Touchscreen>/touch1/press")");
    _player.Pinch({640, 360}, 100, 200);
    // Each press performs, and so does lifting the second finger, since the first is still down.
    // Only the last one to go up cancels. "Press" matches in either case.
    EXPECT_EQ(Heard(), "Any( Any! Any! Second( Second! Any! Second) Any) ");
}

TEST_F(ActionSetTest, MapsCanBeSwitchedFromACallbackWithoutTheKeyFiringAgain) {
    ActionMap& main = Define(R"("Walk": "<Keyboard>/w", "Pause": "<Keyboard>/escape")");
    // Called between start and perform: disabling Main cancels Pause before it performs and Walk
    // with it.
    main.RequireAction("Pause").OnStarted.Subscribe(this, [&] {
        main.Disable();
        _set->RequireMap("Other").Enable();
    });
    _player.Press(EKey::W, EKey::Escape);
    // Back is on Escape too, but the press that switched the maps was under way before Other was
    // enabled, so it takes a new one.
    EXPECT_EQ(Heard(), "Walk( Walk! Pause( Pause) Walk) ");
    _player.Press(EKey::Escape);
    EXPECT_EQ(Heard(), "Back( Back! Back) ");
}

TEST_F(ActionSetTest, OnlyAnInitialCheckReportsWhatIsAlreadyDown) {
    // Pressed before the actions exist, so no change of the key is left for them to hear.
    _player.KeyDown(EKey::W);
    Define(R"("Plain": "<Keyboard>/w", "Checked": {"initialCheck": true, "bindings": "<Keyboard>/w"})");
    EXPECT_EQ(Heard(), "Checked( Checked! ");
    // Plain never started, so the release means nothing to it.
    _player.KeyUp(EKey::W);
    EXPECT_EQ(Heard(), "Checked) ");
}

TEST_F(ActionSetTest, TheSoftwareMouseIsAMouseWhileItIsInUse) {
    const BoundAction& point =
        Define(R"("Point": {"type": "Value", "bindings": ["<Mouse>/position", "<VirtualMouse>/position"]},
                                         "Click": "<Mouse>/leftButton")")
            .Actions()[0];
    _player.MoveTo({900, 600});
    // Moves while not in use, so the real mouse keeps the say.
    Devices::MoveSoftwareMouse({50, 50});
    Step();
    EXPECT_EQ(point.Vector(), Vec2(900, 600));

    Devices::SetSoftwareMouseInUse(true);
    Devices::SetSoftwareMouseButton(true);
    Step();
    EXPECT_EQ(point.Vector(), Vec2(50, 50));
    // No call lifts the button: going out of use releases it, which ends the click, and the
    // position returns to that of the real mouse.
    Devices::SetSoftwareMouseInUse(false);
    Step();
    EXPECT_EQ(point.Vector(), Vec2(900, 600));
    EXPECT_EQ(Heard(), "Point( Point! Point! Click( Click! Click) Point! ");
}

TEST_F(ActionSetTest, AFilterSilencesOtherGroupsAndDevices) {
    Define(R"("Key": "<Keyboard>/a [;Desk]", "Mouse": "<Mouse>/leftButton [Desk;Lap]", "Pen": "<Pen>/tip [Desktop]")");
    // A binding has to pass both parts. Key has the group but the wrong device; Pen has the
    // device, but "Desktop" is not "Desk", as group names are compared whole.
    _set->SetFilter({.mask = Binding{.groups = "Desk"}, .devices = {{EDevice::Mouse, EDevice::Pen}}});
    _player.Press(EKey::A);
    _player.PenTap({9, 9});
    _player.Click({9, 9});
    EXPECT_EQ(Heard(), "Mouse( Mouse! Mouse) ");
}

TEST_F(ActionSetTest, AFaultyDefinitionIsAnErrorThatNamesTheAction) {
    // In order: an unknown control, a path without a device, an unknown interaction, an unknown
    // field, a duration that is no number, an unknown composite and an unknown part of a known
    // one.
    for (const char* action :
         {R"("<Keyboard>/nothing")", R"("escape")", R"({"interaction": "Wiggle"})", R"({"colour": 1})",
          R"json({"interaction": "Hold(duration=long)"})json", R"({"composite": "Unheard", "name": ""})",
          R"({"composite": "1DAxis", "name": "", "sideways": "<Keyboard>/a"})"}) {
        SCOPED_TRACE(action);
        EXPECT_THAT([&] { Define(fmt::format("\"Broken\": {}", action)); },
                    ThrowsMessage<ContentError>(HasSubstr("Broken")));
    }
}

TEST_F(ActionSetTest, TheSchemeIsThatOfTheDeviceThatThePlayerReachedForLast) {
    const ActionSet set(
        "Test", R"({"maps": {}, "controlSchemes": {"Pad": {"<Gamepad>": "Required", "<VirtualMouse>": "Optional"},
                                                                   "Desk": {"<Keyboard>": "Optional", "<Mouse>": "Required"}}})");
    auto* const watcher = Make(R"({"SchemeWatcher": {"startScheme": "Desk"}})")->GetComponent<SchemeWatcher>();
    watcher->Watch(set.Schemes());
    std::vector<std::string> changes;
    watcher->OnChanged.Subscribe(this, [&] { changes.push_back(watcher->CurrentScheme()); });

    _player.Press(EKey::A);
    // The keyboard belongs to the scheme already in force, and a stick this close to its centre
    // doesn't count as use.
    _player.SetLeftStick({0.1f, 0});
    EXPECT_THAT(changes, IsEmpty());

    _player.SetLeftStick({1, 0});
    // A pointer moved by code is not the player's doing, and touch and pen appear in neither
    // scheme, so the pad stays.
    Devices::WarpMouse({300, 300});
    _player.Tap({5, 5});
    _player.PenTap({5, 5});
    EXPECT_THAT(changes, ElementsAre("Pad"));

    _player.MoveTo({5, 5});
    // The stick only eases back from 1 to 0.5, which is no new reach for the pad, so Desk remains.
    _player.SetLeftStick({0.5f, 0});
    EXPECT_THAT(changes, ElementsAre("Pad", "Desk"));
}

}  // namespace
}  // namespace velmora
