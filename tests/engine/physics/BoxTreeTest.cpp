#include <algorithm>
#include <map>
#include <random>

#include "engine/base/WorkerThreads.h"
#include "engine/physics/BoxTree.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// A tree beside the plain list of what it should hold, asked the same and compared leaf by leaf.
class BoxTreeTest : public testing::Test {
protected:
    Box RandomBox(float spread, float size) {
        std::uniform_real_distribution<float> place(-spread, spread);
        std::uniform_real_distribution<float> side(0, size);
        const Vec2 corner(place(_random), place(_random));
        return {corner, corner + Vec2(side(_random), side(_random))};
    }

    void Insert(const Box& box) {
        const int leaf = _tree.Insert(box, _nextPayload);
        ASSERT_FALSE(_boxes.contains(leaf));
        _boxes[leaf] = box;
        _payloads[leaf] = _nextPayload++;
    }

    void Remove(int leaf) {
        _tree.Remove(leaf);
        _boxes.erase(leaf);
        _payloads.erase(leaf);
    }

    void Move(int leaf, const Box& box) {
        _tree.Move(leaf, box);
        _boxes[leaf] = box;
    }

    int AnyLeaf() {
        auto entry = _boxes.begin();
        std::advance(entry, std::uniform_int_distribution<std::size_t>(0, _boxes.size() - 1)(_random));
        return entry->first;
    }

    /// Every leaf whose box overlaps is found once, with its own payload, and nothing that is gone.
    void ExpectFindsWhatOverlaps(int queries) {
        for (int query = 0; query < queries; ++query) {
            const Box area = RandomBox(60, 15);
            std::map<int, int> found;
            _tree.Query(area, [&](int leaf, const int& payload) {
                ASSERT_TRUE(_boxes.contains(leaf)) << leaf;
                EXPECT_EQ(payload, _payloads[leaf]);
                ++found[leaf];
            });
            for (const auto& [leaf, box] : _boxes) {
                if (box.Overlaps(area)) EXPECT_EQ(found[leaf], 1) << "leaf " << leaf << " in query " << query;
            }
            for (const auto& [leaf, times] : found) {
                EXPECT_EQ(times, 1);
                // Only the margin may bring in what lies near.
                EXPECT_TRUE(_boxes[leaf].Grown(Vec2(5 * BoxTree<int>::MARGIN)).Overlaps(area));
            }
        }
    }

    std::mt19937 _random{21};
    BoxTree<int> _tree;
    std::map<int, Box> _boxes;
    std::map<int, int> _payloads;
    int _nextPayload = 100;
};

TEST_F(BoxTreeTest, FindsTheSameWhetherLeavesMoveOneByOneOrAllAtOnce) {
    for (int leaf = 0; leaf < 400; ++leaf) Insert(RandomBox(50, 4));
    _tree.Finish();
    ExpectFindsWhatOverlaps(50);

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // Every third round moves everything and builds anew, the others a few things, each to be put back.
        const bool isBulk = round % 3 == 0;
        if (isBulk) _tree.Defer();
        const Vec2 step(0.6f * std::cos(0.2f * round), 0.6f * std::sin(0.2f * round));
        if (isBulk) {
            for (auto& [leaf, box] : _boxes) Move(leaf, {box.min + step, box.max + step});
        } else {
            for (int change = 0; change < 25; ++change) Move(AnyLeaf(), RandomBox(50, 4));
            // Small moves within the margin, and a shrink that leaves the widened box far too wide.
            const int nudged = AnyLeaf();
            Move(nudged, {_boxes[nudged].min + Vec2(0.05f), _boxes[nudged].max + Vec2(0.05f)});
            const int shrunk = AnyLeaf();
            Move(shrunk, {_boxes[shrunk].min, _boxes[shrunk].min + Vec2(0.01f)});
        }
        for (int change = 0; change < 10; ++change) Remove(AnyLeaf());
        for (int change = 0; change < 10; ++change) Insert(RandomBox(50, 4));
        _tree.Finish();
        EXPECT_EQ(_tree.LeafCount(), static_cast<int>(_boxes.size()));
        ExpectFindsWhatOverlaps(20);
    }
}

/// The leaves and payloads that a query meets, in the order in which it meets them.
std::vector<std::pair<int, int>> Visits(const BoxTree<int>& tree, const Box& area) {
    std::vector<std::pair<int, int>> visits;
    tree.Query(area, [&](int leaf, const int& payload) { visits.emplace_back(leaf, payload); });
    return visits;
}

TEST_F(BoxTreeTest, AQueryFromInsideAnotherQuerysVisitorLeavesTheOuterWalkWhole) {
    // A row of leaves that each overlap only their neighbours, each of which the outer walk asks about.
    for (int leaf = 0; leaf < 64; ++leaf) Insert({{float(leaf), 0}, {leaf + 1.0f, 1}});
    _tree.Finish();
    std::map<int, int> outer;
    _tree.Query(Box::Around({}, Vec2(1e6f)), [&](int leaf, const int&) {
        ++outer[leaf];
        std::vector<int> near;
        _tree.Query(_boxes[leaf], [&](int other, const int&) { near.push_back(other); });
        EXPECT_NE(std::ranges::find(near, leaf), near.end()) << leaf;
    });
    EXPECT_EQ(outer.size(), 64u);
    for (const auto& [leaf, times] : outer) EXPECT_EQ(times, 1) << leaf;
}

