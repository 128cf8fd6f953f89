/*
 * Ties an object to the container segment it stands in, separately for each shift, and derives
 * from that link whether the object is shown and in which sorting group it is drawn. A move leads
 * through OnMoved to LookForSegment, which searches for a segment and stores it with Link. Loading
 * only stores indices, which DelayedStart hands to the containers once they exist. After the
 * linked segments change, RefreshBindings has to run: it breaks circles, renews the subscriptions
 * and regroups. During play the links from before are set aside, to be restored and saved.
 */
#include "characters/containers/ContainableSub.h"

#include "characters/containers/ContainerSub.h"
#include "characters/containers/SegmentSearch.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/base/Console.h"
#include "engine/base/Fetch.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "map/movement/MovableSub.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/AutoOrderInLayer.h"
#include "map/rendering/Layering.h"
#include "map/shifts/EnabledByShiftSub.h"

namespace velmora {
namespace {

constexpr EShiftMode BOTH_MODES[] = {EShiftMode::Primary, EShiftMode::Secondary};
// The distance from a backside state to its front counterpart. This relies on the enum listing the
// front states in the same order as the back ones.
constexpr int FRONT_OFFSET = static_cast<int>(EContainerState::OpenFront) - static_cast<int>(EContainerState::Open);

bool IsBackside(EContainerState state) {
    return static_cast<int>(state) < FRONT_OFFSET;
}

/// The state in which something on that side of the segment is seen at present.
EContainerState VisibleStateOn(const ContainerSegment& segment, bool backside) {
    // With the segment at Open, the backside gives Open and the front gives Open + FRONT_OFFSET,
    // which is OpenFront.
    return static_cast<EContainerState>(static_cast<int>(segment.State()) + (backside ? 0 : FRONT_OFFSET));
}

bool IsMissingFromOtherShift(const ContainerSegment& segment, EShiftMode mode) {
    const auto* presence = segment.GetComponentAbove<EnabledByShiftSub>();
    return Shift::HasAnyShifts() && presence && presence->IsDisabledInOtherMode(mode);
}

/// A component joins the end of its object's list and leaves it only when it is destroyed, and a mark for destruction
/// is never taken back: so the first of a class that is not marked stays the first until it is marked itself.
template <class T>
T* FirstKept(Ref<T>& kept, const Component& owner) {
    if (T* known = kept.Get(); known && !known->IsDestroyed()) return known;
    kept = owner.GetComponent<T>();
    return kept.Get();
}

// An index of -1 stands for no link, so a value made up only of such entries counts as empty.
bool HoldsAnyIndex(const ShiftableValue<int>& indices) {
    return std::ranges::any_of(indices.Values(), [](const auto& entry) { return entry.second >= 0; });
}

std::string WritePayload(const ShiftableValue<EContainerState>& states, const ShiftableValue<int>& segmentIndices,
                         const ShiftableValue<int>& containerIndices, bool pivotBasedCheck) {
    // Without a container in either shift nothing is written, and Deserialize returns early on a
    // record without fields.
    if (!HoldsAnyIndex(containerIndices)) return {};
    return SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, states, segmentIndices, containerIndices,
                                     pivotBasedCheck);
}

}  // namespace

void ContainableSub::Describe(Fields<ContainableSub>& fields) {
    fields.Add("_pivotBasedCheck", &ContainableSub::_pivotBasedCheck);
}

void ContainableSub::OnCreate() {
    RoutineAssistant::AssistRoutine(DelayedStart());
}

void ContainableSub::OnDestroy() {
    // The list is emptied before the first detach event is raised, so a listener that comes back
    // here finds no binding left to undo twice.
    for (const Binding& binding : std::exchange(_bindings, {})) UnbindDelegates(binding);
}

