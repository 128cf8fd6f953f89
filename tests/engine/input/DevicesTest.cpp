/*
 * Feeds the engine simulated player actions and raw SDL events and checks what Devices makes of
 * them: the events listed for a frame, and the pointer, key, touch and gamepad state. Outside
 * `WithinOneFrame` a player action gets a frame of its own, so the list then shows just the latest
 * one, and a `Step` without input empties it.
 */
#include <SDL.h>

#include "engine/input/Devices.h"
#include "engine/platform/Display.h"
#include "support/EngineTest.h"
#include "support/Player.h"

namespace velmora {
namespace {

using enum EDeviceEvent;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class DevicesTest : public EngineTest, public Tracked {
protected:
    static std::vector<EDeviceEvent> Kinds() {
        std::vector<EDeviceEvent> kinds;
        for (const DeviceEvent& event : Devices::Events()) kinds.push_back(event.kind);
        return kinds;
    }

    Player _player{*this};
};

TEST_F(DevicesTest, ListsAClickAndAChordWithinOneFrameInOrder) {
    _player.WithinOneFrame([&] {
        _player.Click({100, 200});
        _player.Press(EKey::RightCtrl, EKey::Z);
    });
    // The click gives entries 0 to 2 and the chord 3 to 6, so entry 1 is the button going down and
    // entry 4 the second key, by which time ctrl already counts as held.
    EXPECT_THAT(Kinds(), ElementsAre(PointerMove, PointerDown, PointerUp, KeyDown, KeyDown, KeyUp, KeyUp));
    EXPECT_EQ(Devices::Events()[1].position, Vec2(100, 200));
    EXPECT_TRUE(Devices::Events()[4].modifiers.ctrl);
    EXPECT_FALSE(Devices::Mouse().IsDown());
    EXPECT_TRUE(Devices::Keyboard().IsCtrlInUse());

    Step();
    EXPECT_THAT(Kinds(), IsEmpty());
    EXPECT_FALSE(Devices::Keyboard().IsCtrlInUse());
}

TEST_F(DevicesTest, PositionsCountFromTheLowerLeftOfTheWindowAsItIsNow) {
    Display::SetResolution({800, 600}, EWindowMode::Windowed);
    Step();
    // SDL counts the mouse in pixels from the top and the finger as a fraction of the window. With
    // 800 by 600, y 20 becomes 600 - 20 = 580, and (0.5, 0.25) becomes 0.5 * 800 = 400 and 0.75 *
    // 600 = 450.
    SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}};
    SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}};
    SDL_PushEvent(&motion);
    SDL_PushEvent(&finger);
    Step();
    EXPECT_EQ(Devices::Mouse().Position(), Vec2(10, 580));
    EXPECT_EQ(Devices::Fingers().Position(), Vec2(400, 450));
}

TEST_F(DevicesTest, PassesOnTypedTextAndRepeats) {
    _player.WithinOneFrame([&] {
        _player.Type("ß");
        _player.Holding({EKey::Backspace}, [&] { _player.KeyRepeat(EKey::Backspace); });
    });
    EXPECT_THAT(Kinds(), ElementsAre(EDeviceEvent::Text, KeyDown, KeyRepeat, KeyUp));
    EXPECT_EQ(Devices::Events().front().text, "ß");
}

TEST_F(DevicesTest, LosingTheFocusReleasesEverythingWithoutAClick) {
    _player.MouseDown(EMouseButton::Right);
    _player.KeyDown(EKey::W);
    _player.FingerDown({10, 10});
    _player.PenDown({20, 20});
    _player.ButtonDown(EGamepadButton::South);
    _player.SwitchToAnotherWindow();
    // Mouse, finger and pen each end in a cancel, not in an up that would complete a click; the
    // key and the gamepad button get their normal up.
    EXPECT_THAT(Kinds(), ElementsAre(PointerCancel, PointerCancel, PointerCancel, KeyUp, GamepadUp));
    EXPECT_FALSE(Devices::Keyboard().IsDown(EKey::W));

    // The press was already cancelled, so its late release adds no event.
    _player.MouseUp(EMouseButton::Right);
    EXPECT_THAT(Kinds(), IsEmpty());
}

TEST_F(DevicesTest, ClosingTheWindowEndsTheProgram) {
    _player.CloseWindow();
    EXPECT_TRUE(Engine::Get().IsQuitting());
}

