/*
 * Takes a snapshot of which containables lie in which container segments and puts those links back
 * later. The constructor records them under object keys, so a snapshot still fits after objects
 * were deleted and re-created. Restore first unlinks whatever is contained now but was not then,
 * and after that relinks each recorded object.
 */
#include "editor/tools/history/ContainerLinks.h"

#include <unordered_set>

#include "characters/containers/ContainableSub.h"
#include "characters/containers/ContainerSub.h"
#include "engine/scene/Scene.h"
#include "map/rendering/AutoOrderInLayer.h"

namespace velmora {
namespace {

std::vector<ContainableSub*> AllContainables() {
    return Scene::FindComponents<ContainableSub>(ESearch::IncludeInactive);
}

bool IsContained(const ContainableSub& sub) {
    return sub.ContainerIn(EShiftMode::Primary) || sub.ContainerIn(EShiftMode::Secondary);
}

}  // namespace

ContainerLinks::ContainerLinks() : _hadShifts(Shift::HasAnyShifts()) {
    for (const ContainableSub* sub : AllContainables()) {
        if (!IsContained(*sub)) continue;
        Content content{ArchitectObjectReferencer::KeyFor(&sub->Object()), {}, sub->VisibleStates()};
        for (const auto& [mode, segment] : sub->LinkedSegments().Values()) {
            // A mode without a segment is stored as an empty place, so that Restore clears the
            // link in that mode too.
            content.places.Set(mode, segment ? Place{ArchitectObjectReferencer::KeyFor(&segment->Container()->Object()),
                                                     segment->SegmentIndex}
                                             : Place{});
        }
        _contents.push_back(std::move(content));
    }
}

void ContainerLinks::Restore() const {
    // The links are kept per shift mode, so they are not applied once the map has gained its first
    // shift or lost its last one.
    if (_hadShifts != Shift::HasAnyShifts()) return;
    std::unordered_set<const SceneObject*> contained;
    // A deleted object adds a null here, which matches no containable below.
    for (const Content& content : _contents) contained.insert(content.object->Object);
    // First, or a container that is now inside its former content would seem to form a circle.
    for (ContainableSub* sub : AllContainables()) {
        if (!IsContained(*sub) || contained.contains(&sub->Object())) continue;
        sub->SetLinks({EShiftMode::Primary, nullptr}, {EShiftMode::Primary, EContainerState::Invalid});
    }
    for (const Content& content : _contents) Restore(content);
}

void ContainerLinks::Restore(const Content& content) {
    auto* const sub = content.object->Object ? content.object->Object->GetComponent<ContainableSub>() : nullptr;
    // Linking may hide it, so it must first have taken its place in the draw order.
    if (!sub || (sub->GetAutoOrderer() && !sub->GetAutoOrderer()->IsRegistered())) return;

    ContainableSub::Segments segments;
    for (const auto& [mode, place] : content.places) {
        const SceneObject* const object = place.container ? place.container->Object.Get() : nullptr;
        const auto* const container = object ? object->GetComponent<ContainerSub>() : nullptr;
        segments.RegisterValue(mode, container ? container->GetSegmentAtIndex(place.segment) : nullptr);
        // A recorded container or segment that cannot be found ends the work on this object before
        // SetLinks, so its links in the other modes stay as they are too.
        if (place.container && !segments[mode]) return;
    }
    sub->SetLinks(std::move(segments), content.visibleStates);
}

}  // namespace velmora