Routine ContainableSub::DelayedStart() {
    // A hidden object would never get this far, and one that is not in the draw order cannot join a group there.
    do {
        co_await NextFrame();
    } while (!GetComponent<Collider>() || (GetAutoOrderer() && !GetAutoOrderer()->IsRegistered()));

    auto* movable = GetComponent<MovableSub>();
    auto* targetingSlots = GetComponent<TargetingSlots>();
    if (!movable || !targetingSlots || !GetComponent<IRendererTouchpoint>()) {
        Log::PostLog(ESeverity::Warning, "Containable sub on {0} is missing necessary components, self destructing!",
                     Object().Name());
        // Without these parts it could neither follow moves nor be drawn in a group, so the whole
        // object goes, not just this component.
        Object().Destroy();
        co_return;
    }
    movable->OnMove.Subscribe(this, &ContainableSub::OnMoved);
    targetingSlots->OnPivotChange.Subscribe(this, &ContainableSub::OnPivotChange);

    // Pasted records name containers by the indices they had when copied. Those can be matched to
    // the new ones only after all records are read.
    if (_lookForReplacedIndices) co_await Until([] { return !AreRecordsBeingRead(); });
    // A container may load later than its contents, so the lookup is repeated each frame until
    // nothing is pending.
    for (LinkToContainers(); IsPending(); LinkToContainers()) co_await NextFrame();
}

ContainerSub* ContainableSub::FindLoadedContainer(int index) const {
    ContainerSub* container = index < 0 ? nullptr : ContainerSub::GetComponentByIndex(index, _lookForReplacedIndices);
    return container && !container->IsDestroyed() ? container : nullptr;
}

void ContainableSub::LinkToContainers() {
    if (!IsPending()) return;
    // Both are looked up first, since a pasted container forgets its old index when its last object arrives.
    std::vector<std::pair<EShiftMode, ContainerSub*>> found;
    for (const auto& [mode, index] : _loadedContainerIndex->Values()) {
        if (ContainerSub* container = FindLoadedContainer(index)) found.emplace_back(mode, container);
    }
    for (const auto& [mode, container] : found) container->OnLooseChildSpawned(Object(), mode);
}

// Turns the segment index that was loaded for this shift into a link to one of the given segments.
// With 3 segments, index 2 links to the last one, 3 logs a warning and links to none, and -1 links
// to none silently.
void ContainableSub::ForciblyLinkFromList(const std::vector<Ref<ContainerSegment>>& segments, EShiftMode mode) {
    const int index = _loadedSegmentIndex.Values().empty() ? -1 : _loadedSegmentIndex[mode];
    if (index >= std::ssize(segments)) {
        Log::PostLog(ESeverity::Warning,
                     "Attempted to link containable to segment from list, but index was out of range!");
    }
    _links.segments.RegisterValue(mode, index >= 0 && index < std::ssize(segments) ? segments[index] : nullptr);

    if (IsPending()) {
        // This shift is settled now. The record stops being pending only when the other shift has
        // no container to wait for either, and only then does LookForSegment work again.
        _loadedContainerIndex->RegisterValue(mode, -1);
        if (!HoldsAnyIndex(*_loadedContainerIndex)) _loadedContainerIndex.reset();
    }
    RefreshBindings();
    RecalculateVisibility();
}

AutoOrderInLayer* ContainableSub::GetAutoOrderer() const {
    return GetComponent<AutoOrderInLayer>();
}

ContainerSub* ContainableSub::ContainerIn(EShiftMode mode) const {
    const Ref<ContainerSegment> segment = _links.segments[mode];
    return segment ? segment->Container() : nullptr;
}

// Says whether the link is worth keeping in a record of that kind. A map keeps each valid link,
// while any other record keeps it only if the container is selected too and so travels along.
bool ContainableSub::IsLinkedToContainer(ESerializationType serializationType, EShiftMode mode) const {
    const ContainerSub* container = ContainerIn(mode);
    if (!container || _links.visibleStates[mode] == EContainerState::Invalid) return false;
    return serializationType == ESerializationType::Map ||
           ArchitectSelector::AllSelectedObjects().Contains(container->GetComponent<Selectable>());
}

void ContainableSub::SetLinks(Segments segments, ShiftableValue<EContainerState> visibleStates) {
    // Links given directly replace whatever was still waiting to be loaded.
    _loadedContainerIndex.reset();
    _links = {std::move(visibleStates), std::move(segments)};
    RefreshBindings();
    RecalculateVisibility();
}

