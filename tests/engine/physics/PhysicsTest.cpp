/*
 * Places colliders in a scene and asks Physics what lies at a point, in a circle, in a box or
 * against a body, mostly without a `Step` between a change and the query, so that queries have to
 * see changes at once. `PhysicsTest` makes unit squares and turns the hits in its shared buffer
 * into names to compare. `PhysicsWithALayerApart` runs the same helpers with one layer in a
 * separate tree, and its last test compares refreshes on one thread with refreshes on several. The
 * outline test at the end needs no scene.
 */
#include "engine/physics/Body.h"
#include "engine/physics/CompositeCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/SizedColliders.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    // The mask names the layers whose colliders get a tree of their own; 0 keeps them together. It
    // is passed through here because `EngineTest` takes it in its constructor.
    explicit PhysicsTest(Physics::Layers apartLayers = 0) : EngineTest({}, apartLayers) {}

    using Names = std::vector<std::string>;

    // The square has sides of 1 around its position, so at the origin it reaches from -0.5 to 0.5
    // both ways. Much of the arithmetic in these tests rests on that.
    SceneObject* MakeSquare(const std::string& name, Vec2 position = {}) {
        SceneObject* const object = Make(R"({"BoxCollider": {}})");
        object->SetName(name);
        object->SetPosition(position);
        return object;
    }

    // Reads just the first `count` entries, as what lies behind them is no part of the latest
    // answer.
    Names Found(int count) const {
        Names names;
        for (int index = 0; index < count; ++index) names.push_back(_hits[index]->Object().Name());
        return names;
    }

    Names At(Vec2 point, Physics::Layers layers = Physics::DEFAULT_LAYERS) {
        return Found(Physics::FindAt(point, _hits, layers));
    }

    // Three slots on purpose: a query with more matches has to choose which ones to report. A slot
    // reads null once its collider's object is really gone.
    std::array<Ref<Collider>, 3> _hits;
};

TEST_F(PhysicsTest, FindsEachShapeByItsRealOutline) {
    // The outside points mostly lie within the shape's bounds, so a test of bounds alone would
    // fail. (2, 2) is in the notch of the first two polygons, which differ in winding, and (1,
    // 0.2) is below the crossing of the bow tie. The upright capsule has its cap centred at (0,
    // 3.5) with radius 0.5: (0, 3.95) is 0.45 away and inside, (0.45, 3.95) about 0.64 away and
    // outside. The box turned by 45 degrees reaches 1.41 along the axis, so it holds (1.3, 0) but
    // not (0.9, 0.9).
    const struct {
        const char* json;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {R"({"PolygonCollider": {"paths": [[[0,0],[4,0],[4,4],[2,1],[0,4]]]}})", {3.5, 2}, {2, 2}},
        {R"({"PolygonCollider": {"paths": [[[0,4],[2,1],[4,4],[4,0],[0,0]]]}})", {3.5, 2}, {2, 2}},
        {R"({"PolygonCollider": {"paths": [[[0,0],[2,2],[2,0],[0,2]]]}})", {0.2, 1}, {1, 0.2}},
        {R"({"PolygonCollider": {"paths": [[[0,0],[1,0],[0,1]], [], [[3,0],[4,0],[3,1]]]}})", {3.2, 0.2}, {2, 0.2}},
        {R"({"scale": [-2, 1], "PolygonCollider": {"paths": [[[0,0],[1,0],[0,1]]]}})", {-1.5, 0.1}, {0.5, 0.1}},
        {R"({"CapsuleCollider": {"size": [1, 4], "offset": [0, 2]}})", {0, 3.95}, {0.45, 3.95}},
        {R"({"scale": [4, 1], "CapsuleCollider": {}})", {1.5, 0.45}, {1.95, 0.45}},
        {R"({"rotation": 45, "BoxCollider": {"size": 2}})", {1.3, 0}, {0.9, 0.9}},
    };
    for (const auto& [json, inside, outside] : cases) {
        SCOPED_TRACE(json);
        SceneObject* const object = Make(json);
        EXPECT_EQ(Physics::FindAt(inside, _hits), 1);
        EXPECT_EQ(Physics::FindAt(outside, _hits), 0);
        // Taken away before the next case, whose counts of 1 and 0 would otherwise include this
        // shape.
        object->Destroy();
    }
}

