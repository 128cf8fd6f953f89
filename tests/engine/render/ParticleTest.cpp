/*
 * Checks the life of particle systems by stepping time and then asking for counts or looking at a
 * drawn pixel. Expected numbers follow from rate, lifetime and speed, so a changed setting in the
 * JSON needs its checks worked out again.
 */
#include "engine/render/RenderTest.h"
#include "engine/render/particles/ParticleSystem.h"

namespace velmora {
namespace {

class Particles : public RenderTest {
protected:
    ParticleSystem& MakeSystem(std::string_view json) { return *Make(json)->GetComponent<ParticleSystem>(); }
};

TEST_F(Particles, StayAliveAfterEmittingUntilTheLastChildsParticleHasGone) {
    ParticleSystem& system = MakeSystem(R"({
        "ParticleSystem": {"looping": false, "duration": 0.5, "burst": 7, "playOnEnable": false},
        "children": [{"ParticleSystem": {"looping": false, "duration": 0, "burst": 1, "lifetime": 2, "playOnEnable": false}}]})");
    EXPECT_FALSE(system.IsAlive());
    // Starts the child too, which does not play by itself. Its particle lives 2 seconds: at 1.6 it
    // alone keeps the parent alive, and at 2.1 it has gone.
    system.Play();
    StepSeconds(0.6f);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_EQ(system.ParticleCount(), 7);
    StepSeconds(1);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsAlive());
    StepSeconds(0.5f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, PrewarmToTheirSteadyNumberAndLingerWhenStoppedUntilCleared) {
    ParticleSystem& system = MakeSystem(R"({"ParticleSystem": {"rate": 20, "lifetime": 3, "prewarm": true}})");
    Step();
    // 20 a second that live for 3 seconds make 60, already there after one step.
    EXPECT_NEAR(system.ParticleCount(), 60, 1);
    system.limit = 30;
    // Longer than a lifetime, so the particles above the new limit have died out.
    StepSeconds(4);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    system.Stop();
    Step();
    EXPECT_TRUE(system.IsAlive());
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, FlyMirroredWhenFlippedAndStayBehindWhenTheyTrail) {
    ParticleSystem& system = MakeSystem(R"({"ParticleSystem": {"looping": false, "burst": 1, "lifetime": 9, "size": 0.5,
        "speed": 3, "direction": 0, "trails": true, "colours": ["#ff0000"]}})");
    system.SetFlipped(true);
    StepSeconds(1);
    // The particle flew 3 units to the left in its second. Moving the system must not carry it
    // along, or it would be near x = 27.
    system.Object().SetPosition(Vec2(30, 0));
    Step();
    EXPECT_EQ(DrawnAt({-3, 0}), RED);
}

TEST_F(Particles, AreDrawnInTheInterfaceWhileTheGameIsPaused) {
    // Stops game time, so the graphic has to move by real time: 0.31 seconds at 1080 take it about
    // 335 units up.
    Time::SetScale(0);
    Make(
        R"({"Canvas": {}, "children": [{"ParticleGraphic": {"burst": 1, "size": 60, "speed": 1080, "colours": ["#00ff00"]}}]})");
    StepSeconds(0.31f);
    EXPECT_EQ(DrawnAt({0, 3}), GREEN);
}

}  // namespace

}  // namespace velmora