void ContainableSub::UnlinkIfLinkedTo(const ContainerSub& container) {
    for (const EShiftMode mode : BOTH_MODES) {
        // Only the shift that is linked to this container loses its link; the other keeps its own.
        if (ContainerIn(mode) == &container) LinkOnlyIn(mode, nullptr, EContainerState::Invalid);
    }
    RefreshBindings();
}

// Moves the link to the segment with the same index in another container and keeps the visible
// state. If the new container has no such segment, the shift ends up without a link.
void ContainableSub::RelinkContainer(const ContainerSub& newContainer, EShiftMode mode) {
    const Ref<ContainerSegment> current = _links.segments[mode];
    ContainerSegment* segment = current ? newContainer.GetSegmentAtIndex(current->SegmentIndex) : nullptr;
    LinkOnlyIn(mode, segment, segment ? _links.visibleStates[mode] : EContainerState::Invalid);
    RefreshBindings();
    RecalculateVisibility();
}

bool ContainableSub::SearchesAtPivot() const {
    // By its middle, whatever stands in the street would belong to the wall behind it. A container's pivot is its top.
    return _pivotBasedCheck.value_or(!HoldsContainer());
}

// Drops or renews the remembered parts after something was marked for destruction. While the
// scene's count of marks stands still, no remembered part can have been marked, so a single
// comparison is enough. That is what lets the callers use Unchecked.
void ContainableSub::RecheckParts() const {
    const std::uint64_t marks = Scene::MarkCount();
    if (_partsSeenAt == marks) return;
    if (_collider.TargetIdentity().IsSet()) FirstKept(_collider, *this);
    if (_targetingSlots.TargetIdentity().IsSet()) FirstKept(_targetingSlots, *this);
    // Whether it holds one is asked again when it is asked for.
    if (const ContainerSub* known = _container.Get(); !known || known->IsDestroyed()) _container = nullptr;
    _partsSeenAt = marks;
}

Collider* ContainableSub::OwnCollider() const {
    RecheckParts();
    if (Collider* known = _collider.Unchecked()) return known;
    return FirstKept(_collider, *this);
}

TargetingSlots& ContainableSub::OwnTargetingSlots() const {
    RecheckParts();
    if (TargetingSlots* known = _targetingSlots.Unchecked()) return *known;
    if (TargetingSlots* slots = FirstKept(_targetingSlots, *this)) return *slots;
    return *RequireComponent<TargetingSlots>();
}

bool ContainableSub::HoldsContainer() const {
    RecheckParts();
    if (_container.Unchecked()) return true;
    // None can have joined the object since it was found to hold none, if none has been made since.
    if (_noContainerAt == ContainerSub::MadeCount()) return false;
    _container = GetComponent<ContainerSub>();
    // MadeCount is stored only when no container was found. The largest value stands for "found
    // one", so that the check above does not answer no once that container is gone.
    _noContainerAt = _container ? std::numeric_limits<std::uint64_t>::max() : ContainerSub::MadeCount();
    return _container;
}

// Ends one level of moving together. Only the outermost runs the lookups that were held back, once
// for each object, however often it moved.
ContainableSub::MovesTogether::~MovesTogether() {
    if (--_movesTogether > 0) return;
    // Whatever a lookup starts looks at once: those moves are no longer together.
    std::vector<HeldLookup> held = std::exchange(_heldLookups, {});
    for (std::size_t index = 0; index < held.size(); ++index) {
        // Memory is requested ahead in two steps: the object 6 places on gets its links and scene
        // object fetched, the one 3 places on its pivot. By the time its turn comes both should be
        // at hand. The results do not depend on it.
        if (const ContainableSub* ahead = AheadIn(held, index, 6, &HeldLookup::containable)) {
            ahead->FetchLookup();
            held[index + 6].object->FetchLines();
        }
        if (const ContainableSub* ahead = AheadIn(held, index, 3, &HeldLookup::containable)) ahead->FetchPivot();
        if (ContainableSub* containable = held[index].containable.Get()) {
            // Cleared before the lookup runs, so that an object whose lookup fails can still be
            // held in the next drag.
            containable->_isLookupHeld = false;
            // As each would have been called by the move that it heard of.
            Guarded([&] { containable->LookForSegment(*held[index].object); });
        }
    }
    // The next drag's step holds as many, without asking for the memory again.
    held.clear();
    // A lookup may itself have started moves that were held and left entries here; those must not
    // be overwritten by the empty list.
    if (_heldLookups.empty()) _heldLookups = std::move(held);
}

