/*
 * Pins down the life of scene objects: the order of their callbacks, when destruction takes
 * effect, what handles find afterwards, how scenes replace each other and who hears of a move.
 * Small components write each callback into one shared trace, which the tests read and empty in
 * one go, so each comparison covers just what happened since the last reading. Destruction is
 * first marked and carried out at the end of the frame, so many tests step once before they look
 * at the result. Several repeat an action to cover what the engine has learnt from the first time.
 */
#include <array>
#include <utility>

#include "engine/scene/Routines.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

// Shared by all components and tests in this file, so it has to be emptied before a test relies on
// it.
std::string trace;

/// Writes each of its callbacks into the trace.
class Witness final : public Component {
public:
    Event<> OnPoked;

private:
    void Note(std::string_view callback) const { trace += fmt::format("{}:{} ", callback, Object().Name()); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnChildrenChanged() override { Note("children"); }
};

/// Writes each move of its object into the trace.
class MoveWitness final : public Component {
    void OnTransformChanged() override { trace += fmt::format("moved:{} ", Object().Name()); }
};

/// Writes each move of its object into the trace, and adds another listener to its object at the move after it is
/// asked to.
class GrowingWitness final : public Component {
public:
    bool grow = false;

private:
    void OnTransformChanged() override {
        trace += fmt::format("grown:{} ", Object().Name());
        // The flag is cleared before the listener is added, so only one is ever added for each
        // request.
        if (std::exchange(grow, false)) Object().AddComponent<MoveWitness>();
    }
};

/// Overrides no callback, and so hears of no move once its class has been sent one.
class Still final : public Component {};

/// Takes a living object below its own as it is destroyed.
class Adopter final : public Component {
public:
    Ref<SceneObject> adopted;

private:
    void OnDestroy() override {
        // Runs while its own object is being destroyed, which puts the adopted one under a parent
        // that is on its way out.
        if (adopted) adopted->SetParent(&Object());
    }
};

/// Notes, in its last callback, what it sees of the things that are destroyed with it.
class Prober final : public Component {
public:
    Ref<SceneObject> later;
    Ref<SceneObject> stripped;

private:
    void OnDestroy() override {
        // Follows both handles without asking first: what is only marked must still be reachable
        // here.
        trace += fmt::format("later:{} stripped:{} ", later->IsDestroyed(),
                             stripped->GetComponent<MoveWitness>() != nullptr);
    }
};

/// An interface that each class of chime holds at another place, behind padding of its own size.
class IRings {
public:
    virtual ~IRings() = default;
    virtual int Pitch() const = 0;
};

template <int SIZE>
struct Padding {
    virtual ~Padding() = default;
    std::array<char, SIZE> bytes{};
};

template <int PITCH>
class Chime final : public Component, public Padding<8 * PITCH>, public IRings {
public:
    int Pitch() const override { return PITCH; }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // Registered so that they can be named in the JSON of the tests. Chimes are only ever
        // added in code.
        TypeRegistry::Get().Add<Witness, MoveWitness, GrowingWitness, Still, Adopter, Prober>();
        trace.clear();
    }

    // Returns what was written and leaves the trace empty, so calling it without using the result
    // discards what came before.
    static std::string Heard() { return std::exchange(trace, ""); }
};

TEST_F(SceneTest, CreatesParentsFirstAndAnInactiveObjectOnlyAtItsFirstActivation) {
    SceneObject* root = Make(R"({"name": "A", "Witness": {}, "children": [
        {"name": "B", "Witness": {}, "active": false}, {"name": "C", "Witness": {"enabled": false}}]})");
    // C is created but not enabled, as its component is disabled. B is inactive and hears nothing
    // yet.
    EXPECT_EQ(Heard(), "create:A create:C enable:A ");
    Step();
    EXPECT_EQ(Heard(), "start:A frame:A ");

    root->Find("B")->SetActive(true);
    root->SetActive(false);
    Step();
    // Activating B creates and enables it on the spot. It gets no start, because its parent is
    // switched off again before a frame comes.
    EXPECT_EQ(Heard(), "create:B enable:B disable:A disable:B ");
    root->SetActive(true);
    Step();
    // B catches up on its start before its first frame. A is enabled anew but not started a second
    // time.
    EXPECT_EQ(Heard(), "enable:A enable:B start:B frame:A frame:B ");
}

