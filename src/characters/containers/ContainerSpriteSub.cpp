/*
 * Keeps the look of a container as a list of segments, each with its parts, sprites and colour
 * table, and carries that look over to the renderers. The segments come from child objects or from
 * saved data, after which `Refresh` applies colours, tint, flip, layers and orders together. Later
 * setters store their value and touch just the matching property of the renderers. Opening and
 * closing is passed on to the `ContainerSub` on the same object, which may be missing, so its
 * absence is handled wherever it is asked. Replacing parts brings the new ones into the current
 * flip before they are refreshed.
 */
#include "characters/containers/ContainerSpriteSub.h"

#include "characters/containers/ContainerOutlines.h"
#include "characters/containers/ContainerSub.h"
#include "core/util/Log.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SortingLayers.h"

namespace velmora {
namespace {

using EElement = EContainerSegmentElement;

constexpr float DEPTH_STEP = 0.1f;

void MirrorOutline(SceneObject& object, float axis) {
    ContainerOutlines::Change(object, [axis](Vec2 point) { return Vec2(2 * axis - point.x, point.y); });
}

/// Only the first part with any sprites is compared.
bool HaveSameFirstPart(const ContainerSegmentSpriteData& a, const ContainerSegmentSpriteData& b) {
    for (const EElement element : SEGMENT_ELEMENTS) {
        if (a[element].ColourGroups != b[element].ColourGroups) return false;
        if (a[element].ColourGroups.empty()) continue;
        return std::ranges::equal(a[element].SpriteRefs, b[element].SpriteRefs, {}, &SpriteReference::SubObjectName,
                                  &SpriteReference::SubObjectName);
    }
    return true;
}

bool AreColoursAmong(const ContainerSegmentSpriteData& a, const ContainerSegmentSpriteData& b) {
    return std::ranges::all_of(*a.Colours, [&](const auto& entry) {
        const Colour* theirs = b.Colours->Find(entry.first);
        return theirs && *theirs == entry.second;
    });
}

}  // namespace

void ContainerSpriteSub::Describe(Fields<ContainerSpriteSub>& fields) {
    fields.Add("SegmentedSpriteData", &ContainerSpriteSub::SegmentedSpriteData);
}

// Adopts the children in their order, filling the entries that exist and adding more as needed.
// The conversion has to stand between adopting and `Refresh`: it reads the colours from the
// renderers' tints, which `Refresh` then overwrites from the tables.
void ContainerSpriteSub::OnCreate() {
    std::size_t count = 0;
    for (SceneObject* child : Object().Children()) {
        if (child->Name() != ContainerSegment::OBJECT_NAME) continue;
        if (count == SegmentedSpriteData.size()) SegmentedSpriteData.emplace_back();
        SegmentedSpriteData[count++].Adopt(*child);
    }
    if (HasSegment(0) && SegmentedSpriteData.front().Colours->empty()) ConvertLegacyColours();
    Refresh();
}

void ContainerSpriteSub::OnStart() {
    // Its container may be added a frame after it.
    if (!LinkedContainer()) StartRoutine(LookForContainer());
}

Routine ContainerSpriteSub::LookForContainer() {
    co_await NextFrame();
    if (LinkedContainer()) co_return;
    Log::PostLog(ESeverity::Warning, this,
                 "Container sprite sub had no container sub attached, this could lead to unexpected behaviour!");
}

// Derives a group for each sprite from its current tint and stores it at the sprite's place in
// `ColourGroups`. That list must already be as long as the list of renderers, because `transform`
// writes into it without making it grow.
void ContainerSpriteSub::ConvertLegacyColours() {
    Log::PostLog(ESeverity::Warning,
                 "Legacy container found on {0}, attempting automatic conversion but colour groups may be unintended",
                 Object().Name());
    for (ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        segment.Colours->Set(EColourGroupType::NotColourable, Colour::WHITE);
        for (SegmentReferenceData& part : segment.Parts) {
            std::ranges::transform(
                part.SpriteRenderers, part.ColourGroups.begin(),
                [&](const SpriteRenderer* renderer) { return segment.GroupForLegacyColour(renderer->Tint()); });
        }
    }
}

ContainerSub* ContainerSpriteSub::LinkedContainer() const {
    return GetComponent<ContainerSub>();
}

void ContainerSpriteSub::Refresh() const {
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        segment.ForEachSprite([&](SpriteRenderer& renderer, EColourGroupType group) {
            // The tint is multiplied in here and not stored in the table, so a selection can be
            // tinted and set back to white without losing the segment's own colours.
            renderer.SetTint(segment.ColourOf(group) * _tint);
            renderer.SetEnabled(_isShown);
            renderer.SetFlipped(_isFlipped);
            renderer.SetSortingLayer(_sortingLayer);
            renderer.Object().SetLayer(_objectLayer);
        });
    }
    ApplySortingOrders();
}