// Covers the memory from _loadedContainerIndex to the end of _links in one range. It depends on
// the order in which the header declares them: _links has to come after, with what LookForSegment
// reads lying between.
void ContainableSub::FetchLookup() const {
    const auto* begin = reinterpret_cast<const std::byte*>(&_loadedContainerIndex);
    FetchLines(begin, reinterpret_cast<const std::byte*>(&_links + 1) - begin);
}

void ContainableSub::FetchPivot() const {
    // Asking reads nothing, so a part that has gone since does no harm.
    if (const TargetingSlots* slots = _targetingSlots.Unchecked()) FetchLinesOf(*slots);
}

void ContainableSub::OnMoved() {
    if (_movesTogether == 0) return LookForSegment(Object());
    // The exchange returns the old flag, so three moves within one drag step add a single entry.
    if (!std::exchange(_isLookupHeld, true)) _heldLookups.push_back({this, &Object()});
}

// Finds the segment that the object now stands in and links the current shift to it. An inactive
// object keeps its link, since hiding inside a closed container must not undo it, and a pending
// one waits for its loaded link.
void ContainableSub::LookForSegment(const SceneObject& object) {
    const auto* collider = OwnCollider();
    if (!object.IsActive() || !collider || IsPending()) return;

    // The pivot's component lies on the same object, so where the object stands is where the pivot's entity does.
    const Vec2 point = SearchesAtPivot() ? OwnTargetingSlots().GetPivotWorldLocation(Vec2(object.Position()))
                                         : collider->Bounds().Centre();
    const SegmentSearch search(object, point);
    // The backside is tried first and wins wherever it finds a segment. The front is searched only
    // when the back has none.
    ContainerSegment* segment = search.Nearest(true);
    const bool backside = segment != nullptr;
    if (!segment) segment = search.Nearest(false);

    const EContainerState state = _links.visibleStates.Current();
    // Standing in the same segment is not enough: passing from its back to its front needs a new
    // visible state. An invalid state has no side, so during play the same segment counts as
    // unchanged.
    const bool isOnSameSide = !segment || state == EContainerState::Invalid || IsBackside(state) == backside;
    if (segment == _links.segments.Current() && isOnSameSide) return;

    // Whoever walks about in play stays visible, but is drawn inside a segment that it walks into as if placed there.
    const bool isInPlay = PlaymodeChanger::Instance() && PlaymodeChanger::Instance()->IsInGameplayMode();
    // Has to be asked before RefreshBindings, which adds the new segment to the bindings.
    const bool isEntering = segment && std::ranges::none_of(_bindings, [&](const Binding& bound) {
                                return bound.segment.Get() == segment;
                            });
    if (isInPlay) RememberLinksBeforePlay();
    // An invalid state makes the visibility check answer yes, so in play the object stays shown
    // whatever the segment's state.
    Link(Shift::Mode(), segment, segment && !isInPlay ? VisibleStateOn(*segment, backside) : EContainerState::Invalid);
    RefreshBindings();
    // RefreshBindings has just grouped it by the invalid state, so the group is set again from the
    // state it would have if placed there. The comparison fails if BreakCircles took the link
    // away.
    if (isInPlay && isEntering && segment == _links.segments.Current())
        RefreshSortingGroup(VisibleStateOn(*segment, backside));
}

void ContainableSub::OnPivotChange(float change, bool duringShift) {
    // Resetting a layer that was never changed is no step of the history, so it must not change the link either.
    if (!duringShift && change != 0) OnMoved();
}

void ContainableSub::RememberLinksBeforePlay() {
    // Only the first change in play is remembered. A later one would overwrite the editor's links
    // with those made by walking.
    if (_linksBeforePlay) return;
    _linksBeforePlay = _links;
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &ContainableSub::RestoreLinksAfterPlay);
}

