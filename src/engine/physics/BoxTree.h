#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <ranges>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/WorkerThreads.h"

namespace velmora::inline engine {

/// Boxes in a tree of the boxes around them, for finding those near a place. Each leaf is widened by a margin, so that
/// a small move leaves the tree as it is, and carries what a query compares of it beside its box. A leaf keeps its
/// number for as long as it is in the tree.
///
/// When most of the leaves move at once, building the tree anew from all of them is cheaper than taking each out and
/// putting it back: between `Defer` and `Finish`, leaves are only given their new boxes, and `Finish` builds the tree
/// again by halving the leaves along the longer side of their centres. When the same leaves have moved together, as
/// when everything is dragged, the tree that the last build made still halves them well, and `Finish` only fits its
/// boxes around them again, unless that leaves its boxes far wider than the build made them. `Finish` also builds it
/// anew once half as many leaves have been put in one by one as there are, or once its depth has grown beyond twice
/// that of a balanced tree, so that it never strays far from one.
template <class Payload>
class BoxTree {
public:
    static constexpr float MARGIN = 0.1f;
    /// Below this many leaves, waking workers to build the tree costs more than it saves.
    static constexpr std::size_t LEAST_SHARED_BUILD = 1024;

    int LeafCount() const { return _leafCount; }

    /// Gives a new leaf around those bounds.
    int Insert(const Box& bounds, const Payload& payload) {
        int leaf = 0;
        if (_freeLeaves.empty()) {
            leaf = static_cast<int>(_leaves.size());
            _leaves.emplace_back();
        } else {
            leaf = _freeLeaves.back();
            _freeLeaves.pop_back();
        }
        _leaves[leaf] = {{bounds.Grown(Vec2(MARGIN)), NO_PARENT, true, payload}};
        ++_leafCount;
        _isAsBuilt = false;
        if (!_isDeferred) {
            Link(leaf);
            ++_linkedSinceBuild;
        }
        return leaf;
    }

    void Remove(int leaf) {
        if (!_isDeferred) Unlink(leaf);
        _leaves[leaf].isUsed = false;
        _freeLeaves.push_back(leaf);
        --_leafCount;
        _isAsBuilt = false;
    }

    /// Places the leaf around those bounds, and leaves the tree as it is while its widened box still holds them
    /// without being far too wide.
    void Move(int leaf, const Box& bounds) {
        const Box& wide = _leaves[leaf].box;
        if (wide.Contains(bounds) && bounds.Grown(Vec2(4 * MARGIN)).Contains(wide)) return;
        if (!_isDeferred) Unlink(leaf);
        _leaves[leaf].box = bounds.Grown(Vec2(MARGIN));
        if (_isDeferred) return;
        Link(leaf);
        ++_linkedSinceBuild;
    }

    Payload& PayloadOf(int leaf) { return _leaves[leaf].payload; }

    /// Until `Finish`, changes only give leaves their boxes, and nothing may be queried.
    void Defer() { _isDeferred = true; }

    /// A tree built anew from at least `leastShared` leaves is built on those workers too, the same as on one thread.
    void Finish(WorkerThreads* workers = nullptr, std::size_t leastShared = LEAST_SHARED_BUILD) {
        if (_isDeferred ? !(_isAsBuilt && FitsAgain())
                        : 2 * _linkedSinceBuild > _leafCount || Depth() > 2 * BalancedDepth() + 2) {
            Build(workers, leastShared);
        }
        _isDeferred = false;
    }

    /// Gives the visitor the number and payload of each leaf whose widened box overlaps that box. Each query keeps its
    /// own stack, so that a visitor may query the tree again.
    template <class Visitor>
    void Query(const Box& box, const Visitor& visit) const {
        if (_root == EMPTY) return;
        // A walk holds no more than one waiting node for each level above the one that it is at.
        const auto most = static_cast<std::size_t>(Depth()) + 1;
        std::array<int, SMALL_STACK> small;
        std::vector<int> large;
        std::span<int> stack = small;
        if (most > SMALL_STACK) {
            large.resize(most);
            stack = large;
        }
        std::size_t size = 0;
        stack[size++] = _root;
        while (size > 0) {
            const int ref = stack[--size];
            if (IsLeaf(ref)) {
                const Leaf& leaf = _leaves[LeafOf(ref)];
                if (leaf.box.Overlaps(box)) visit(LeafOf(ref), leaf.payload);
                continue;
            }
            const Node& node = _nodes[ref];
            if (!node.box.Overlaps(box)) continue;
            stack[size++] = node.children[1];
            stack[size++] = node.children[0];
        }
    }