// Both must have the same number of segments with matching colours, pair by pair. Sprites are
// compared in the first segment alone, and two containers without segments count as equal.
bool ContainerSpriteSub::IsEqualTo(const IRendererTouchpoint& other) const {
    const auto* container = dynamic_cast<const ContainerSpriteSub*>(&other);
    if (!container || !std::ranges::equal(SegmentedSpriteData, container->SegmentedSpriteData, AreColoursAmong)) {
        return false;
    }
    return !HasSegment(0) || HaveSameFirstPart(SegmentedSpriteData.front(), container->SegmentedSpriteData.front());
}

// Without an outline the box is empty, which `ClosedFrame` allows for by starting from its first
// sprite.
Box ContainerSpriteSub::GetBounds() const {
    const auto* outline = GetComponent<PolygonCollider>();
    return outline ? outline->Bounds() : Box{};
}

int ContainerSpriteSub::GetRendererCount() const {
    int count = 0;
    ForEachRenderer([&](SpriteRenderer&) { ++count; });
    return count;
}

void ContainerSpriteSub::SetRendererColour(Colour tint) {
    _tint = tint;
    Refresh();
}

void ContainerSpriteSub::SetShown(bool shown) {
    _isShown = shown;
    ForEachRenderer([&](SpriteRenderer& renderer) { renderer.SetEnabled(shown); });
}

// The upper order is given out when some segment has a front part, opened or closed. Otherwise
// nothing is drawn there, and the back order answers both questions.
int ContainerSpriteSub::GetSortingOrder(bool upperOrder) const {
    const auto hasFront = [](const ContainerSegmentSpriteData& segment) {
        return segment[EElement::OpenedFront].LinkedChild || segment[EElement::ClosedFront].LinkedChild;
    };
    return upperOrder && std::ranges::any_of(SegmentedSpriteData, hasFront) ? _frontOrder : _backOrder;
}

void ContainerSpriteSub::SetSortingOrder(int order) {
    ContainerSub* container = LinkedContainer();
    // Leaves room between back and front for what is held: order 10 with an offset of 3 puts the
    // back at 10 and the front at 13. Without a container the front is one above the back.
    const std::pair orders{order, order + (container ? container->GetDeepFrontOffset() : 1)};
    // The buffer holds both orders, so a changed offset gets through even when `order` is the
    // same. An empty buffer equals no pair, so the first call is applied. Stopping here also keeps
    // the event from being raised for nothing.
    if (std::exchange(_bufferedSortingOrders, orders) == orders) return;
    std::tie(_backOrder, _frontOrder) = orders;
    ApplySortingOrders();
    _onSortingOrderChanged.Raise(this);
}

void ContainerSpriteSub::ApplySortingOrders() const {
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        for (const EElement element : SEGMENT_ELEMENTS) {
            const int order = IsFrontElement(element) ? _frontOrder : _backOrder;
            for (SpriteRenderer* renderer : segment[element].SpriteRenderers) renderer->SetOrder(order);
        }
    }
}

// Gives -1 when there is no container to own a group.
int ContainerSpriteSub::GetManagedSortingGroup() const {
    const ContainerSub* container = LinkedContainer();
    return container ? container->SortingGroup() : -1;
}

void ContainerSpriteSub::SetSortingLayerID(int layerID) {
    _sortingLayer = layerID;
    ForEachRenderer([&](SpriteRenderer& renderer) { renderer.SetSortingLayer(layerID); });
    OnSortingLayerChanged.Raise(layerID);
}

void ContainerSpriteSub::SendToRenderLayer(std::string_view layerName) {
    SetSortingLayerID(SortingLayers::IdOf(layerName));
}