void ContainableSub::RestoreLinksAfterPlay(EGameState, EGameState newState) {
    // Other changes of state leave the subscription and the remembered links alone until the
    // editor is back.
    if (newState != EGameState::Architect) return;
    PlaymodeChanger::OnChangePlaymode.Unsubscribe(this);
    _links = *std::exchange(_linksBeforePlay, std::nullopt);
    RefreshBindings();
    RecalculateVisibility();
}

// Stores the link as the current way of editing shifts asks, except for a segment that does not
// exist in the other shift. Such a segment can be linked in this shift alone.
void ContainableSub::Link(EShiftMode mode, ContainerSegment* segment, EContainerState visibleState) {
    if (segment && IsMissingFromOtherShift(*segment, mode)) {
        // Moved in every shift at once, it leaves the container that both shared in both, and that shift keeps none.
        if (Shift::IsMultiEdit() && _links.segments.Values().size() < 2) _links = {};
        return LinkOnlyIn(mode, segment, visibleState);
    }
    _links.segments.ChangeValueForMode(mode, segment);
    _links.visibleStates.ChangeValueForMode(mode, visibleState);
}

void ContainableSub::LinkOnlyIn(EShiftMode mode, ContainerSegment* segment, EContainerState visibleState) {
    const auto change = [mode]<class T>(ShiftableValue<T>& values, std::type_identity_t<T> value) {
        const EShiftMode other = Shift::GetOppositeShiftMode(mode);
        // The other shift's value is written out first. If both share segment A and Primary goes
        // to B, Secondary gets its own entry A before Primary becomes B; the other way round it
        // could read B. If both end up equal, they shrink to one shared entry.
        values.RegisterValue(other, values[other]);
        values.RegisterValue(mode, value);
        if (values.GetDistinctEntryCount() == 1) values.RevertAllToDefault(EShiftMode::Primary);
    };
    change(_links.segments, segment);
    change(_links.visibleStates, visibleState);
}

// Leaves a single entry, taken from the given shift, which then serves both.
void ContainableSub::CollapseOnto(EShiftMode mode) {
    _links = {{mode, _links.visibleStates[mode]}, {mode, _links.segments[mode]}};
    RefreshBindings();
    RecalculateVisibility();
}

// Drops a link to a container that itself lies inside this object. Without this, the climb from
// container to container in RecalculateVisibilityWithParentalCheck would never end.
void ContainableSub::BreakCircles() {
    for (const EShiftMode mode : BOTH_MODES) {
        const ContainerSub* container = ContainerIn(mode);
        if (container && container->IsInside(Object(), mode)) LinkOnlyIn(mode, nullptr, EContainerState::Invalid);
    }
}

void ContainableSub::RefreshBindings() {
    BreakCircles();
    // Segments still linked in either shift keep their binding and raise no events. The others are
    // detached here, before any new one is attached below.
    for (const Binding& binding : std::exchange(_bindings, {})) {
        const auto isLinkedIn = [&](EShiftMode mode) { return _links.segments[mode] == binding.segment; };
        std::ranges::any_of(BOTH_MODES, isLinkedIn) ? _bindings.push_back(binding) : UnbindDelegates(binding);
    }
    // The current shift comes first, so a segment that both shifts share is bound once, under the
    // shift on screen, and the second pass finds it bound.
    for (const EShiftMode mode : {Shift::Mode(), Shift::GetOppositeShiftMode(Shift::Mode())}) {
        const Ref<ContainerSegment> segment = _links.segments[mode];
        const bool isBound = std::ranges::find(_bindings, segment, &Binding::segment) != _bindings.end();
        if (segment && !isBound) BindDelegates(*segment, mode);
    }
    RefreshSortingGroup();
}

void ContainableSub::BindDelegates(ContainerSegment& segment, EShiftMode mode) {
    // Listed before the events below are raised, so a listener that causes another refresh does
    // not bind the segment twice.
    _bindings.push_back({&segment, mode});
    segment.OnContainerStateChangedWithContext.Subscribe(
        this, [this](ContainerSegment* changed, EContainerState) { StateChanged(changed); });
    // When the container moves away, its contents have to search again even though they stood
    // still.
    if (auto* movable = segment.GetComponentAbove<MovableSub>())
        movable->OnMove.Subscribe(this, &ContainableSub::OnMoved);

    const bool includeInGroup = mode == Shift::Mode() && segment.ShouldLinkToGroupInState(_links.visibleStates[mode]);
    segment.OnObjectAttached.Raise(&Object(), mode, includeInGroup);
    ContainerSegment::OnAnyObjectAttached.Raise(&Object(), mode, includeInGroup);
}

