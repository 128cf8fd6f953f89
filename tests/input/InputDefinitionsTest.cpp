/*
 * Presses simulated keys, mouse buttons, fingers, a pen and gamepad controls and compares which
 * input actions performed, by name and in order. The fixture subscribes to the actions once at
 * construction, so a test only enables the maps it is about, drives the player and reads the
 * recorded names. Reading empties the record, so an expectation covers what happened since the
 * previous reading. Where a name would not show enough, the tests read phases and values from the
 * actions themselves or add listeners of their own.
 */
#include "input/InputDefinitions.h"
#include "support/EngineTest.h"
#include "support/Player.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class InputDefinitionsTest : public EngineTest, public Tracked {
protected:
    using Names = std::vector<std::string>;

    InputDefinitionsTest() {
        for (BoundAction* action : _input.Actions()) {
            action->OnPerformed.Subscribe(this, [=, this] { _heard.push_back(action->Name()); });
        }
    }

    Names Heard() { return std::exchange(_heard, {}); }

    Player _player{*this};
    InputDefinitions _input;
    Names _heard;
};

TEST_F(InputDefinitionsTest, HoldsEveryActionAndBindingAndStartsDisabled) {
    std::vector<std::pair<std::size_t, std::size_t>> counts;
    for (ActionMap& map : _input.Asset().Maps()) {
        // emplace_back returns a reference to the new pair, so the inner loop adds up bindings
        // inside the vector. The reference must not outlive the pass, because the next
        // emplace_back may move the storage.
        auto& [actions, bindings] = counts.emplace_back(map.Actions().size(), 0);
        for (const BoundAction& action : map.Actions()) bindings += action.Definition().bindings.size();
    }
    EXPECT_EQ(counts, (decltype(counts){{9, 11}, {10, 26}, {19, 31}, {20, 59}, {6, 6}, {2, 2}}));
    EXPECT_EQ(_input.KeyboardMouseScheme().devices[1].path, "<Mouse>");
    EXPECT_EQ(_input.FindAction("Architect/Close"), &_input.Architect.Close);
    BoundAction* action = nullptr;
    EXPECT_EQ(_input.FindBinding({.path = "<Gamepad>/dpad/up"}, action), 2);
    EXPECT_EQ(action, &_input.Architect.Delete);

    _player.Press(EKey::Escape);
    EXPECT_THAT(Heard(), IsEmpty());
    _input.Enable();
    _player.Press(EKey::Escape);
    EXPECT_THAT(Heard(), ElementsAre("Close", "Cancel", "Close", "Close", "FeedbackClose"));
}

TEST_F(InputDefinitionsTest, CtrlSilencesTheCameraKeysButNotTheStick) {
    _input.Camera.Enable();
    const BoundAction& move = _input.Camera.Move;
    _player.Holding({EKey::LeftCtrl}, [&] { _player.Press(EKey::S); });
    // The arrow key goes down in the same frame as a press of Ctrl and stays down. That frame
    // stays silent, and one step later the held key counts.
    _player.WithinOneFrame([&] {
        _player.Press(EKey::RightCtrl);
        _player.KeyDown(EKey::Up);
    });
    EXPECT_THAT(Heard(), IsEmpty());
    Step();
    EXPECT_EQ(move.Vector(), Vec2(0, 1));
    _player.KeyDown(EKey::D);
    EXPECT_EQ(move.Vector(), glm::normalize(Vec2(1, 1)));

    _player.KeyDown(EKey::LeftCtrl);
    EXPECT_EQ(move.Phase(), EActionPhase::Waiting);
    _player.SetRightStick({-1, 0});
    EXPECT_EQ(move.Vector(), Vec2(-1, 0));
}