TEST_F(PhysicsTest, CirclesAndBoxesFindWhatTheyTouchCrossEncloseOrLieIn) {
    MakeSquare("Square");
    // The nearest corner, (0.5, 0.5), is about 0.707 from the centre, just between the two radii.
    EXPECT_EQ(Physics::FindInCircle({1, 1}, 0.72f, _hits), 1);
    EXPECT_EQ(Physics::FindInCircle({1, 1}, 0.69f, _hits), 0);
    // A box without height still finds what it crosses.
    EXPECT_EQ(Physics::FindInBox({{-5, 0.1}, {5, 0.1}}, _hits), 1);
    EXPECT_EQ(Physics::FindInBox(Box::Around({}, Vec2(1e30f)), _hits), 1);
    EXPECT_EQ(Physics::FindInBox(Box::Around({}, Vec2(0.1f)), _hits), 1);
    // The box begins 0.05 beyond the square's side at 0.5, so any slack in the search must not
    // show in the answer.
    EXPECT_EQ(Physics::FindInBox({{0.55, -5}, {5, 5}}, _hits), 0);
}

TEST_F(PhysicsTest, SeesEveryChangeMadeEarlierInTheFrame) {
    SceneObject* const cart =
        Make(R"({"Body": {}, "children": [{"name": "Load", "position": [0, 2], "BoxCollider": {}}]})");
    SceneObject* const load = cart->Find("Load");
    EXPECT_THAT(At({0, 2}), ElementsAre("Load"));

    cart->GetComponent<Body>()->SetPosition({10, 0});
    EXPECT_THAT(At({0, 2}), IsEmpty());
    // The load now stands at (10, 2), and with a width of 6 it reaches from 7 to 13, which takes
    // in x = 12.
    load->GetComponent<BoxCollider>()->SetSize({6, 1});
    EXPECT_THAT(At({12, 2}), ElementsAre("Load"));

    load->SetLayer(Physics::IGNORED_LAYER);
    EXPECT_THAT(At({10, 2}), IsEmpty());
    EXPECT_THAT(At({10, 2}, Physics::ALL_LAYERS), ElementsAre("Load"));
    load->SetLayer(7);
    // Layer 7 is bit `1 << 7`, so the mask for layer 6 must miss it.
    EXPECT_THAT(At({10, 2}, 1 << 6), IsEmpty());

    cart->SetActive(false);
    EXPECT_THAT(At({10, 2}), IsEmpty());
    // Moved while switched off; the new place has to count as soon as the cart is active again.
    cart->SetPosition(Vec2(20, 0));
    cart->SetActive(true);
    EXPECT_THAT(At({20, 2}), ElementsAre("Load"));

    cart->SetPosition(Vec2());
    Step();
    // Destroying only marks the cart until the next step, but queries leave it out from now on.
    cart->Destroy();
    EXPECT_THAT(At({0, 2}), IsEmpty());
    Step();
    EXPECT_EQ(_hits[0], nullptr);
    EXPECT_THAT(At({0, 2}), IsEmpty());
}

TEST_F(PhysicsTest, FillsTheBufferInOrderOfCreationHoweverThingsMoved) {
    // Once A joins the others, four squares match and there are three slots. A comes first and D
    // drops out, because the order is that of creation and not of the latest move.
    SceneObject* const first = MakeSquare("A", {9, 9});
    for (const char* name : {"B", "C", "D"}) MakeSquare(name);
    EXPECT_THAT(At({}), ElementsAre("B", "C", "D"));
    first->SetPosition(Vec2());
    EXPECT_THAT(At({}), ElementsAre("A", "B", "C"));
}

TEST_F(PhysicsTest, ACompositeIsReportedOnceAndFollowsItsPolygons) {
    SceneObject* const house = Make(R"({"name": "House", "children": [
        {"name": "Wall", "PolygonCollider": {"merged": true, "paths": [[[0,0],[2,0],[2,2],[0,2]]]}}, {"name": "Roof"}]})");
    const Collider* const composite = house->AddComponent<CompositeCollider>();
    auto* const roof = house->Find("Roof")->AddComponent<PolygonCollider>();
    roof->SetMerged(true);
    roof->SetPath(0, {{-1, 1}, {3, 1}, {1, 4}});
    // The point lies in both the wall and the roof, yet gives one hit, under the name of the
    // object that holds the composite.
    EXPECT_THAT(At({1, 1.5}), ElementsAre("House"));
    EXPECT_EQ(composite->Bounds(), (Box{{-1, 0}, {3, 4}}));

    roof->SetEnabled(false);
    EXPECT_THAT(At({1, 3}), IsEmpty());
    // With the roof disabled and the wall moved out from under the house, the composite has no
    // polygon left. It stays usable, though, and takes the roof in again below.
    house->Find("Wall")->SetParent(nullptr);
    EXPECT_FALSE(composite->HasShapes());
    roof->SetEnabled(true);
    EXPECT_THAT(At({1, 3}), ElementsAre("House"));
}