TEST_F(DevicesTest, ATouchStaysListedForTheFrameInWhichItEnds) {
    _player.Tap({320, 180});
    ASSERT_THAT(Devices::Fingers().Touches(), ElementsAre(Field(&Touch::phase, ETouchPhase::Ended)));
    EXPECT_TRUE(Devices::Fingers().Touches()[0].isTap);
    EXPECT_EQ(Devices::Fingers().Position(), Vec2(320, 180));
    Step();
    EXPECT_THAT(Devices::Fingers().Touches(), IsEmpty());
}

TEST_F(DevicesTest, ALongTouchASwipeAndTheLastOfTwoFingersAreNoTaps) {
    const auto noTap = ElementsAre(Field(&Touch::isTap, false));
    // Start and end are the same, so the duration alone rules out a tap; the next swipe is brief
    // but covers 100 units.
    _player.Swipe({300, 300}, {300, 300}, 0.3f);
    EXPECT_THAT(Devices::Fingers().Touches(), noTap);
    _player.Swipe({300, 300}, {400, 300}, 0.05f);
    EXPECT_THAT(Devices::Fingers().Touches(), noTap);

    _player.FingerDown({300, 300}, 0);
    _player.FingerDown({400, 300}, 1);
    _player.FingerUp({400, 300}, 1);
    _player.FingerUp({300, 300}, 0);
    // Finger 1 ended in an earlier frame, so finger 0 is the one touch listed, and it is no tap
    // though it stayed in place.
    EXPECT_THAT(Devices::Fingers().Touches(), noTap);
}

TEST_F(DevicesTest, AGamepadComesAndGoesAtAnyTime) {
    EXPECT_FALSE(Devices::HasGamepad());
    // So small a deflection announces the gamepad but still reads as a stick at rest.
    _player.SetLeftStick({0.1f, 0});
    EXPECT_TRUE(Devices::HasGamepad());
    EXPECT_EQ(Devices::Gamepad(), GamepadState());

    _player.SetLeftStick({0, 1});
    _player.SetTriggers(0, 1);
    _player.ButtonDown(EGamepadButton::Left);
    EXPECT_EQ(Devices::Gamepad().leftStick, Vec2(0, 1));
    EXPECT_EQ(Devices::Gamepad().rightTrigger, 1);
    EXPECT_EQ(Devices::Gamepad().Dpad(), Vec2(-1, 0));

    _player.UnplugGamepad();
    EXPECT_FALSE(Devices::HasGamepad());
    EXPECT_EQ(Devices::Gamepad(), GamepadState());
}

TEST_F(DevicesTest, TheSoftwareMouseIsHeardOnlyWhileInUseAndWithinTheSameFrame) {
    Devices::OnUpdated().Subscribe(this, [] {
        Devices::MoveSoftwareMouse(Devices::SoftwareMouse().Position() + Vec2(5, 0));
        Devices::SetSoftwareMouseButton(true);
    });
    Step();
    EXPECT_THAT(Kinds(), IsEmpty());

    Devices::SetSoftwareMouseInUse(true);
    Step();
    // The callback has now run twice, and 2 * 5 = 10: the move made before the switch counted,
    // though it listed no event.
    EXPECT_THAT(Kinds(), ElementsAre(PointerMove, PointerMove, PointerDown));
    EXPECT_EQ(Devices::Mouse().Position(), Vec2(10, 0));

    // The button is still held at this point, so its press ends in a cancel.
    Devices::SetSoftwareMouseInUse(false);
    Step();
    EXPECT_THAT(Kinds(), ElementsAre(PointerCancel, PointerMove));
}

TEST_F(DevicesTest, TheRealPointerCanTakeOverWhereTheSoftwareMouseWas) {
    Devices::SetSoftwareMouseInUse(true);
    Devices::MoveSoftwareMouse({600, 400});
    int uses = 0;
    // The software mouse's place is read and given to the real pointer before the switch off, so
    // the pointer ends at (600, 400) and not at the (3, 3) that set this off.
    Devices::OnUsed().Subscribe(this, [&] {
        ++uses;
        Devices::WarpMouse(Devices::SoftwareMouse().Position());
        Devices::SetSoftwareMouseInUse(false);
    });
    _player.MoveTo({3, 3});
    EXPECT_EQ(Devices::Mouse().Position(), Vec2(600, 400));
    // As the system reports the warp.
    _player.MoveTo({600, 400});
    EXPECT_EQ(uses, 1);
}

}  // namespace
}  // namespace velmora