void ContainerSpriteSub::SendToObjectLayer(int layerId) {
    _objectLayer = layerId;
    ForEachRenderer([&](SpriteRenderer& renderer) { renderer.Object().SetLayer(layerId); });
}

Vec2 ContainerSpriteSub::GetMirrorReferencePoint() const {
    const std::vector<Vec2> outline = ContainerOutlines::Of(Object());
    if (outline.empty()) return {0, 0};
    // Starts from the first point and not from a default box, so that the object's origin does not
    // pull the centre towards itself.
    Box bounds{outline.front(), outline.front()};
    for (const Vec2& point : outline) bounds = bounds.Including(point);
    return bounds.Centre();
}

// Mirrors positions and outlines once, then sets the flag on the sprites. With a base outline from
// x = 1 to x = 5 the axis is 3, so a sprite at 2 moves to 4, and a second flip brings it back to
// 2. The base outline keeps its centre, so the axis is the same before and after.
void ContainerSpriteSub::Flip() {
    _isFlipped = !_isFlipped;
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        for (const SegmentReferenceData& part : segment.Parts) MirrorPart(part);
    }
    MirrorOutline(Object(), GetMirrorReferencePoint().x);
    ForEachRenderer([&](SpriteRenderer& renderer) { renderer.SetFlipped(_isFlipped); });
    _onMirrored.Raise(this);
}

void ContainerSpriteSub::MirrorPart(const SegmentReferenceData& part) const {
    // A part without an object has no outline to change.
    if (!part.LinkedChild) return;
    const float axis = GetMirrorReferencePoint().x;
    MirrorOutline(*part.LinkedChild, axis);
    for (const SpriteRenderer* renderer : part.SpriteRenderers) {
        const Vec3 position = renderer->Object().LocalPosition();
        renderer->Object().SetLocalPosition(Vec2(2 * axis - position.x, position.y));
    }
}

EContainerState ContainerSpriteSub::GetStateForSegment(int segmentIndex) const {
    const ContainerSub* container = LinkedContainer();
    return container ? container->GetStateForSegment(segmentIndex) : EContainerState::Invalid;
}

void ContainerSpriteSub::OpenSegment(int segmentIndex) const {
    if (ContainerSub* container = LinkedContainer())
        container->SetSegmentAtIndexTo(segmentIndex, EContainerState::Open);
}

void ContainerSpriteSub::CloseSegment(int segmentIndex) const {
    if (ContainerSub* container = LinkedContainer())
        container->SetSegmentAtIndexTo(segmentIndex, EContainerState::Closed);
}

// False for a missing container or segment, so a caller need not check the index first.
bool ContainerSpriteSub::CanSegmentBeStateManipulated(int segmentIndex) const {
    const ContainerSub* container = LinkedContainer();
    const ContainerSegment* segment = container ? container->GetSegmentAtIndex(segmentIndex) : nullptr;
    return segment && !segment->IsNotStateSwitchable();
}

// Decides for both `ReplaceDataForSegment` and `HasColourDataFor` which parts a mode covers, so
// the two agree. `Invalid` covers none.
bool ContainerSpriteSub::IsSegmentInReplacementMode(EElement element, EContainerDataReplacementMode mode) {
    switch (mode) {
        case EContainerDataReplacementMode::Full: return true;
        case EContainerDataReplacementMode::Closed: return element == EElement::Closed || IsFrontElement(element);
        case EContainerDataReplacementMode::Open: return element == EElement::OpenedBack;
        case EContainerDataReplacementMode::Additions:
            return element == EElement::RegularOpenAdditions || element == EElement::SpecialOpenAdditions;
        default: return false;
    }
}

