/*
 * Finds the container segment that would take an object dropped at a point. The constructor runs
 * one circle query over the container layers and keeps the hits, and Nearest picks out one side's,
 * climbs from each collider to its segment and ranks the segments by pivot height, then by index.
 * Physics is queried again only when the kept buffer came back full.
 */
#include "characters/containers/SegmentSearch.h"

#include <limits>

#include "characters/containers/ContainableSub.h"
#include "characters/containers/ContainerSub.h"
#include "core/util/LayeringConsts.h"
#include "core/util/Log.h"
#include "engine/physics/Physics.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {
namespace {

float PivotHeight(const SceneObject& object) {
    const auto* slots = object.GetComponent<TargetingSlots>();
    return slots ? slots->GetPivotWorldLocation().y : object.Position().y;
}

// The object's pivot must lie strictly below the container's, on the same sorting layer. The
// IsInside test refuses a container that is the object itself or lies in it, which would otherwise
// close a loop of containers.
bool CanHold(const ContainerSub& container, const SceneObject& object) {
    const auto* outer = container.GetComponent<IRendererTouchpoint>();
    const auto* inner = object.GetComponent<IRendererTouchpoint>();
    return outer && inner && outer->GetSortingLayerID() == inner->GetSortingLayerID() &&
           container.Object().Layer() != LayeringConsts::IGNORE_RAYCAST_OBJECT_LAYER &&
           PivotHeight(object) < PivotHeight(container.Object()) && !container.IsInside(object, Shift::Mode());
}

int LayerOfSide(bool backside) {
    return backside ? LayeringConsts::CONTAINER_INSIDE_OBJECT_LAYER : LayeringConsts::CONTAINER_OUTSIDE_OBJECT_LAYER;
}

}  // namespace

SegmentSearch::SegmentSearch(const SceneObject& object, Vec2 point) : _object(object), _point(point) {
    _count =
        Physics::FindInCircle(point, ContainableSub::CENTER_CHECK_RADIUS, _hits, LayeringConsts::CONTAINER_OBJECT_MASK);
}

ContainerSegment* SegmentSearch::Nearest(bool backside) const {
    // The hits of that side, as a query of its own would give them.
    std::array<Ref<Collider>, MOST_HITS> hits;
    std::size_t count = 0;
    // The buffer has room for 20 hits. At 19 or fewer none were dropped, so filtering by layer is
    // enough; at 20 some may be lost, and this side is asked for alone.
    if (std::cmp_less(_count, _hits.size())) {
        for (const Ref<Collider>& hit : std::span(_hits).first(_count)) {
            if (count < hits.size() && hit->Object().Layer() == LayerOfSide(backside)) hits[count++] = hit;
        }
    } else {
        count = Physics::FindInCircle(_point, ContainableSub::CENTER_CHECK_RADIUS, hits,
                                      std::uint32_t{1} << LayerOfSide(backside));
    }

    ContainerSegment* best = nullptr;
    float bestHeight = std::numeric_limits<float>::max();
    for (const Ref<Collider>& hit : std::span(hits).first(count)) {
        auto* segment = hit->GetComponentAbove<ContainerSegment>();
        if (!segment) {
            Log::PostLog(ESeverity::Warning,
                         "Hit a supposed container segment, but could not find an attached component!");
            continue;
        }
        const ContainerSub* container = segment->Container();
        if (!container || !CanHold(*container, _object) || PivotHeight(container->Object()) > bestHeight) continue;
        // Within one container the lower index wins: after segment 1, segment 2 is skipped, while
        // after 2, segment 1 replaces it.
        if (best && best->Container() == container && best->SegmentIndex < segment->SegmentIndex) continue;
        best = segment;
        bestHeight = PivotHeight(container->Object());
    }
    return best;
}

}  // namespace velmora
