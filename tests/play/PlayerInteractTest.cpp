/*
 * Plays short sessions in test play and checks what a press on the map reaches. Most tests build a
 * Stack of two barrels that count their clicks, press on the point they share by mouse, finger or
 * pen, and compare the counts with FRONT, BACK or NEITHER. The chest tests read the container's
 * state or the cursor's look instead. Reading the counts also empties them, so each expectation
 * covers just the presses since the last one.
 */
#include "characters/containers/ContainerSub.h"
#include "engine/gui/graphics/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "harness/Maps.h"
#include "input/pointer/CursorManager.h"
#include "map/entities/Entity.h"
#include "map/entities/TagSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/Shift.h"
#include "ui/UIAssistant.h"

namespace velmora {
namespace {

/// Counts the clicks that reach its object.
class ClickCounter final : public Component, public IListenToClick {
public:
    void OnClick() override { ++clicks; }
    bool IsVisiblyInteractable(bool) const override { return isWanted; }
    // Returns the count and sets it back to zero in one step, so that clicks already judged do not
    // leak into the next expectation.
    int Take() { return std::exchange(clicks, 0); }

    int clicks = 0;
    /// As an objective that has not been found.
    bool isWanted = false;
};

/// Two things on one spot, in test play.
struct Stack {
    // The barrel placed at height 0.1 lies behind the one at height 0. The counters are added in
    // the editor, before the switch to test play, and the screen point is worked out after it, for
    // the view in which the presses are made.
    explicit Stack(Journey& game) {
        OpenEditor(game);
        const Ref<Entity> first = Place(game, "barrel", {2, 0.1f});
        const Ref<Entity> second = Place(game, "barrel", {2, 0});
        back = first->Object().AddComponent<ClickCounter>();
        front = second->Object().AddComponent<ClickCounter>();
        SwitchTo(game, EGameState::ArchitectPlaymode);
        point = ScreenPointOn(first);
    }

    // Empties both counters, the front one first, which is the order used by the three constants
    // below.
    std::pair<int, int> TakeClicks() const { return {front->Take(), back->Take()}; }

    Ref<ClickCounter> front;
    Ref<ClickCounter> back;
    Vec2 point;
};

constexpr std::pair FRONT{1, 0};
constexpr std::pair BACK{0, 1};
constexpr std::pair NEITHER{0, 0};

TEST(PlayerInteract, ClicksTheFrontThingUnlessItYieldsOrAnObjectiveIsBehindIt) {
    Play([](Journey& game) {
        const Stack stack(game);
        // Mouse, finger and pen are checked one after another with the counts emptied in between,
        // so a device that clicks twice, or not at all, fails on its own line.
        const auto expectEveryDeviceToReach = [&](std::pair<int, int> expected) {
            game.player.Click(stack.point);
            EXPECT_EQ(stack.TakeClicks(), expected);
            game.player.Tap(stack.point);
            EXPECT_EQ(stack.TakeClicks(), expected);
            game.player.PenTap(stack.point);
            EXPECT_EQ(stack.TakeClicks(), expected);
        };
        expectEveryDeviceToReach(FRONT);
        // Standing in for an unfound objective, the back barrel now wins over the front one. The
        // flag is taken back afterwards, so that the next case rests on the tag alone.
        stack.back->isWanted = true;
        expectEveryDeviceToReach(BACK);
        stack.back->isWanted = false;
        // With this tag the front barrel gives way, and the click goes to the back one although
        // that is not wanted.
        stack.front->GetComponent<TagSub>()->Tags.emplace_back("Doors");
        expectEveryDeviceToReach(BACK);
        // An image on the interface's canvas now lies over the point, and neither barrel may hear
        // the press.
        game.Make(R"({"Rect": {}, "Image": {}})", UIAssistant::CanvasObject());
        expectEveryDeviceToReach(NEITHER);
    });
}

TEST(PlayerInteract, BareGroundAnswersWithItsEffectWhereTheInterfaceDidNotTakeThePress) {
    Play([](Journey& game) {
        const Stack stack(game);
        const Vec2 ground{-3, -2};
        // Over the interface the press carries no point on the map, and so no effect may play anywhere.
        const auto effectsWithin = [](Vec2 centre, float reach) {
            // Counts the living effects nearer to the centre than the given reach, measured on the
            // map's plane without depth.
            return std::ranges::count_if(Scene::FindComponents<ParticleSystem>(), [&](const ParticleSystem* effect) {
                return effect->IsAlive() && glm::distance(Vec2(effect->Object().Position()), centre) < reach;
            });
        };
        const auto expectEveryDeviceToRaise = [&](bool raises) {
            for (const auto& press : std::initializer_list<std::function<void(Vec2)>>{
                     [&](Vec2 point) { game.player.Click(point); }, [&](Vec2 point) { game.player.Tap(point); },
                     [&](Vec2 point) { game.player.PenTap(point); }}) {
                // Effects of the previous press must have died out first, or they would be counted
                // for this one.
                game.StepUntil([&] { return effectsWithin({}, 1000) == 0; }, 10);
                press(Camera::Main()->WorldToScreen(ground));
                game.Step(2);
                // The first check wants an effect within 1 of the pressed ground. The second looks
                // within 1000 of the origin, so when none is expected it also catches one that
                // plays in the wrong place.
                EXPECT_EQ(effectsWithin(ground, 1) > 0, raises);
                EXPECT_EQ(effectsWithin({}, 1000) > 0, raises);
            }
            // The ground at (-3, -2) is well away from the barrels at x = 2, so none of the three
            // presses may count as a click on them.
            EXPECT_EQ(stack.TakeClicks(), NEITHER);
        };
        expectEveryDeviceToRaise(true);
        game.Make(R"({"Rect": {}, "Image": {}})", UIAssistant::CanvasObject());
        expectEveryDeviceToRaise(false);
    });
}

TEST(PlayerInteract, TheGamepadsCursorClicksWhatIsUnderItAndBringsItsOwnPrompt) {
    Play([](Journey& game) {
        const Stack stack(game);
        // The point is reached with the stick and pressed with a gamepad button, so no mouse event
        // takes part in this click.
        game.player.PointWithStick(stack.point);
        game.player.Press(EGamepadButton::South);
        EXPECT_EQ(stack.TakeClicks(), FRONT);
        EXPECT_TRUE(Scene::Find("Play UI/Gamepad Prompt")->IsActive());
        EXPECT_THAT(Scene::Find("Play UI/Gamepad Prompt")->GetComponent<Text>()->Value(),
                    testing::HasSubstr("<sprite"));
        game.StepSeconds(0.3f);
        game.Screenshot("gamepad-cursor");
    });
}

TEST(PlayerInteract, OneTapOpensAContainerOnceAndTwoFingersOnlyZoom) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref<Entity> chest = Place(game, "chest");
        SwitchTo(game, EGameState::ArchitectPlaymode);
        const auto state = [&] { return chest->GetComponent<ContainerSub>()->GetFirstChildState(); };
        game.player.MoveTo(ScreenPointOn(chest));
        EXPECT_EQ(CursorManager::Instance()->CursorMode(), EDynamicCursorMode::CursorContainer);
        // The chest has to start closed, or the tap below could not show that it opens.
        ASSERT_EQ(state(), EContainerState::Closed);
        game.player.Tap(ScreenPointOn(chest));
        game.StepSeconds(1);
        // A tap that counted twice would have closed the chest again by now.
        EXPECT_EQ(state(), EContainerState::Open);