TEST_F(BoxTreeTest, FindsWhatOverlapsInATreeTooDeepForAQuerysOwnStack) {
    // Put in one by one along a row with no `Finish` between, the tree grows a level for nearly every leaf.
    for (int leaf = 0; leaf < 300; ++leaf) Insert({{float(leaf), 0}, {leaf + 0.5f, 1}});
    ASSERT_GT(_tree.Depth(), 100);
    ExpectFindsWhatOverlaps(20);
    int visits = 0;
    _tree.Query(Box::Around({}, Vec2(1e6f)), [&](int, const int&) { ++visits; });
    EXPECT_EQ(visits, 300);
}

TEST_F(BoxTreeTest, BuildsTheSameTreeOnSeveralThreadsAsOnOne) {
    WorkerThreads workers(3);
    for (const int count : {1, 2, 3, 9, 400}) {
        SCOPED_TRACE(count);
        BoxTree<int> alone;
        BoxTree<int> shared;
        std::vector<std::pair<int, Box>> leaves;
        for (int index = 0; index < count; ++index) {
            // Some share their centre, which the build tells apart by number.
            const Box box = index % 5 == 0 ? Box{{0, 0}, {1, 1}} : RandomBox(50, 4);
            leaves.emplace_back(alone.Insert(box, index), box);
            ASSERT_EQ(shared.Insert(box, index), leaves.back().first);
        }
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(round);
            // Moving everything builds anew, and moving a few puts them back one by one where the build left room.
            const bool isBulk = round % 2 == 0;
            if (isBulk) {
                alone.Defer();
                shared.Defer();
            }
            const Vec2 step(0.7f * std::cos(0.3f * round), 0.7f * std::sin(0.3f * round));
            for (auto& [leaf, box] : leaves) {
                if (!isBulk && leaf % 7 != round % 7) continue;
                box = isBulk ? Box{box.min + step, box.max + step} : RandomBox(50, 4);
                alone.Move(leaf, box);
                shared.Move(leaf, box);
            }
            alone.Finish();
            shared.Finish(&workers, 0);
            EXPECT_EQ(shared.Depth(), alone.Depth());
            EXPECT_EQ(Visits(shared, Box::Around({}, Vec2(1e6f))), Visits(alone, Box::Around({}, Vec2(1e6f))));
            for (int query = 0; query < 30; ++query) {
                const Box area = RandomBox(60, 15);
                EXPECT_EQ(Visits(shared, area), Visits(alone, area));
            }
        }
    }
}

TEST_F(BoxTreeTest, FitsItsBoxesAgainWhenEverythingMovesTogetherAndBuildsAnewWhenTheLeavesScatter) {
    for (int leaf = 0; leaf < 300; ++leaf) Insert(RandomBox(50, 4));
    _tree.Finish();
    const auto everything = Box::Around({}, Vec2(1e6f));
    // The tree that a build gives for the leaves as they are now.
    const auto built = [&] {
        BoxTree<int> fresh;
        for (const auto& [leaf, box] : _boxes) EXPECT_EQ(fresh.Insert(box, _payloads[leaf]), leaf);
        fresh.Defer();
        fresh.Finish();
        return Visits(fresh, everything);
    };
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        _tree.Defer();
        const bool isScattered = round % 4 == 3;
        const Vec2 step(3 * std::cos(0.4f * round), 3 * std::sin(0.4f * round));
        for (auto& [leaf, box] : _boxes)
            Move(leaf, isScattered ? RandomBox(50, 4) : Box{box.min + step, box.max + step});
        _tree.Finish();
        ExpectFindsWhatOverlaps(20);
        // Leaves put in other places than the build had them are halved as a build would.
        if (isScattered) EXPECT_EQ(Visits(_tree, everything), built());
    }
}

TEST_F(BoxTreeTest, StaysNearlyBalancedWhateverTheOrderOfInsertion) {
    // Along a row, each new leaf lies beyond all the others, which a tree built one leaf at a time handles worst.
    for (int leaf = 0; leaf < 1000; ++leaf) {
        Insert({{float(leaf), 0}, {leaf + 0.5f, 1}});
        _tree.Finish();
        EXPECT_LE(_tree.Depth(), 2 * std::bit_width(unsigned(leaf)) + 2) << leaf;
    }
    ExpectFindsWhatOverlaps(20);
    while (_boxes.size() > 1) Remove(AnyLeaf());
    _tree.Finish();
    EXPECT_EQ(_tree.Depth(), 0);
    ExpectFindsWhatOverlaps(5);
    Remove(AnyLeaf());
    _tree.Finish();
    int visits = 0;
    _tree.Query(Box::Around({}, Vec2(1e6f)), [&](int, const int&) { ++visits; });
    EXPECT_EQ(visits, 0);
}

}  // namespace
}  // namespace velmora