    /// The most levels from the root down to a leaf.
    int Depth() const { return _root == EMPTY || IsLeaf(_root) ? 0 : _nodes[_root].height; }

private:
    /// A reference to a node or a leaf: internal nodes count up from 0, leaves down from -1.
    static constexpr int EMPTY = std::numeric_limits<int>::max();
    static constexpr int NO_PARENT = -1;

    /// Aligned to its size, so that a query reads one line for it.
    struct alignas(32) Node {
        Box box;
        int children[2] = {EMPTY, EMPTY};
        int parent = NO_PARENT;
        /// The most levels down to a leaf.
        int height = 1;
    };

    struct LeafFields {
        Box box;
        int parent = NO_PARENT;
        bool isUsed = false;
        Payload payload{};
    };
    /// Aligned to the power of two at or above its size, up to a line, so that a query reads as few lines for it as
    /// its size allows.
    struct alignas(std::min<std::size_t>(64, std::bit_ceil(sizeof(LeafFields)))) Leaf : LeafFields {};

    /// A leaf as the build sorts it, by twice its centre.
    struct Sorted {
        Vec2 centre;
        int leaf = 0;
    };

    /// Leaves of `_order` that one thread builds the tree of, below a side of that parent.
    struct Piece {
        std::size_t begin = 0;
        std::size_t end = 0;
        int parent = NO_PARENT;
        int side = 0;
        /// The number of its root, if that is a node.
        int node = 0;
    };

    /// So many pieces even out what a thread that is held up leaves to the others.
    static constexpr std::size_t SHARED_PIECES = 8;

    static bool IsLeaf(int ref) { return ref < 0; }
    static int LeafOf(int ref) { return ~ref; }
    static int RefOf(int leaf) { return ~leaf; }
    /// Half the perimeter, which is what a box costs a query that passes by.
    static float Cost(const Box& box) { return box.max.x - box.min.x + box.max.y - box.min.y; }
    /// Enough for a query of a tree of millions of leaves that `Finish` has kept near balanced, on the stack: a deeper
    /// tree, between one leaf put in after another, has a query allocate.
    static constexpr std::size_t SMALL_STACK = 64;
    /// How much wider than the build made them a tree's boxes may grow by fitting them again before it is built anew.
    static constexpr float MOST_LOOSENING = 1.25f;

    const Box& BoxOf(int ref) const { return IsLeaf(ref) ? _leaves[LeafOf(ref)].box : _nodes[ref].box; }
    int& ParentOf(int ref) { return IsLeaf(ref) ? _leaves[LeafOf(ref)].parent : _nodes[ref].parent; }

    int HeightOf(int ref) const { return IsLeaf(ref) ? 0 : _nodes[ref].height; }

    int BalancedDepth() const { return std::bit_width(static_cast<unsigned>(std::max(_leafCount - 1, 0))); }

    int NewNode() {
        if (_freeNodes.empty()) {
            _nodes.emplace_back();
            return static_cast<int>(_nodes.size()) - 1;
        }
        const int node = _freeNodes.back();
        _freeNodes.pop_back();
        return node;
    }

    void Fit(int node) {
        const auto [first, second] = _nodes[node].children;
        _nodes[node].box = BoxOf(first).Including(BoxOf(second));
        _nodes[node].height = 1 + std::max(HeightOf(first), HeightOf(second));
    }

    /// Fits every node's box around its children again, which the build numbered after it, and gives whether the
    /// boxes are still about as tight as the build made them.
    bool FitsAgain() {
        float cost = 0;
        for (auto node = std::ssize(_nodes); node-- > 0;) {
            const auto [first, second] = _nodes[node].children;
            _nodes[node].box = BoxOf(first).Including(BoxOf(second));
            cost += Cost(_nodes[node].box);
        }
        return cost <= MOST_LOOSENING * _costWhenBuilt;
    }