void ContainableSub::UnbindDelegates(const Binding& binding) {
    // The segment may have been destroyed first, and then there is nothing to unsubscribe from.
    if (!binding.segment) return;
    binding.segment->OnContainerStateChangedWithContext.Unsubscribe(this);
    if (auto* movable = binding.segment->GetComponentAbove<MovableSub>()) {
        movable->OnMove.Unsubscribe(this, &ContainableSub::OnMoved);
    }
    binding.segment->OnObjectDetached.Raise(&Object(), binding.mode, false);
    ContainerSegment::OnAnyObjectDetached.Raise(&Object(), binding.mode, false);
}

void ContainableSub::RefreshSortingGroup() const {
    RefreshSortingGroup(_links.visibleStates.Current());
}

// Puts the object into the container's sorting group if that state is drawn between the
// container's parts, and into the root group otherwise. The state is a parameter because in play
// it differs from the linked one.
void ContainableSub::RefreshSortingGroup(EContainerState visibleState) const {
    ContainerSub* container = ContainerIn(Shift::Mode());
    const bool isBetweenParts = container && _links.segments.Current()->ShouldLinkToGroupInState(visibleState);
    const int group = isBetweenParts ? container->SortingGroup() : Layering::ROOT_GROUP;

    AutoOrderInLayer* entry = GetAutoOrderer();
    // Nothing is reordered while the group stays the same, which matters as this runs after each
    // refresh.
    if (!entry || entry->SortingGroupID() == group) return;
    entry->SetSortingGroupID(group);
    if (container) container->RefreshDrawOrder();
}

// The segment of the other shift is bound too, but its changes do not affect what is on screen.
void ContainableSub::StateChanged(ContainerSegment* segment) {
    if (segment == _links.segments.Current()) RecalculateVisibility();
}

// The object is seen when its own segment shows the linked state and each container further out is
// seen as well. Something linked as OpenFront shows while the segment is at Open, and hides on any
// other state. No link, or an invalid state, counts as visible.
bool ContainableSub::RecalculateVisibilityWithParentalCheck() const {
    const Ref<ContainerSegment> segment = _links.segments.Current();
    const EContainerState state = _links.visibleStates.Current();
    if (!segment || state == EContainerState::Invalid) return true;
    if (state != VisibleStateOn(*segment, IsBackside(state))) return false;
    const auto* outer = segment->GetComponentAbove<ContainableSub>();
    return !outer || outer->RecalculateVisibilityWithParentalCheck();
}

void ContainableSub::RecalculateVisibility() {
    const bool isVisible = RecalculateVisibilityWithParentalCheck();
    SceneObjectSetActiveForward(isVisible);
    // What lies in a container that is itself contained has to appear and vanish along with it.
    if (auto* container = GetComponent<ContainerSub>()) {
        isVisible ? container->ShowCurrentlyVisibleChildren() : container->HideCurrentlyVisibleChildren();
    }
}

void ContainableSub::SceneObjectSetActiveForward(bool active) {
    // Listeners hear only of real changes, so repeated recalculations raise nothing.
    if (Object().IsActiveSelf() == active) return;
    Object().SetActive(active);
    OnActivityChanged.Raise(this, active);
}

void ContainableSub::OnShift(EShiftMode, EShiftMode) {
    SceneObjectSetActiveForward(RecalculateVisibilityWithParentalCheck());
    RefreshSortingGroup();
}

void ContainableSub::OnShiftRemoved(EShiftMode removedMode) {
    // The shift that remains decides: when Secondary is removed, the links of Primary are kept.
    CollapseOnto(Shift::GetOppositeShiftMode(removedMode));
}

void ContainableSub::OnEnableInOtherShift(EShiftMode newMode) {
    CollapseOnto(Shift::GetOppositeShiftMode(newMode));
}