TEST_F(InputDefinitionsTest, EditorShortcutsAlsoPerformThePlainBindingOfTheirKey) {
    _input.Architect.Enable();
    // The names stand in the order performed, the one with the modifier first. Z has no second
    // name: it shows that a key without a plain binding gives one action only.
    const std::tuple<EKey, EKey, Names> chords[] = {
        {EKey::LeftCtrl, EKey::Z, {"Undo"}},
        {EKey::LeftCtrl, EKey::G, {"ToggleGridSnap", "ToggleGridVisual"}},
        {EKey::LeftShift, EKey::Enter, {"Multi Select Pointer Click", "Pointer Click"}},
        {EKey::RightCtrl, EKey::Enter, {"Deselect Pointer Click", "Pointer Click"}},
    };
    for (const auto& [modifier, key, expected] : chords) {
        _player.Press(modifier, key);
        EXPECT_THAT(Heard(), ElementsAreArray(expected));
    }
}

TEST_F(InputDefinitionsTest, AModifierClickEndsAfterTheClickOrHoldOfTheSamePress) {
    ArchitectActions& editor = _input.Architect;
    editor.Enable();
    editor.PointerHold.OnCancelled.Subscribe(this, [this] { _heard.emplace_back("hold ends"); });
    editor.MultiSelectPointerClick.OnCancelled.Subscribe(this, [this] { _heard.emplace_back("modifier ends"); });

    _player.Click({100, 100}, EKey::LeftShift);
    EXPECT_THAT(Heard(), ElementsAre("Multi Select Pointer Click", "hold ends", "Pointer Click", "modifier ends"));
    _player.Holding({EKey::LeftShift}, [&] { _player.Drag({100, 100}, {300, 300}); });
    EXPECT_THAT(Heard(), ElementsAre("Multi Select Pointer Click", "Pointer Hold", "hold ends", "modifier ends"));
}

TEST_F(InputDefinitionsTest, AFingerAndThePenAreNotAMouseInPlay) {
    _input.Game.Enable();
    _player.Tap({100, 100});
    _player.Swipe({100, 100}, {400, 100});
    _player.PenTap({100, 100});
    EXPECT_THAT(Heard(), ElementsAre("TapInteract", "PenInteract"));
}

TEST_F(InputDefinitionsTest, TheTriggersZoomAndTheStickScrollsUntilTheyAreLetGo) {
    _input.Enable();
    _player.SetTriggers(1, 0);
    _player.SetRightStick({0, 1});
    EXPECT_EQ(_input.Camera.ControllerZoom.Amount(), -1);
    EXPECT_EQ(_input.UI.ControllerScroll.Amount(), 1);

    // The trigger and the stick are still pushed when the gamepad goes and no release follows, so
    // the loss of the device has to end both actions.
    _player.UnplugGamepad();
    EXPECT_EQ(_input.Camera.ControllerZoom.Phase(), EActionPhase::Waiting);
    EXPECT_EQ(_input.UI.ControllerScroll.Phase(), EActionPhase::Waiting);
}

TEST_F(InputDefinitionsTest, RegisteredCallbacksHearEachPhaseOnceUntilTheyAreReplacedOrRemoved) {
    struct Listener final : Tracked, IFeedbackActions {
        void OnFeedbackClose(const BoundAction&) override {}
        void OnFeedbackOpenAndClose(const BoundAction& action) override { phases.push_back(action.Phase()); }
        std::vector<EActionPhase> phases;
    } first, second;
    _input.Feedback.Enable();
    // The first listener is added twice and then a null, yet it must hear each phase once. The
    // array type is spelled out because a braced list of pointers and nullptr has no element type
    // to deduce.
    for (Listener* listener : std::array<Listener*, 3>{&first, &first, nullptr}) _input.Feedback.AddCallbacks(listener);
    _player.Press(EKey::F11);
    _input.Feedback.SetCallbacks(&second);
    _player.KeyDown(EKey::F11);
    // Removed while the key is down, so the second listener misses the Cancelled that the release
    // would bring.
    _input.Feedback.RemoveCallbacks(&second);
    _player.KeyUp(EKey::F11);

    EXPECT_THAT(first.phases, ElementsAre(EActionPhase::Started, EActionPhase::Performed, EActionPhase::Cancelled));
    EXPECT_THAT(second.phases, ElementsAre(EActionPhase::Started, EActionPhase::Performed));
}

}  // namespace
}  // namespace velmora