TEST_F(PhysicsTest, ACompositeFollowsEveryMoveOnAndBelowItsObject) {
    SceneObject* const house = Make(R"({"name": "House", "children": [
        {"name": "Wall", "PolygonCollider": {"merged": true, "paths": [[[0,0],[2,0],[2,2],[0,2]]]}},
        {"name": "Shed", "children": [
            {"name": "Door", "PolygonCollider": {"merged": true, "paths": [[[5,0],[6,0],[6,1],[5,1]]]}}]}]})");
    house->AddComponent<CompositeCollider>();
    SceneObject* const wall = house->Find("Wall");
    // The door now belongs to the nearer composite on the shed and no longer to the one on the
    // house.
    auto* const shed = house->Find("Shed")->AddComponent<CompositeCollider>();
    EXPECT_THAT(At({1, 1}), ElementsAre("House"));
    EXPECT_THAT(At({5.5, 0.5}), ElementsAre("Shed"));

    house->SetPosition(Vec2(10, 0));
    EXPECT_THAT(At({11, 1}), ElementsAre("House"));
    // Moves one polygon relative to the composite, which must rebuild its outline: the wall now
    // covers y from 5 to 7, and its old place is empty.
    wall->SetLocalPosition(Vec2(0, 5));
    EXPECT_THAT(At({11, 6}), ElementsAre("House"));
    EXPECT_THAT(At({11, 1}), IsEmpty());
    EXPECT_THAT(At({15.5, 0.5}), ElementsAre("Shed"));

    // From the next move on, a polygon that is marked for destruction is left out, and one that a composite below
    // held joins the composite above once that one is marked.
    wall->Destroy();
    house->SetPosition(Vec2(20, 0));
    EXPECT_THAT(At({21, 6}), IsEmpty());
    shed->DestroyComponent();
    EXPECT_THAT(At({25.5, 0.5}), IsEmpty());
    house->SetPosition(Vec2(30, 0));
    EXPECT_THAT(At({35.5, 0.5}), ElementsAre("House"));
    Step();
    EXPECT_THAT(At({35.5, 0.5}), ElementsAre("House"));
}

TEST_F(PhysicsTest, ABodyFindsEachNeighbourOnceAndNeverItself) {
    // The body owns a box around the origin and a capsule around (1, 0), which touch at x = 0.5
    // without being reported. The first square overlaps both but is listed once. The second has
    // its nearest corner at (1.45, 0.45), about 0.64 from the capsule's centre and so beyond its
    // radius of 0.5, though the bounds overlap.
    const SceneObject* const body =
        Make(R"({"Body": {}, "BoxCollider": {}, "children": [{"position": [1, 0], "CapsuleCollider": {}}]})");
    MakeSquare("Under both", {0.5, 0.8});
    MakeSquare("By the corner", {1.95, 0.95});
    MakeSquare("Under the child", {1.9, 0});
    EXPECT_THAT(Found(Physics::FindTouching(*body->GetComponent<Body>(), _hits)),
                ElementsAre("Under both", "Under the child"));
}

TEST_F(PhysicsTest, DegenerateAndHostileShapesAreKeptButNeverFound) {
    MakeSquare("Sound");
    auto* const polygon = Make("{}")->AddComponent<PolygonCollider>();
    // A single point, three points on one line, a NaN, an infinity, and finite values so large
    // that products of them overflow a float. The path is stored as given but yields no shape, and
    // the sound square must still be found beside it.
    const std::vector<Vec2> paths[] = {{{0, 0}},
                                       {{-1, -1}, {0, 0}, {1, 1}},
                                       {{-1, -1}, {1, -1}, {0, NAN}},
                                       {{-1, -1}, {1, -1}, {0, INFINITY}},
                                       {{-1, -1}, {3e38, -1}, {0, 3e38}}};
    for (const std::vector<Vec2>& path : paths) {
        polygon->SetPath(0, path);
        EXPECT_EQ(polygon->Path(0).size(), path.size());
        EXPECT_FALSE(polygon->HasShapes());
        EXPECT_THAT(At({}), ElementsAre("Sound"));
    }

    SceneObject* const wanderer = MakeSquare("Wanderer");
    for (const float far : {NAN, INFINITY, -3e38f}) {
        // Returning to the origin first shows that the collider recovers from the unusable
        // position of the round before.
        wanderer->SetPosition(Vec2());
        EXPECT_THAT(At({}), ElementsAre("Sound", "Wanderer"));
        wanderer->SetPosition(Vec2(far));
        EXPECT_THAT(At({}), ElementsAre("Sound"));
        // Even a query at the very place where the square was put finds nothing.
        EXPECT_THAT(At(Vec2(far)), IsEmpty());
    }
}