std::string ContainableSub::Serialize(ESerializationType serializationType) {
    if (IsPending()) return serializationType == ESerializationType::Map ? SerializePending() : "";

    // A save during play writes the links from before it, not the ones made by walking about.
    const Links& links = _linksBeforePlay ? *_linksBeforePlay : _links;
    const auto keptSegment = [&](EShiftMode mode) -> ContainerSegment* {
        const bool isKept =
            serializationType == ESerializationType::Map || IsLinkedToContainer(serializationType, mode);
        // A link that is not kept is written as -1 with an invalid state, so the copy starts out
        // without a container.
        return isKept ? links.segments[mode].Get() : nullptr;
    };
    ShiftableValue<EContainerState> states;
    ShiftableValue<int> segmentIndices;
    ShiftableValue<int> containerIndices;
    for (const EShiftMode mode : BOTH_MODES) {
        const ContainerSegment* segment = keptSegment(mode);
        // Only entries that exist are written, so a value shared by both shifts stays one entry
        // and is shared again after loading.
        const bool hasEntry = links.segments.Values().Contains(mode);
        if (hasEntry || links.visibleStates.Values().Contains(mode)) {
            states.RegisterValue(mode, segment ? links.visibleStates[mode] : EContainerState::Invalid);
        }
        if (!hasEntry) continue;
        segmentIndices.RegisterValue(mode, segment ? segment->SegmentIndex : -1);
        containerIndices.RegisterValue(mode, segment ? segment->Container()->Index() : -1);
    }
    // If both shifts agree on state and segment, one state entry is enough.
    if (states.GetDistinctEntryCount() == 1 && segmentIndices.AllValuesEqual()) {
        states.RevertAllToDefault(EShiftMode::Primary);
    }
    return WritePayload(states, segmentIndices, containerIndices, SearchesAtPivot());
}

// The undo history saves what was pasted before that has found its container.
std::string ContainableSub::SerializePending() const {
    ShiftableValue<int> containerIndices;
    for (const auto& [mode, index] : _loadedContainerIndex->Values()) {
        // An index of -1 means that this shift is already linked or never had a container, so the
        // live link is asked. The others are looked up, and one that has not turned up is written
        // as -1.
        const ContainerSub* container = index < 0 ? ContainerIn(mode) : FindLoadedContainer(index);
        containerIndices.RegisterValue(mode, container ? container->Index() : -1);
    }
    return WritePayload(_links.visibleStates, _loadedSegmentIndex, containerIndices, SearchesAtPivot());
}

// Reads visible states, segment indices, container indices and the pivot choice, in that order. No
// link is made here: the segments stay null until a container passes its list to
// ForciblyLinkFromList.
void ContainableSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    const TextParts fields = SerializationHelper::SplitVariables(data);
    if (fields.empty()) return;

    _lookForReplacedIndices = serializationType != ESerializationType::Map;
    SerializationHelper::Deserialize(_links.visibleStates, fields[0]);
    SerializationHelper::Deserialize(_loadedSegmentIndex, fields[1]);
    for (const auto& [mode, state] : _links.visibleStates.Values()) {
        if (state != EContainerState::Invalid || _loadedSegmentIndex[mode] < 0) continue;
        Log::PostLog(ESeverity::Warning,
                     "Something went wrong while saving (now loading) a containable, segment index was non-zero, but "
                     "visible state was invalid, falling back to open attachment for shift mode {0}!",
                     EnumName(mode));
        _links.visibleStates.RegisterValue(mode, EContainerState::Open);
    }

    if (fields.size() == 2) {
        // Such a record stood inside its container's, and is linked by that.
        if (HoldsAnyIndex(_loadedSegmentIndex)) _loadedContainerIndex.emplace(EShiftMode::Primary, -1);
        return;
    }
    const auto containerIndices = ShiftableValue<int>::Deserialize(fields[2]);
    // Null entries keep the shape of the record, so a link stored per shift stays per shift.
    for (const auto& [mode, index] : containerIndices.Values()) _links.segments.RegisterValue(mode, nullptr);
    if (HoldsAnyIndex(containerIndices)) _loadedContainerIndex = containerIndices;
    // Without a word on it, it searches as others of its kind do.
    if (fields.size() > 3) _pivotBasedCheck = SerializationHelper::Deserialize<bool>(fields[3]);
}

}  // namespace velmora