TEST_F(SceneTest, DestroysAtTheEndOfTheFrameAndItsHandlesNeverMatchANewerObject) {
    SceneObject* root = Make(R"({"name": "A", "Witness": {}, "children": [{"name": "B", "Witness": {}}]})");
    const Ref<SceneObject> child = root->Find("B");
    Step();
    child->Destroy();
    // The child is only marked: its handle still holds, while the parent already stops counting
    // it. The one witness found below is the root's own.
    EXPECT_TRUE(child);
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(root->GetComponentsBelow<Witness>().size(), 1);

    Heard();
    Step();
    // The marked child still gets this frame. Its parent hears of the change only after the
    // child's last callback.
    EXPECT_EQ(Heard(), "frame:A frame:B disable:B destroy:B children:A ");
    // New objects may take the place in memory that the child has left, and even then the old
    // handle must not equal theirs.
    for (int count = 0; count < 8; ++count) EXPECT_NE(Ref(Scene::CreateObject("Newer")), child);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(SceneTest, ACastOrAHandleToAnInterfaceFindsItInEveryClassAndForgetsOnlyTheDestroyed) {
    // More classes than a handle to an interface remembers, taken by turns.
    std::vector<Component*> chimes;
    for (int round = 0; round < 3; ++round) {
        // Adds one chime of each pitch from 1 to 11 in order, so the chime at an index has pitch
        // index % 11 + 1. Three rounds make 33.
        [&]<int... PITCHES>(std::integer_sequence<int, PITCHES...>) {
            (chimes.push_back(Scene::CreateObject("Chime")->AddComponent<Chime<PITCHES + 1>>()), ...);
        }(std::make_integer_sequence<int, 11>{});
    }
    std::vector<Ref<IRings>> rings;
    for (Component* chime : chimes) {
        IRings* const interface = chime->As<IRings>();
        // The language's own cast is the measure for the engine's.
        ASSERT_EQ(interface, dynamic_cast<IRings*>(chime));
        ASSERT_EQ(chime->Object().GetComponent<IRings>(), interface);
        rings.emplace_back(interface);
        // The handle was made from the interface alone and must still know the component behind
        // it.
        ASSERT_EQ(rings.back().TargetIdentity(), chime->TrackedIdentity());
        ASSERT_EQ(chime->As<Witness>(), nullptr);
    }

    // Falls in the second round, with pitch 4. The chimes at 3 and 25 are of the same class and
    // have to survive.
    const std::size_t destroyed = 14;
    chimes[destroyed]->Object().Destroy();
    Step();
    for (std::size_t index = 0; index < rings.size(); ++index) {
        if (index == destroyed) {
            EXPECT_FALSE(rings[index]);
        } else {
            ASSERT_TRUE(rings[index]);
            EXPECT_EQ(rings[index]->Pitch(), static_cast<int>(index % 11 + 1));
        }
    }
}

TEST_F(SceneTest, AnObjectMayBeDestroyedFromItsOwnEventAndFromAnothersListener) {
    const Ref<Witness> first = Scene::CreateObject("First")->AddComponent<Witness>();
    const Ref<Witness> second = Scene::CreateObject("Second")->AddComponent<Witness>();
    const Ref<Witness> survivor = Scene::CreateObject("Survivor")->AddComponent<Witness>();
    int calls = 0;
    // The first argument owns the subscription. This listener destroys the object whose event is
    // being raised, and the next listener must still be called.
    first->OnPoked.Subscribe(first.Get(), [=] { first->Object().Destroy(); });
    first->OnPoked.Subscribe(survivor.Get(), [=] { second->Object().Destroy(); });
    // Owned by the second object, so it has to disappear together with it; otherwise raising the
    // event later would count a call.
    survivor->OnPoked.Subscribe(second.Get(), [&] { ++calls; });
    first->OnPoked.Raise();
    Step();

    survivor->OnPoked.Raise();
    EXPECT_FALSE(first || second);
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneTest, WhatADestroyedObjectTakesBelowItInItsLastCallbackIsDestroyedWithIt) {
    SceneObject* const dying = Scene::CreateObject("Dying");
    Scene::CreateObject("Orphan")->AddComponent<Witness>();
    Scene::CreateObject("Bystander")->AddComponent<Witness>();
    // The orphan itself is never marked. It is lost only because the dying object takes it over in
    // its last callback.
    dying->AddComponent<Adopter>()->adopted = Scene::Find("Orphan");
    Step();
    Heard();

    dying->Destroy();
    Scene::Find("Bystander")->Destroy();
    Step();
    EXPECT_EQ(Heard(),
              "frame:Orphan frame:Bystander disable:Orphan disable:Bystander destroy:Bystander destroy:Orphan ");
    EXPECT_FALSE(Scene::Find("Orphan"));
    // Nothing may stay behind as a root: the adopted object goes in the same step as the one that
    // took it.
    EXPECT_EQ(Scene::Roots().size(), 0u);
}

TEST_F(SceneTest, WhatIsMarkedReadsAsDestroyedUntilItIsGoneAlsoInTheCallbacksOfItsDestruction) {
    // The second round may reuse the places of the first, so a mark left over there would show at
    // the first check.
    for (int round = 0; round < 2; ++round) {
        SceneObject* const parent = Make(R"({"name": "Parent", "Prober": {}, "children": [{"name": "Child"}]})");
        SceneObject* const later = Scene::CreateObject("Later");
        SceneObject* const stripped = Scene::CreateObject("Stripped");
        stripped->AddComponent<MoveWitness>();
        parent->GetComponent<Prober>()->later = later;
        parent->GetComponent<Prober>()->stripped = stripped;
        Step();
        SceneObject* const child = parent->Find("Child");
        EXPECT_FALSE(child->IsDestroyed() || later->IsDestroyed() || parent->GetComponent<Prober>()->IsDestroyed());

        parent->Destroy();
        later->Destroy();
        // Only the component is marked. Its object stays alive and merely stops finding it.
        stripped->GetComponent<MoveWitness>()->DestroyComponent();
        EXPECT_TRUE(child->IsDestroyed() && later->IsDestroyed());
        EXPECT_FALSE(stripped->IsDestroyed());
        EXPECT_EQ(stripped->GetComponent<MoveWitness>(), nullptr);
        Step();
        // Inside the callback, the other marked object reads as destroyed and the marked component
        // cannot be found, just as outside of it.
        EXPECT_EQ(Heard(), "later:true stripped:false ");
        EXPECT_FALSE(stripped->IsDestroyed());
        stripped->Destroy();
        Step();
    }
}

TEST_F(SceneTest, ALoadDestroysWhatIsNotKeptFirstAndDropsWhatWasBeingSpawnedIntoTheOldScene) {
    const auto thing = Template::Parse("thing", R"({"name": "Late", "Witness": {}})");
    const auto scene = [](std::string name) {
        // Doubled braces are how the formatter writes a single one; only the pair in quotes takes
        // the name.
        return Template::Parse(name, fmt::format(R"({{"children": [{{"name": "{}", "Witness": {{}}}}]}})", name));
    };
    const auto spawn = [](AssetRef<Template> source, Placement placement) -> Routine {
        // Waits for the end of the frame so that the spawn is under way when the scene is
        // replaced. The result must then be empty.
        co_await EndOfFrame();
        EXPECT_FALSE(co_await Spawn(source, placement));
    };
    SceneObject* old = Make(R"({"name": "Old", "Witness": {}, "children": [{"name": "Kept"}]})");
    // Keeps the child although its parent goes with the old scene.
    old->Find("Kept")->KeepAcrossScenes();
    Step();
    Heard();

    const RoutineHandle spawns[] = {Routines::Start(spawn(thing, {})), Routines::Start(spawn(thing, old))};
    // Both loads start in the same frame and the later one wins: the trace shows nothing of the
    // first scene.
    const RoutineHandle loads[] = {Routines::Start(Scene::Load(scene("Overtaken"))),
                                   Routines::Start(Scene::Load(scene("New")))};
    Step(2);
    // The old scene is gone before anything of the new one is created. Neither spawn appears,
    // whether it was meant for the root or for a place below the old object.
    EXPECT_EQ(Heard(), "frame:Old disable:Old destroy:Old create:New enable:New start:New frame:New ");
    EXPECT_FALSE(spawns[0] || spawns[1] || loads[0] || loads[1]);
    EXPECT_TRUE(Scene::Find("Kept"));
}

TEST_F(SceneTest, AMoveReachesTheChildrenFirstAndEachListenerWhereverOthersAreRemovedOrAdded) {
    SceneObject* root = Make(R"({"name": "A", "Witness": {}, "MoveWitness": {}, "children": [
        {"name": "B", "MoveWitness": {}}]})");
    Heard();
    // Moved twice, since the first move may teach the engine who listens and the second then
    // relies on it. The witness does not override the move callback and so writes nothing.
    for (const float x : {1, 2}) {
        root->SetPosition(Vec2(x, 0));
        EXPECT_EQ(Heard(), "moved:B moved:A ");
    }

    // The listener takes the place of the component before it, which never listened.
    root->GetComponent<Witness>()->DestroyComponent();
    // A destroyed component leaves its object only at the end of the frame, so the new ones must
    // wait for that step.
    Step();
    root->AddComponent<Witness>();
    root->AddComponent<MoveWitness>();
    Heard();
    root->SetPosition(Vec2(3, 0));
    EXPECT_EQ(Heard(), "moved:B moved:A moved:A ");
}

