/*
 * Checks that a Tween runs its steps one after another on a scene object, and when its completion
 * action is run or dropped. The tests step the clock at 60 steps a second and compare with the
 * easing, which has covered three quarters of the way at half time.
 */
#include "engine/animation/Tween.h"
#include "engine/gui/layout/Rect.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class TweenTest : public EngineTest {
protected:
    Ref<SceneObject> object = Scene::CreateObject("Card");
    Tracked owner;
    int completions = 0;
};

TEST_F(TweenTest, StepsEaseOutInTurnFromWhereTheyFindTheObjectEvenWhileItIsInactive) {
    object->SetActive(false);
    const Tween tween = Tween(*object).ScaleTo({3, 3}, 1).MoveXTo(20, 1);
    Step(30);
    // Halfway through the first second: 1 + 2 * 0.75 = 2.5.
    EXPECT_NEAR(object->LocalScale().x, 2.5f, 0.001f);
    object->SetLocalPosition(Vec2(12, 5));
    Step(60);
    EXPECT_EQ(object->LocalScale(), Vec2(3));
    // The move begins only when the scaling is over, so it starts from the 12 set meanwhile. After
    // 90 steps it is half done: 12 + 8 * 0.75 = 18.
    EXPECT_NEAR(object->LocalPosition().x, 18, 0.001f);
    Step(31);
    EXPECT_EQ(object->LocalPosition(), Vec3(20, 5, 0));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, CompletingJumpsToTheEndAndRunsTheActionOnceWithTheTweenAlreadyOver) {
    const Tween tween = Tween(*object).ResizeTo({40, 20}, 1).SlideXTo(7, 1);
    tween.OnComplete(&owner, [&] {
        ++completions;
        EXPECT_FALSE(tween);
        // Completing again from inside the action must do nothing, or the action would call itself
        // without end.
        tween.Complete();
    });
    tween.Complete();
    EXPECT_EQ(Rect::Of(*object).SizeOffset(), Vec2(40, 20));
    EXPECT_EQ(Rect::Of(*object).AnchoredPosition(), Vec2(7, 0));
    StepSeconds(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TheActionDoesNotRunAfterAKillOrWithoutItsTargetOrOwner) {
    const auto count = [&] { ++completions; };
    SceneObject* const doomed = Scene::CreateObject("Doomed");
    const Tween killed = Tween(*object).ScaleTo({2, 2}, 1).OnComplete(&owner, count);
    const Tween orphaned = Tween(*doomed).ScaleTo({2, 2}, 1).OnComplete(&owner, count);
    // Here only the action's owner dies. The move itself goes on and reaches 4, but its action is
    // dropped.
    Tween(*object).MoveYTo(4, 1).OnComplete(doomed, count);
    Tween(*object).Pause(1).OnComplete(&owner, count).ClearOnComplete();
    killed.Kill();
    doomed->Destroy();
    Step();
    EXPECT_FALSE(orphaned);
    StepSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(object->LocalScale(), Vec2(1));
    EXPECT_EQ(object->LocalPosition().y, 4);
}

TEST_F(TweenTest, ALoopRestartsFromItsFirstValueAndAnEmptyOneDoesNotHang) {
    const Tween loop = Tween(*object).MoveYTo(8, 1).Loop();
    // A loop without steps takes no time, so restarting it until time is used up would never end.
    Tween(*object).Loop();
    Step(150);
    EXPECT_TRUE(loop);
    // After 2.5 s the third round is half done, and it started from 0 again: 8 * 0.75 = 6.
    EXPECT_NEAR(object->LocalPosition().y, 6, 0.01f);
}

TEST_F(TweenTest, TurnsTheShorterWayRound) {
    object->SetLocalRotation(350);
    Tween(*object).RotateTo(10, 1);
    Step(30);
    // The short way is 20 degrees up through 360: 350 + 20 * 0.75 = 365, which is read back as 5.
    EXPECT_NEAR(object->LocalRotation(), 5, 0.01f);
}

}  // namespace
}  // namespace velmora
