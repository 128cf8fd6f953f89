/*
 * Checks how an Animator picks clips from a graph of states and applies them to a figure or to
 * plain scene objects. The Character tests share a figure whose placeholder clips SetUp replaces
 * with clips of the human rig; they change parameters or overrides, step the clock, then read the
 * state, the clip or the bone poses. The AnimatedObject tests build their own object and read its
 * transform instead.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/FigureRenderer.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class Character : public EngineTest {
protected:
    void SetUp() override {
        SceneObject* object = Make(R"({
            "FigureRenderer": {"rig": "skeletons/human", "skins": ["FV/bodies/gent"]},
            "Animator": {"graph": "skeletons/character-graph", "overrides": {
                "Placeholder_Idle": "skeletons/human#idle-01", "Placeholder_Walk": "skeletons/human#walk",
                "Placeholder_Hold": "skeletons/human#hold", "Placeholder_OneShot": "skeletons/human#active-01"}}})");
        _animator = object->GetComponent<Animator>();
        _renderer = object->GetComponent<FigureRenderer>();
        Step(2);
    }

    // Poses are indexed by the rig's bone number, so the name is looked up first, and an unknown
    // bone throws through value(). The pose is returned as a copy, so a later step cannot change
    // it.
    Pose PoseOf(std::string_view bone) const {
        return _renderer->Figure().Poses()[_renderer->OwnRig()->FindBone(bone).value()];
    }

    Ref<Animator> _animator;
    Ref<FigureRenderer> _renderer;
};

TEST_F(Character, FollowsItsBoolsAndHoldingComesFirst) {
    // The rows run in order on one animator, so each also tests the way out of the row before:
    // holding is entered once from walking and once from idling, and each time it gives way to the
    // clip that the bools then ask for.
    const struct {
        bool isWalking;
        bool isHeld;
        const char* clip;
    } cases[] = {{true, false, "walk"},     {true, true, "hold"},  {true, false, "walk"},
                 {false, false, "idle-01"}, {false, true, "hold"}, {false, false, "idle-01"}};
    for (const auto& [isWalking, isHeld, clip] : cases) {
        _animator->SetBool("IsWalking", isWalking);
        _animator->SetBool("Hold", isHeld);
        Step(10);
        EXPECT_EQ(_animator->CurrentClip()->AssetName(), clip);
        EXPECT_GT(_animator->ClipTime(), 0);
    }
}

TEST_F(Character, PlaysAOneShotOnceOrUntilItsLoopIsEnded) {
    _animator->SetTrigger("OneShot");
    // The state still lasts at 1.5 s and is over by 1.7 s, so one round takes about 1.6 s.
    StepSeconds(1.5f);
    EXPECT_EQ(_animator->StateName(), "OneShot");
    StepSeconds(0.2f);
    EXPECT_EQ(_animator->StateName(), "Idle");

    _animator->SetTrigger("OneShot");
    _animator->SetBool("LoopOneShot", true);
    // Rounds of about 1.6 s end near 1.6, 3.2 and 4.8 s. The loop is switched off at 4 s, inside
    // the third round, so the state must still hold at 4.6 s and be gone at 5 s.
    StepSeconds(4);
    _animator->SetBool("LoopOneShot", false);
    StepSeconds(0.6f);
    EXPECT_EQ(_animator->StateName(), "OneShot") << "the round that has begun is finished";
    StepSeconds(0.4f);
    EXPECT_EQ(_animator->StateName(), "Idle");
}

TEST_F(Character, KeepsATriggerUntilItCanBeUsed) {
    _animator->SetBool("IsWalking", true);
    _animator->SetTrigger("OneShot");
    // Walking wins although the trigger was set before the first step, and the trigger must
    // outlast these three seconds to be used in the single step after walking ends.
    StepSeconds(3);
    EXPECT_EQ(_animator->StateName(), "Walk");
    _animator->SetBool("IsWalking", false);
    Step();
    EXPECT_EQ(_animator->StateName(), "OneShot");
}

TEST_F(Character, FadesWithoutAJumpEvenWhenInterrupted) {
    float height = PoseOf("hips").move.y;
    for (int frame = 0; frame < 40; ++frame) {
        // Hold is on for frames 0 to 3, off for 4 and 5, and on again from 6, so one fade is
        // broken off and then its reverse is too. The height is renewed each frame, which makes
        // 0.06 the limit for one step and not for the whole rise.
        _animator->SetBool("Hold", frame != 4 && frame != 5);
        Step();
        EXPECT_NEAR(PoseOf("hips").move.y, height, 0.06f) << frame;
        height = PoseOf("hips").move.y;
    }
    EXPECT_GE(height, 0.19f);
}

TEST_F(Character, IsPosedOnRequestWhileItsClockRunsOn) {
    _renderer->SetPosedOnRequest(true);
    _renderer->Figure().SetSlotColour("FV-Head-1", Colour::BLACK);
    _animator->SetBool("Hold", true);
    StepSeconds(0.5f);
    // The steps have moved the animator's clock on but left the bones alone. UpdatePose then shows
    // the hold as it is after half a second, and must not reset the slot's colour on the way.
    EXPECT_EQ(PoseOf("hips").move.y, 0);
    _renderer->UpdatePose();
    EXPECT_GE(PoseOf("hips").move.y, 0.2f);
    EXPECT_EQ(_renderer->Figure().SlotColour("FV-Head-1"), Colour::BLACK);
}

TEST_F(Character, OverridesOnlyItsOwnClipsAndRestsUnderAnotherRigs) {
    const auto* other = Make(R"({"Animator": {"graph": "skeletons/character-graph"}})")->GetComponent<Animator>();
    _animator->Override("Placeholder_Idle", Assets::Require<MotionClip>("skeletons/animal#hold"));
    StepSeconds(0.5f);
    // The second animator has no overrides, so it reports the placeholder clip itself, whatever
    // the first one is given.
    EXPECT_EQ(other->CurrentClip()->AssetName(), "Placeholder_Idle");
    // The clip belongs to the animal rig, so the human figure takes nothing from it and each bone
    // stays at rest.
    EXPECT_THAT(_renderer->Figure().Poses(), testing::Each(Pose{}));

    // A null clip removes the override, which leaves both animators with the same placeholder.
    _animator->Override("Placeholder_Idle", nullptr);
    EXPECT_EQ(_animator->CurrentClip(), other->CurrentClip());
}

using AnimatedObject = EngineTest;

TEST_F(AnimatedObject, ReturnsExactlyToItsPlaceHoweverOftenItIsPoked) {
    SceneObject* object =
        Make(R"({"position": [1.3, 2.7], "scale": [-1, 1], "Animator": {"graph": "skeletons/interact/hop"}})");
    for (int poke = 0; poke < 5; ++poke) {
        object->GetComponent<Animator>()->SetTrigger("Interact");
        StepSeconds(0.25f);
        EXPECT_GT(object->Position().y, 3);
    }
    StepSeconds(1);
    // The comparison is exact: restarting the hop midway five times must not leave even a rounding
    // error in the position, and the mirrored scale must survive.
    EXPECT_EQ(object->Position(), Vec3(1.3f, 2.7f, 0));
    EXPECT_EQ(object->LocalScale(), Vec2(-1, 1));
}

TEST_F(AnimatedObject, KeepsWhatOthersDoToItAndIsPutBackWhenItsGraphGoes) {
    // The clip also moves a child that does not exist, which must not stop the Lid from being
    // animated. Its turn is added to the child's own rotation: 5 + 40 = 45.
    SceneObject* object = Make(R"({"children": [{"name": "Lid", "rotation": 5}], "Animator": {"graph": {
        "states": {"Open": {"clip": {"length": 1, "moves": {"Lid": {"turn": 40, "y": [0, 1]}, "Absent": {"x": 1}}}}}}}})");
    SceneObject* lid = object->Find("Lid");
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(lid->LocalRotation(), 45);
    // Moves the lid while the clip is driving its y. When the graph goes, only the clip's share is
    // taken back, so the 3 along x stays and y returns to 0.
    lid->SetLocalPosition(Vec2(lid->LocalPosition()) + Vec2(3, 0));
    Step(3);
    object->GetComponent<Animator>()->SetGraph(nullptr);
    Step();
    EXPECT_FLOAT_EQ(lid->LocalRotation(), 5);
    EXPECT_NEAR(glm::distance(lid->LocalPosition(), Vec3(3, 0, 0)), 0, 1e-5f);
}

}  // namespace
}  // namespace velmora