    /// Fits the boxes from that node up to the root.
    void Refit(int node) {
        for (; node != NO_PARENT; node = _nodes[node].parent) Fit(node);
    }

    /// Hangs the replacement where the old one hung below that node, or at the root, and fits the boxes above.
    void Replace(int node, int old, int replacement) {
        if (node == NO_PARENT) {
            _root = replacement;
            return;
        }
        int* children = _nodes[node].children;
        children[children[0] == old ? 0 : 1] = replacement;
        Refit(node);
    }

    /// Puts the leaf beside the node where it adds the least to the boxes that a query passes.
    void Link(int leaf) {
        const int ref = RefOf(leaf);
        _isAsBuilt = false;
        if (_root == EMPTY) {
            _root = ref;
            _leaves[leaf].parent = NO_PARENT;
            return;
        }
        const Box box = _leaves[leaf].box;
        int sibling = _root;
        while (!IsLeaf(sibling)) {
            const Node& node = _nodes[sibling];
            const float combined = Cost(node.box.Including(box));
            // Pairing with this node adds a parent around both; going lower widens this node in any case.
            const float here = 2 * combined;
            const float inherited = 2 * (combined - Cost(node.box));
            float lower[2];
            for (int side = 0; side < 2; ++side) {
                const int child = node.children[side];
                const float widened = Cost(BoxOf(child).Including(box));
                lower[side] = inherited + (IsLeaf(child) ? widened : widened - Cost(BoxOf(child)));
            }
            if (here < lower[0] && here < lower[1]) break;
            sibling = node.children[lower[1] < lower[0] ? 1 : 0];
        }

        const int oldParent = ParentOf(sibling);
        const int parent = NewNode();
        _nodes[parent] = {{}, {sibling, ref}, oldParent};
        Fit(parent);
        ParentOf(sibling) = parent;
        _leaves[leaf].parent = parent;
        Replace(oldParent, sibling, parent);
    }

    void Unlink(int leaf) {
        const int ref = RefOf(leaf);
        _isAsBuilt = false;
        const int parent = _leaves[leaf].parent;
        if (parent == NO_PARENT) {
            _root = EMPTY;
            return;
        }
        const Node& node = _nodes[parent];
        const int sibling = node.children[node.children[0] == ref ? 1 : 0];
        const int grandparent = node.parent;
        ParentOf(sibling) = grandparent;
        Replace(grandparent, parent, sibling);
        _freeNodes.push_back(parent);
        _leaves[leaf].parent = NO_PARENT;
    }

    void Build(WorkerThreads* workers, std::size_t leastShared) {
        _linkedSinceBuild = 0;
        _nodes.clear();
        _freeNodes.clear();
        _order.clear();
        for (int leaf = 0; leaf < static_cast<int>(_leaves.size()); ++leaf) {
            if (_leaves[leaf].isUsed) _order.push_back({_leaves[leaf].box.min + _leaves[leaf].box.max, leaf});
        }
        if (_order.empty()) {
            _root = EMPTY;
            return;
        }
        // A tree of n leaves has n - 1 nodes, numbered as a build from the root down takes them.
        _nodes.reserve(_order.size());
        _nodes.resize(_order.size() - 1);
        if (workers && workers->Count() > 0 && _order.size() >= leastShared) {
            BuildShared(*workers);
        } else {
            _root = BuildBelow(_order, NO_PARENT, 0);
        }
        _costWhenBuilt = 0;
        for (const Node& node : _nodes) _costWhenBuilt += Cost(node.box);
        _isAsBuilt = true;
    }

