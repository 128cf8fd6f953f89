/*
 * Turns what the renderer touchpoint reports into colliders: merged polygons on the renderers
 * under one composite, or a single capsule on the entity. A routine started in OnStart finds the
 * touchpoint, waits for its shapes, builds once and then subscribes to flips. From then on a
 * change of flip goes through FollowFlip to GenerateCollider, which rebuilds or mirrors according
 * to the collider type. The flip last applied is kept in _cachedFlip, which also decides whether
 * traced outlines are mirrored.
 */
#include "map/entities/GenerateColliderFromChildren.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/physics/CompositeCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/SizedColliders.h"

namespace velmora {
namespace {

constexpr float SMALLEST_CAPSULE_SIDE = 0.001f;

/// Reverses the points too, so that the winding stays the same.
std::vector<Vec2> Mirrored(std::span<const Vec2> path) {
    // The triangle (0,0), (2,0), (2,1) becomes (-2,1), (-2,0), (0,0), and both run
    // counterclockwise.
    std::vector<Vec2> mirrored(path.rbegin(), path.rend());
    for (Vec2& point : mirrored) point.x = -point.x;
    return mirrored;
}

/// `SimplifyOutline`, remembered for the very same points and tolerance: every thing of a kind traces the same
/// outlines, and a map holds thousands of things of a few hundred kinds.
class RememberedOutlines {
public:
    std::vector<Vec2> Simplified(std::span<const Vec2> points, float tolerance) {
        const View view{points, tolerance};
        if (const auto found = _outlines.find(view); found != _outlines.end()) return found->second;
        // A full store is emptied whole rather than entry by entry. Callers hold copies, so
        // nothing they use is lost.
        if (_outlines.size() >= MOST_REMEMBERED) _outlines.clear();
        std::vector<Vec2> simplified = SimplifyOutline(points, tolerance);
        // The key needs its own copy of the points, because the caller reuses the buffer behind
        // the span.
        _outlines.emplace(Key{{points.begin(), points.end()}, tolerance}, simplified);
        return simplified;
    }

private:
    static constexpr std::size_t MOST_REMEMBERED = 4'096;

    struct View {
        std::span<const Vec2> points;
        float tolerance;
    };
    struct Key {
        std::vector<Vec2> points;
        float tolerance;
    };

    /// Bit for bit, as the same bits give the same outline.
    static View ViewOf(const View& view) { return view; }
    static View ViewOf(const Key& key) { return {key.points, key.tolerance}; }

    // Being transparent, it lets a lookup compare a View with the stored keys, so points are
    // copied only for an outline not met before. Zero and minus zero differ here, which costs at
    // most a second entry.
    struct Same {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const View first = ViewOf(a);
            const View second = ViewOf(b);
            return std::bit_cast<std::uint32_t>(first.tolerance) == std::bit_cast<std::uint32_t>(second.tolerance) &&
                   first.points.size() == second.points.size() &&
                   std::memcmp(first.points.data(), second.points.data(), first.points.size_bytes()) == 0;
        }
    };
    struct Hash {
        using is_transparent = void;
        // A View and a Key with the same bits must hash alike, or lookups would miss; both
        // therefore pass through ViewOf.
        template <class A>
        std::size_t operator()(const A& outline) const {
            const View view = ViewOf(outline);
            return std::hash<std::string_view>()(
                       {reinterpret_cast<const char*>(view.points.data()), view.points.size_bytes()}) ^
                   std::bit_cast<std::uint32_t>(view.tolerance);
        }
    };

    std::unordered_map<Key, std::vector<Vec2>, Hash, Same> _outlines;
};

std::vector<Vec2> SimplifiedOutline(std::span<const Vec2> points, float tolerance) {
    static RememberedOutlines remembered;
    return remembered.Simplified(points, tolerance);
}

PolygonCollider& MergedPolygonOf(SceneObject& renderer) {
    if (auto* existing = renderer.GetComponent<PolygonCollider>()) return *existing;
    PolygonCollider& added = *renderer.AddComponent<PolygonCollider>();
    added.SetMerged(true);
    return added;
}

}  // namespace

void GenerateColliderFromChildren::Describe(Fields<GenerateColliderFromChildren>& fields) {
    fields.Add("_onStart", &GenerateColliderFromChildren::_onStart);
}

void GenerateColliderFromChildren::GenerateCollider(EColliderType colliderType, bool fromFlip) {
    // Empty until BuildWhenLoaded has found it, so an earlier call does nothing.
    if (!_rendererTouchpoint) return;
    if (colliderType == EColliderType::Polygon) BuildComposite();
    if (colliderType == EColliderType::Capsule) BuildCapsule();
    // Authored shapes are already there, so a first build leaves them alone and only a flip
    // changes them.
    if (colliderType == EColliderType::NonGeneratedPolygon && fromFlip) MirrorAuthoredPolygons();
}

void GenerateColliderFromChildren::OnStart() {
    RoutineAssistant::AssistRoutine(BuildWhenLoaded());
}