// Completes `newData` until it describes the whole segment and then puts it in the old one's
// place. The segment's object stays the same, as `ContainerSub` refers to the component on it.
void ContainerSpriteSub::ReplaceDataForSegment(int segmentIndex, ContainerSegmentSpriteData newData, Vec3 moveOffset,
                                               EContainerDataReplacementMode replacementMode) {
    if (!HasSegment(segmentIndex)) return;
    ContainerSegmentSpriteData& segment = SegmentedSpriteData[segmentIndex];
    newData.LinkedChild = segment.LinkedChild;
    for (const auto& [group, colour] : *segment.Colours) {
        // Colours that come with the new data win. The old ones fill the gaps, so that the parts
        // which are kept still find theirs.
        if (!newData.Colours->Contains(group)) newData.Colours->Set(group, colour);
    }

    for (const EElement element : SEGMENT_ELEMENTS) {
        if (!IsSegmentInReplacementMode(element, replacementMode)) {
            // Parts outside the mode are carried over with their objects, which is why just the
            // others are destroyed below.
            newData[element] = segment[element];
            continue;
        }
        if (SceneObject* oldPart = segment[element].LinkedChild) {
            oldPart->SetActive(false);
            oldPart->Destroy();
        }
        TakeOverPart(newData[element], *segment.LinkedChild, moveOffset);
    }

    // Has to follow the loop: before the kept parts are copied in, colours that they alone use
    // would seem unused and be dropped.
    CleanseColourGroups(newData);
    segment = std::move(newData);
    Refresh();
    // The reference now shows the new data, with the old segment object in it. The component there
    // is regenerated last, once the parts are complete.
    if (auto* component = segment.LinkedChild->GetComponent<ContainerSegment>()) component->Regenerate();
}

// Moves the outline and the sprites by the same offset, so that what is clicked stays under what
// is drawn.
void ContainerSpriteSub::TakeOverPart(const SegmentReferenceData& part, SceneObject& segmentObject,
                                      Vec3 moveOffset) const {
    if (!part.LinkedChild) return;
    part.LinkedChild->SetParent(&segmentObject);
    ContainerOutlines::Change(*part.LinkedChild, [&](Vec2 point) { return point + Vec2(moveOffset); });
    for (const SpriteRenderer* renderer : part.SpriteRenderers) {
        renderer->Object().SetLocalPosition(renderer->Object().LocalPosition() + moveOffset);
    }
    // Mirrored after the move, since the offset is meant for the unflipped container. With the
    // axis at 3, a sprite at 1 and an offset of 1, it goes to 2 and then to 4.
    if (_isFlipped) MirrorPart(part);
}

// Counts steps from the last segment to the first, so the last gets the smallest depths. If both
// of two segments have two `Closed` sprites and one `ClosedFront`, the last one gets 0 and 0.1,
// with its front at 0.1. The next segment starts at step 2, with 0.2 and 0.3, and its front at
// 0.3.
void ContainerSpriteSub::RecalculateZSorting() {
    std::size_t deepest = 0;
    for (auto segment = SegmentedSpriteData.rbegin(); segment != SegmentedSpriteData.rend(); ++segment) {
        // All parts of a segment count from the same base and may share depths. Front parts are
        // told apart from the others by their sorting order.
        const std::size_t base = deepest;
        for (const EElement element : SEGMENT_ELEMENTS) {
            std::size_t step = base + (IsFrontElement(element) ? 1 : 0);
            if (IsSegmentInReplacementMode(element, EContainerDataReplacementMode::Additions)) {
                // Additions are seen together with the opened back, so they take the steps after
                // its sprites: behind three of them the first addition gets step 3.
                step += (*segment)[EElement::OpenedBack].SpriteRenderers.size();
            }
            for (const SpriteRenderer* renderer : (*segment)[element].SpriteRenderers) {
                SceneObject& layer = renderer->Object();
                layer.SetLocalPosition(Vec3(Vec2(layer.LocalPosition()), static_cast<float>(step++) * DEPTH_STEP));
            }
            deepest = std::max(deepest, step);
        }
    }
}

// Returns a part, not a segment. The pointer leads into `SegmentedSpriteData`, so it must not be
// kept while segments are added or replaced.
const SegmentReferenceData* ContainerSpriteSub::GetFirstSegmentWithRenderers() const {
    for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
        for (const SegmentReferenceData& part : segment.Parts) {
            if (!part.SpriteRenderers.empty()) return &part;
        }
    }
    return nullptr;
}

// Falls back on (0, 0) both without a segment and without a closed sprite in the first one.
Vec2 ContainerSpriteSub::GetFirstSpriteOffset() const {
    if (!HasSegment(0)) return {0, 0};
    const auto& closed = SegmentedSpriteData.front()[EElement::Closed].SpriteRenderers;
    return closed.empty() ? Vec2(0, 0) : Vec2(closed.front()->Object().LocalPosition());
}

}  // namespace velmora