    /// Orders the leaves so that those of the first half lie on the lower side of the longer side of their centres,
    /// and gives where the second half begins. Which leaves go to which half depends only on the leaves, not on their
    /// order: ties go by number, so that the same boxes always give the same tree.
    static std::span<Sorted>::iterator Halve(std::span<Sorted> leaves) {
        Box centres = Box::Around(leaves.front().centre, {});
        for (const Sorted& sorted : leaves) centres = centres.Including(sorted.centre);
        const int axis = centres.Size().x >= centres.Size().y ? 0 : 1;
        const auto middle = leaves.begin() + static_cast<std::ptrdiff_t>(leaves.size() / 2);
        std::ranges::nth_element(leaves, middle, [axis](const Sorted& a, const Sorted& b) {
            return a.centre[axis] < b.centre[axis] || (a.centre[axis] == b.centre[axis] && a.leaf < b.leaf);
        });
        return middle;
    }

    /// Builds the tree of those leaves below that parent, its root numbered `node` if it is not a leaf, and gives it.
    int BuildBelow(std::span<Sorted> leaves, int parent, int node) {
        if (leaves.size() == 1) {
            _leaves[leaves.front().leaf].parent = parent;
            return RefOf(leaves.front().leaf);
        }
        const auto middle = Halve(leaves);
        // The first half's nodes follow this one, and then the second half's.
        const auto firstCount = static_cast<int>(middle - leaves.begin());
        _nodes[node].parent = parent;
        _nodes[node].children[0] = BuildBelow(std::span(leaves.begin(), middle), node, node + 1);
        _nodes[node].children[1] = BuildBelow(std::span(middle, leaves.end()), node, node + firstCount);
        Fit(node);
        return node;
    }

    /// Builds the same tree as `BuildBelow`: this thread halves the leaves down to a few pieces, and the threads then
    /// build a piece each, taking the next that nobody has, before this one fits the boxes above them.
    void BuildShared(WorkerThreads& workers) {
        _pieces.clear();
        _halved.clear();
        _pieces.push_back({0, _order.size(), NO_PARENT, 0, 0});
        // Level by level, so that the first of those left is always one of the largest.
        std::size_t first = 0;
        while (_pieces.size() - first < SHARED_PIECES && _pieces[first].end - _pieces[first].begin >= 2) {
            const Piece piece = _pieces[first++];
            const std::span<Sorted> leaves = std::span(_order).subspan(piece.begin, piece.end - piece.begin);
            const std::size_t middle = piece.begin + static_cast<std::size_t>(Halve(leaves) - leaves.begin());
            _nodes[piece.node].parent = piece.parent;
            if (piece.parent != NO_PARENT) _nodes[piece.parent].children[piece.side] = piece.node;
            _halved.push_back(piece.node);
            const auto firstCount = static_cast<int>(middle - piece.begin);
            _pieces.push_back({piece.begin, middle, piece.node, 0, piece.node + 1});
            _pieces.push_back({middle, piece.end, piece.node, 1, piece.node + firstCount});
        }
        const std::span<const Piece> pieces = std::span(_pieces).subspan(first);
        std::atomic<std::size_t> next = 0;
        auto build = [&](int) {
            for (std::size_t index; (index = next.fetch_add(1, std::memory_order_relaxed)) < pieces.size();) {
                const Piece& piece = pieces[index];
                const int ref = BuildBelow(std::span(_order).subspan(piece.begin, piece.end - piece.begin),
                                           piece.parent, piece.node);
                if (piece.parent == NO_PARENT) {
                    _root = ref;
                } else {
                    _nodes[piece.parent].children[piece.side] = ref;
                }
            }
        };
        workers.Run(build);
        // A node's children come after it.
        for (const int node : _halved | std::views::reverse) Fit(node);
        if (!_halved.empty()) _root = _halved.front();
    }

    std::vector<Node> _nodes;
    std::vector<int> _freeNodes;
    std::vector<Leaf> _leaves;
    std::vector<int> _freeLeaves;
    int _leafCount = 0;
    int _root = EMPTY;
    int _linkedSinceBuild = 0;
    bool _isDeferred = false;
    /// Whether the nodes are those of the last build, each numbered before its children, with the same leaves below.
    bool _isAsBuilt = false;
    float _costWhenBuilt = 0;

    // Kept so that building allocates nothing once it has been done at that size.
    std::vector<Sorted> _order;
    std::vector<Piece> _pieces;
    std::vector<int> _halved;
};

}  // namespace velmora::inline engine