Routine GenerateColliderFromChildren::BuildWhenLoaded() {
    co_await NextFrame();
    _rendererTouchpoint = GetComponent<IRendererTouchpoint>();
    if (!_rendererTouchpoint) {
        Log::PostLog(ESeverity::Warning,
                     "No renderer touchpoint found to generate a collider from on object {0}, self destructing!",
                     Object().Name());
    }
    if (!_rendererTouchpoint || _rendererTouchpoint->GetColliderType() == EColliderType::None) {
        co_return DestroyComponent();
    }
    if (_onStart) {
        co_await Until([this] { return HasShapesToBuild(); });
        GenerateCollider(_rendererTouchpoint->GetColliderType(), false);
    }
    // Subscribing comes before the direct call, which catches up with an entity that is already
    // flipped. A composite has stored the flip while building, so for it the call usually does
    // nothing.
    _rendererTouchpoint->AssignToMirrorEvent(this, &GenerateColliderFromChildren::FollowFlip);
    FollowFlip();
}

bool GenerateColliderFromChildren::HasShapesToBuild() const {
    if (!_rendererTouchpoint || !_rendererTouchpoint->IsDoneLoading()) return false;
    // Only a capsule waits for a shape, since it needs a size. A polygon drawing may have no
    // outline at all, and waiting for one would never end.
    return _rendererTouchpoint->GetColliderType() != EColliderType::Capsule ||
           _rendererTouchpoint->GetPhysicsShapeCount(0) > 0;
}

void GenerateColliderFromChildren::FollowFlip() {
    if (_rendererTouchpoint->GetIsFlipped() == _cachedFlip) return;
    _cachedFlip = !_cachedFlip;
    GenerateCollider(_rendererTouchpoint->GetColliderType(), true);
}

void GenerateColliderFromChildren::BuildComposite() {
    // Read before tracing, because on the first build the stored flip is still false whatever the
    // renderer shows.
    _cachedFlip = _rendererTouchpoint->GetIsFlipped();
    Object().GetOrAddComponent<CompositeCollider>();
    for (int index = 0; index < _rendererTouchpoint->GetRendererCount(); ++index) {
        SceneObject& renderer = *_rendererTouchpoint->GetRendererAtIndex(index);
        // Most layers of a drawing have no outline, and need no collider.
        if (_rendererTouchpoint->GetPhysicsShapeCount(index) == 0 && !renderer.GetComponent<PolygonCollider>())
            continue;
        // A renderer that already has a collider gets here even with no shapes left, so that its
        // path count is set to zero.
        PolygonCollider& collider = MergedPolygonOf(renderer);
        TraceRenderer(collider, index, TOLERANCE_DEFAULT);
        // The coarser tolerance can leave a small outline without a usable shape, so it is traced
        // again with the finer one.
        if (!collider.HasShapes()) TraceRenderer(collider, index, TOLERANCE_LOWERED);
    }
}

void GenerateColliderFromChildren::TraceRenderer(PolygonCollider& collider, int rendererIndex, float tolerance) const {
    Vec2 shift = collider.Object().LocalPosition();
    // Mirroring negates the shift along with the point, so it is negated beforehand. With the
    // renderer at x = 2 and a point at 3, flipped: 3 + 2 = 5, mirrored to -5, and adding the
    // renderer's 2 gives -3, the mirror of 3.
    if (_cachedFlip) shift.x = -shift.x;
    collider.SetPathCount(_rendererTouchpoint->GetPhysicsShapeCount(rendererIndex));
    std::vector<Vec2> points;
    for (int shape = 0; shape < collider.PathCount(); ++shape) {
        points.clear();
        _rendererTouchpoint->GetPhysicsShape(points, shape, rendererIndex);
        std::vector<Vec2> path = SimplifiedOutline(points, tolerance);
        for (Vec2& point : path) point -= shift;
        collider.SetPath(shape, _cachedFlip ? Mirrored(path) : std::move(path));
    }
}

void GenerateColliderFromChildren::BuildCapsule() {
    CapsuleCollider& capsule = *Object().GetOrAddComponent<CapsuleCollider>();
    std::vector<Vec2> sizeAndOffset;
    // For a capsule the list holds a size, then optionally an offset, instead of an outline.
    _rendererTouchpoint->GetPhysicsShape(sizeAndOffset, -1, 0);
    // The capsule has been added by now, but keeps the size and offset it had.
    if (sizeAndOffset.empty() || std::min(sizeAndOffset[0].x, sizeAndOffset[0].y) < SMALLEST_CAPSULE_SIDE) return;
    capsule.SetSize(sizeAndOffset[0]);
    if (sizeAndOffset.size() > 1) capsule.SetOffset(sizeAndOffset[1]);
}

void GenerateColliderFromChildren::MirrorAuthoredPolygons() {
    // Inactive objects are included, or their shapes would face the wrong way once shown.
    for (PolygonCollider* collider : GetComponentsBelow<PolygonCollider>(ESearch::IncludeInactive)) {
        // What a container holds lies below it, but has shapes of its own.
        if (collider->GetComponentAbove<GenerateColliderFromChildren>() != this) continue;
        for (int index = 0; index < collider->PathCount(); ++index) {
            // This turns over the current path, so a second call undoes the first. FollowFlip
            // calls it only when the flip has really changed.
            collider->SetPath(index, Mirrored(collider->Path(index)));
        }
    }
}

}  // namespace velmora