        const float size = Camera::Main()->Size();
        game.player.Pinch(ScreenPointOn(chest), 20, 10);
        game.StepSeconds(1);
        EXPECT_GT(Camera::Main()->Size(), size);
        EXPECT_EQ(state(), EContainerState::Open);

        // The pinch has changed the camera's size, so the chest's place on the screen is worked
        // out anew.
        const Vec2 point = ScreenPointOn(chest);
        // Both fingers land in one frame, 40 pixels apart, and lift in one frame. If either
        // counted as a tap, the open chest would close.
        game.player.WithinOneFrame([&] {
            game.player.FingerDown(point, 0);
            game.player.FingerDown(point + Vec2(40, 0), 1);
        });
        game.player.WithinOneFrame([&] {
            game.player.FingerUp(point, 0);
            game.player.FingerUp(point + Vec2(40, 0), 1);
        });
        game.StepSeconds(1);
        EXPECT_EQ(state(), EContainerState::Open);
        // A pen held for twice the long-press time is no tap, so the chest stays open.
        game.player.PenTap(point, Player::LONG_PRESS_SECONDS * 2);
        game.StepSeconds(1);
        EXPECT_EQ(state(), EContainerState::Open);
        // A short pen tap does change the chest, which shows that the checks before it could have
        // noticed an unwanted tap.
        game.player.PenTap(point);
        game.StepSeconds(1);
        EXPECT_NE(state(), EContainerState::Open);
    });
}

TEST(PointerLook, ComesBackToWhatIsUnderThePointerWhenTheMapIsLetGo) {
    Play([](Journey& game) {
        OpenEditor(game);
        const Ref<Entity> chest = Place(game, "chest");
        SwitchTo(game, EGameState::ArchitectPlaymode);
        const auto look = [] { return CursorManager::Instance()->CursorMode(); };
        const Vec2 point = ScreenPointOn(chest);
        game.player.MoveTo(point);
        ASSERT_EQ(look(), EDynamicCursorMode::CursorContainer);

        game.player.MouseDown(EMouseButton::Right);
        game.player.MoveTo(point + Vec2(80, 0));
        game.StepSeconds(0.5f);
        EXPECT_EQ(look(), EDynamicCursorMode::CursorGrab);
        game.player.MouseUp(EMouseButton::Right);
        // The pointer is not moved back after the drag. The chest's look is expected at the new
        // place, 80 pixels to the right, as when the map has followed the pointer.
        game.Step(2);
        EXPECT_EQ(look(), EDynamicCursorMode::CursorContainer);
    });
}

TEST(PlayerInteract, NothingIsClickedWhileTheMapShifts) {
    Play([](Journey& game) {
        const Stack stack(game);
        Shift::AddShiftMode(EShiftType::Night);
        Shift::ShiftToNext(1, 1);
        // Clicks at three moments, half a second apart, so that more than the start of the shift
        // is covered.
        for (int moment = 0; moment < 3; ++moment) {
            game.StepSeconds(0.5f);
            game.player.Click(stack.point);
            EXPECT_EQ(stack.TakeClicks(), NEITHER);
        }
        // The same click counts once the shift is over, so the silence before came from the shift
        // and not from a point that missed.
        game.StepUntil([] { return !Shift::IsShifting(); });
        game.player.Click(stack.point);
        EXPECT_EQ(stack.TakeClicks(), FRONT);
    });
}

}  // namespace

}  // namespace velmora