TEST_F(SceneTest, AMoveThatKnowsItsOnlyListenerStillMeetsEveryListenerAddedRemovedOrCreatedSince) {
    SceneObject* root = Make(R"({"name": "A", "Witness": {}, "GrowingWitness": {}, "children": [
        {"name": "B", "Witness": {}, "MoveWitness": {}, "active": false}]})");
    SceneObject& child = *root->Find("B");
    Heard();
    // Each move reads and empties the trace, so every result stands for one move alone.
    const auto moveTo = [&](float x) {
        root->SetPosition(Vec2(x, 0));
        return Heard();
    };
    // By the second move each object has learnt that one component at most hears of it.
    EXPECT_EQ(moveTo(1), "grown:A ");
    EXPECT_EQ(moveTo(2), "grown:A ");

    // B was inactive from the start, so its components are created only now, after the root has
    // already moved twice.
    child.SetActive(true);
    Heard();
    EXPECT_EQ(moveTo(3), "moved:B grown:A ");
    root->AddComponent<MoveWitness>();
    EXPECT_EQ(moveTo(4), "moved:B grown:A moved:A ");
    // The same move again: the first followed directly on a change, this one meets whatever was
    // learnt from it.
    EXPECT_EQ(moveTo(5), "moved:B grown:A moved:A ");

    // A listener added by the only one that was known hears of the same move, as it would from a walk of the list.
    root->GetComponent<MoveWitness>()->DestroyComponent();
    Step();
    Heard();
    EXPECT_EQ(moveTo(6), "moved:B grown:A ");
    // The listener will add another one while it is being called itself.
    root->GetComponent<GrowingWitness>()->grow = true;
    EXPECT_EQ(moveTo(7), "moved:B grown:A moved:A ");
    EXPECT_EQ(moveTo(8), "moved:B grown:A moved:A ");

    // The only one that was known is gone, and the one after it takes its place.
    root->GetComponent<GrowingWitness>()->DestroyComponent();
    child.GetComponent<MoveWitness>()->DestroyComponent();
    // Takes the destroyed listeners off both objects. What is left is the one that was added
    // during a move.
    Step();
    Heard();
    EXPECT_EQ(moveTo(9), "moved:A ");
    EXPECT_EQ(moveTo(10), "moved:A ");
}