TEST_F(PhysicsTest, OutlinesOfAMillionPointsDoNotStallAQuery) {
    // The points jump between (0, y) and (1, y + 1), so the outline runs to and fro along one
    // diagonal. Raising the first point by 0.01 opens a sliver of area, without which there would
    // be no shape.
    const auto makeComb = [&](float y) {
        std::vector<Vec2> teeth;
        for (int index = 0; index < 1'000'000; ++index)
            teeth.emplace_back(index % 2, y + static_cast<float>(index % 2));
        teeth[0] = {0, y + 0.01f};
        SceneObject* const comb = Make(R"({"Body": {}})");
        comb->AddComponent<PolygonCollider>()->SetPath(0, std::move(teeth));
        EXPECT_TRUE(comb->GetComponent<Collider>()->HasShapes());
        return comb->GetComponent<Body>();
    };
    makeComb(0);
    // The two combs run parallel, 0.5 apart, and do not touch. Testing each edge of one against
    // each of the other would take about 10^12 steps.
    EXPECT_EQ(Physics::FindTouching(*makeComb(0.5f), _hits), 0);
}

/// With the colliders of one layer in a tree of their own, as the game keeps its containers.
class PhysicsWithALayerApart : public PhysicsTest {
protected:
    static constexpr int APART = 5;
    static constexpr Physics::Layers APART_ONLY = 1 << APART;

    PhysicsWithALayerApart() : PhysicsTest(APART_ONLY) {}

    // The layer is set once the collider exists, so the square goes through a change of layer and
    // is not created on it.
    SceneObject* MakeSquareOn(int layer, const std::string& name, Vec2 position) {
        SceneObject* const object = MakeSquare(name, position);
        object->SetLayer(layer);
        return object;
    }
};

TEST_F(PhysicsWithALayerApart, FindsWhatMovesOrChangesLayerInEitherTree) {
    SceneObject* const wall = MakeSquareOn(APART, "Wall", {});
    SceneObject* const crate = MakeSquareOn(0, "Crate", {});
    EXPECT_THAT(At({}, APART_ONLY), ElementsAre("Wall"));
    // The default mask covers both trees, and their hits are merged in order of creation.
    EXPECT_THAT(At({}), ElementsAre("Wall", "Crate"));
    EXPECT_THAT(At({}, 1), ElementsAre("Crate"));

    wall->SetPosition(Vec2(5, 0));
    crate->SetPosition(Vec2(5, 0));
    EXPECT_THAT(At({5, 0}, APART_ONLY), ElementsAre("Wall"));
    EXPECT_THAT(At({5, 0}, 1), ElementsAre("Crate"));

    // The two swap layers, so each has to leave one tree and enter the other.
    crate->SetLayer(APART);
    wall->SetLayer(0);
    EXPECT_THAT(At({5, 0}, APART_ONLY), ElementsAre("Crate"));
    EXPECT_THAT(At({5, 0}, 1), ElementsAre("Wall"));
    crate->SetActive(false);
    EXPECT_THAT(At({5, 0}, APART_ONLY), IsEmpty());

    // Changes of layer while switched off, or before ever being switched on, count from the next switch on.
    crate->SetLayer(0);
    crate->SetActive(true);
    // Crate went into this tree later than Wall, but the order still follows creation.
    EXPECT_THAT(At({5, 0}, 1), ElementsAre("Wall", "Crate"));
    SceneObject* const late = Make(R"({"name": "Late", "active": false, "BoxCollider": {}})");
    late->SetLayer(APART);
    late->SetPosition(Vec2(5, 0));
    late->SetActive(true);
    EXPECT_THAT(At({5, 0}, APART_ONLY), ElementsAre("Late"));
    EXPECT_THAT(At({5, 0}, 1), ElementsAre("Wall", "Crate"));
}