TEST_F(SceneTest, AMoveFindsItsOnlyListenerPastTheMaskAndBehindComponentsThatTurnedOutNotToListen) {
    SceneObject* root = Make(R"({"name": "A", "Still": {}})");
    const auto moveTo = [&](float x) {
        root->SetPosition(Vec2(x, 0));
        return Heard();
    };
    EXPECT_EQ(moveTo(1), "");
    // Nothing listens. The second move makes sure that the class without a callback has been sent
    // one before.
    EXPECT_EQ(moveTo(2), "");

    // Together with the first that makes 70 components before the listener, more than a mask of 64
    // bits could hold.
    for (int count = 0; count < 69; ++count) root->AddComponent<Still>();
    root->AddComponent<MoveWitness>();
    for (const float x : {3, 4, 5}) EXPECT_EQ(moveTo(x), "moved:A ");
    // Sent from creation on, also while disabled.
    root->GetComponent<MoveWitness>()->SetEnabled(false);
    EXPECT_EQ(moveTo(6), "moved:A ");

    root->AddComponent<MoveWitness>();
    // With a second listener there is no longer a single one to go to directly, and both must be
    // reached.
    for (const float x : {7, 8}) EXPECT_EQ(moveTo(x), "moved:A moved:A ");
    root->GetComponent<MoveWitness>()->DestroyComponent();
    Step();
    // Back to one listener, which has to be found again behind all the others.
    for (const float x : {9, 10}) EXPECT_EQ(moveTo(x), "moved:A ");
}

TEST_F(SceneTest, AnObjectKeepsTheChosenPlacementUnderAnotherParent) {
    SceneObject* parent = Make(R"({"position": [10, 0, 1], "rotation": 90, "scale": 2})");
    SceneObject* carried = Make(R"({"position": [1, 0]})");
    SceneObject* stayed = Make(R"({"position": [1, 0]})");
    carried->SetParent(parent);
    stayed->SetParent(parent, EKeep::WorldPlacement);
    // Keeps its local place: (1, 0) doubled is (2, 0), turned by 90 degrees (0, 2), and added to
    // the parent (10, 2), at depth 1.
    EXPECT_NEAR(glm::distance(carried->Position(), Vec3(10, 2, 1)), 0, 1e-5f);
    // Keeps its place in the world: its own point (1, 1) still lies at (1, 0) + (1, 1) = (2, 1),
    // neither turned nor scaled by the parent.
    EXPECT_NEAR(glm::distance(stayed->LocalToWorld().Point({1, 1}), Vec2(2, 1)), 0, 1e-5f);
    // A parent below its own child would close a circle, so this is refused.
    EXPECT_THROW(parent->SetParent(carried), std::logic_error);
}

}  // namespace
}  // namespace velmora