TEST_F(PhysicsWithALayerApart, ACrowdedRefreshFindsTheSameOnSeveralThreadsAsOnOne) {
    const char* const shapes[] = {
        R"({"BoxCollider": {"size": [1.5, 1]}})",      R"({"rotation": 30, "BoxCollider": {"offset": [0.2, 0]}})",
        R"({"scale": [2, 1], "CapsuleCollider": {}})", R"({"PolygonCollider": {"paths": [[[0,0],[2,0],[1,2]]]}})",
        R"({"CompositeCollider": {}, "children": [
            {"position": [1, 0], "PolygonCollider": {"merged": true, "paths": [[[0,0],[1,0],[1,1],[0,1]]]}},
            {"position": [-1, 0.5], "PolygonCollider": {"merged": true, "paths": [[[0,0],[1,0],[0,1]]]}}]})",
    };
    // Everything moves in every other round, which builds the trees anew, and a few things in the others.
    const auto findAll = [&](std::size_t leastShared) {
        // The value is the least amount of work that is shared among threads: SIZE_MAX keeps a
        // refresh on one thread, 0 shares it regardless of size, and 100 lies between.
        Physics::Get().ShareRefreshes(leastShared, leastShared);
        std::vector<SceneObject*> things;
        for (int index = 0; index < 300; ++index) {
            SceneObject* const thing = Make(shapes[index % std::size(shapes)]);
            thing->SetName(std::to_string(index));
            // Rows of 20, with the row number from a whole division: index 45 goes to column 5 of
            // row 2, at (5, 2.6).
            thing->SetPosition(Vec2(static_cast<float>(index % 20), 1.3f * static_cast<float>(index / 20)));
            if (index % 7 == 0) thing->SetLayer(APART);
            things.push_back(thing);
        }
        std::vector<Names> found;
        std::array<Ref<Collider>, 8> hits;
        for (int round = 0; round < 8; ++round) {
            const Vec2 step(0.7f * std::cos(0.4f * round), 0.7f * std::sin(0.4f * round));
            if (round == 2) {
                // Those that are gone by the next refresh, as well as some that are only marked.
                const auto destroy = [&](int first, int every) {
                    for (int index = first; index < std::ssize(things); index += every) things[index]->Destroy();
                    // The pointers are dropped while the marked objects still exist, as the next
                    // `Step` would leave them dangling. The list closes up, so the second call
                    // counts along the shortened one.
                    std::erase_if(things, [](const SceneObject* thing) { return thing->IsDestroyed(); });
                };
                destroy(3, 19);
                Step();
                destroy(5, 23);
            }
            for (int index = 0; index < std::ssize(things); ++index) {
                SceneObject* const thing = things[index];
                if (round % 2 == 0 || index % 10 == round) thing->SetPosition(Vec2(thing->Position()) + step);
                // Index 143 = 11 * 13 is switched off in round 3, moved and given another layer
                // while off in round 4, and switched on again in round 5. That covers changes made
                // to a collider that is in no tree.
                if (round == 3 && index % 11 == 0) thing->SetActive(false);
                if (round == 5 && index % 11 == 0) thing->SetActive(true);
                if (round == 4 && index % 13 == 0) thing->SetLayer(thing->Layer() == APART ? 0 : APART);
                if (round == 6 && index % 17 == 0) thing->GetComponent<Collider>()->SetEnabled(false);
            }
            // Both trees together, then the one kept apart, then layer 0 alone.
            for (const Physics::Layers layers : {Physics::DEFAULT_LAYERS, APART_ONLY, Physics::Layers{1}}) {
                for (float y = -2; y < 30; y += 1.7f) {
                    for (float x = -2; x < 24; x += 1.9f) {
                        Names names;
                        const int count = Physics::FindInCircle({x, y}, 0.4f, hits, layers);
                        for (int hit = 0; hit < count; ++hit) names.push_back(hits[hit]->Object().Name());
                        // Empty answers are kept as well, so that the same entry in two runs
                        // belongs to the same query.
                        found.push_back(std::move(names));
                    }
                }
            }
        }
        // Clears the scene for the next run, whose hits would otherwise include these things.
        for (SceneObject* const thing : things) thing->Destroy();
        Step();
        return found;
    };
    // The run on one thread serves as the reference; names and their order must match it exactly.
    const std::vector<Names> alone = findAll(SIZE_MAX);
    EXPECT_EQ(findAll(0), alone);
    EXPECT_EQ(findAll(100), alone);
}

TEST(Outline, KeepsItsEndsAndWhatStraysBeyondTheTolerance) {
    // The second point strays 0.03 from the line between its neighbours: within 0.05, so it is
    // dropped, but beyond 0.015, so it is kept. First and last point are the same, and both stay.
    const std::vector<Vec2> points{{0, 0}, {1, 0.03}, {2, 0}, {2, 2}, {0, 0}};
    EXPECT_THAT(SimplifyOutline(points, 0.05f), ElementsAre(points[0], points[2], points[3], points[4]));
    EXPECT_EQ(SimplifyOutline(points, 0.015f), points);
}

}  // namespace
}  // namespace velmora
