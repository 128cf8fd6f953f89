/*
 * Runs a container's segments and keeps the list of what they hold. Saved outlines are kept as
 * text until the segments have been collected, which happens once, at whichever comes first of the
 * start, a save or the linking of an entity. From then on the segments report what is attached and
 * detached, and these reports update the held list, the cached room between back and front, and
 * the draw order. The list covers both shifts, so code that needs one of them filters it by mode.
 * Entities saved inside the container are created by routines and linked when they are ready.
 */
#include "characters/containers/ContainerSub.h"

#include "characters/containers/ContainableSub.h"
#include "characters/containers/ContainerOutlines.h"
#include "characters/containers/ContainerSpriteSub.h"
#include "characters/structures/StructureSub.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "map/entities/Entity.h"
#include "map/files/MapSerializer.h"
#include "map/rendering/AutoOrderInLayer.h"
#include "map/rendering/Layering.h"

namespace velmora {
namespace {

/// Cuts records that stand back to back, and may have further ones inside.
std::vector<std::string_view> SplitRecords(std::string_view text) {
    // Follows the nesting depth and cuts when it returns to zero. With [ and ] for the two marks,
    // "[a[b]c][d]" gives "[a[b]c]" and "[d]". Text between records and a stray end mark are
    // skipped, and a record that is not closed is dropped. The results are views, so `text` must
    // outlive them.
    std::vector<std::string_view> records;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == SerializationHelper::ENTITY_START && depth++ == 0) start = index;
        if (text[index] == SerializationHelper::ENTITY_END && depth > 0 && --depth == 0) {
            records.push_back(text.substr(start, index + 1 - start));
        }
    }
    return records;
}

}  // namespace

ContainerSub::ContainerSub() {
    ++_madeCount;
}

void ContainerSub::Describe(Fields<ContainerSub>& fields) {
    fields.Add("_segmentStartingStates", &ContainerSub::_segmentStartingStates);
}

// Without an `AutoOrderInLayer` no sorting group is claimed, so `OnDestroy` gives one back only if
// its number is not negative.
void ContainerSub::OnCreate() {
    _autoOrderInLayer = GetComponent<AutoOrderInLayer>();
    if (!_autoOrderInLayer) {
        return Log::PostLog(ESeverity::Error, this, "No auto order in layer provided for a container sub!");
    }
    _sortingGroup = Layering::Instance()->ClaimNewSortingGroup(_autoOrderInLayer);
}

void ContainerSub::OnStart() {
    RegisterIfNew();
    PerformStartSetup();
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &ContainerSub::ForceCloseOnPlay);
}

void ContainerSub::OnDestroy() {
    if (Layering::HasInstance()) {
        // Walks a copy, because unlinking can lead to `ObjectDetached`, which erases from the list
        // itself.
        for (ContainableSub* held : std::vector(_heldContainables)) {
            if (!held || held->IsDestroyed()) continue;
            held->UnlinkIfLinkedTo(*this);
            // Comes after the unlinking, so that the visibility is worked out without this
            // container.
            held->RecalculateVisibility();
        }
        if (_sortingGroup >= 0) Layering::Instance()->ReleaseSortingGroup(_sortingGroup);
    }
    DeregisterIndexedComponent(this);
}

void ContainerSub::PerformStartSetup() {
    // The flag is set before the work, so a call that arrives during the setup returns at once and
    // no segment is added twice.
    if (std::exchange(_isSetUp, true)) return;
    if (!GetComponent<ContainerSpriteSub>()) {
        return Log::PostLog(
            ESeverity::Warning, this,
            "Starting containersub but no renderer touchpoint was attached! This could lead to unintended behaviour!");
    }
    // The order of the children gives the segments their indices, by which `ContainerSpriteSub`
    // and the saved states refer to them.
    for (SceneObject* child : Object().Children()) {
        if (child->Name() == ContainerSegment::OBJECT_NAME) AddSegment(*child);
    }
    // Brings in a layer that `SendSegmentsToLayer` was given before there were segments.
    ApplySegmentLayers();

    if (_unconsumedColliderData.empty()) return;
    try {
        // The outlines are read after the loop above because they are handed out to the segments
        // found there. `exchange` empties the text first, so damaged data is not read a second
        // time.
        _segmentStartingStates =
            ContainerOutlines::Read(std::exchange(_unconsumedColliderData, {}), Object(), _segments);
    } catch (const ParseError& error) {
        // Damage to the outlines does not stop the load: the container stays, and the map is
        // reported as damaged.
        Log::PostLog(ESeverity::Warning, this, "A container's outlines are damaged: {0}", error.what());
        MapSerializer::ReportDamage();
    }
    // However it was saved, a map begins with its containers closed.
    for (int index = 0; index < std::ssize(_segmentStartingStates); ++index) {
        SetSegmentAtIndexTo(index, EContainerState::Closed);
    }
}

void ContainerSub::AddSegment(SceneObject& object) {
    ContainerSegment& segment = *object.AddComponent<ContainerSegment>();
    if (!object.IsActive()) segment.Regenerate();
    // Taken before the segment is added, so the index equals its place in `_segments`.
    segment.SegmentIndex = static_cast<int>(_segments.size());
    _segments.push_back(&segment);

    // The subscriptions come before the starting state is forced, so that a change of state caused
    // by it already marks the draw order.
    segment.OnObjectAttached.Subscribe(this, [this](SceneObject* held, EShiftMode, bool) { ObjectAttached(held); });
    segment.OnObjectDetached.Subscribe(this, [this](SceneObject* held, EShiftMode, bool) { ObjectDetached(held); });
    segment.OnContainerStateChanged.Subscribe(this, &ContainerSub::MarkOrderDirty);
    if (segment.SegmentIndex < std::ssize(_segmentStartingStates)) {
        segment.ForceToState(_segmentStartingStates[segment.SegmentIndex]);
    }
}

// Null for an index out of range, on which the two methods below rely: the state is then
// `Invalid`, and setting one does nothing.
ContainerSegment* ContainerSub::GetSegmentAtIndex(int index) const {
    return index >= 0 && index < std::ssize(_segments) ? _segments[index].Get() : nullptr;
}

EContainerState ContainerSub::GetStateForSegment(int index) const {
    const ContainerSegment* segment = GetSegmentAtIndex(index);
    return segment ? segment->State() : EContainerState::Invalid;
}

void ContainerSub::SetSegmentAtIndexTo(int index, EContainerState state) {
    if (ContainerSegment* segment = GetSegmentAtIndex(index)) segment->ForceToState(state);
}

// The first segment speaks for all of them. A container without segments counts as switchable.
bool ContainerSub::IsNotStateSwitchable() const {
    return !_segments.empty() && _segments.front()->IsNotStateSwitchable();
}

// Searches from the last segment down. With segments 0 and 1 closed and 2 open, it is 1 that
// opens. If none is closed, nothing happens.
void ContainerSub::OpenNextUnopenedChild() {
    const auto isClosed = [](const Ref<ContainerSegment>& each) { return each->State() == EContainerState::Closed; };
    const auto highest = std::find_if(_segments.rbegin(), _segments.rend(), isClosed);
    if (highest != _segments.rend()) (*highest)->ForceToState(EContainerState::Open);
}

// Forces the last segment shut whatever its state is.
void ContainerSub::CloseTopmostChild() {
    if (!_segments.empty()) _segments.back()->ForceToState(EContainerState::Closed);
}

// Leaves closed segments alone, unlike `ForceCloseOnPlay`, so they are not forced again.
void ContainerSub::CloseCompletely() {
    for (const Ref<ContainerSegment>& segment : _segments) {
        if (segment->State() != EContainerState::Closed) segment->ForceToState(EContainerState::Closed);
    }
}

void ContainerSub::ForceCloseOnPlay(EGameState, EGameState newState) {
    if (!PlaymodeChanger::IsTestPlay(newState)) return;
    // Also those that are closed already, so that whatever follows a segment hears that it is closed.
    for (const Ref<ContainerSegment>& segment : _segments) segment->ForceToState(EContainerState::Closed);
}

void ContainerSub::NoteBeforeTestPlay() {
    std::vector<EContainerState> states;
    for (const ContainerSegment* segment : _segments) states.push_back(segment->State());
    _authorsStates.Note(std::move(states));
}

// Forces just the segments whose state differs from the noted one. The smaller of the two counts
// bounds the loop, as the number of segments may no longer be the noted one.
void ContainerSub::GiveBackAfterTestPlay() {
    _authorsStates.GiveBack([this](const std::vector<EContainerState>& states) {
        for (int index = 0; index < std::min(std::ssize(states), std::ssize(_segments)); ++index) {
            if (_segments[index]->State() != states[index]) _segments[index]->ForceToState(states[index]);
        }
    });
}

// As long as the first segment is not open, a click opens the highest closed one. Once it is open,
// a click closes: a structure just its last segment, anything else completely.
void ContainerSub::OnClick() {
    if (IsNotStateSwitchable()) return;
    if (!IsOpened(GetFirstChildState())) return OpenNextUnopenedChild();
    GetComponent<StructureSub>() ? CloseTopmostChild() : CloseCompletely();
}

// The layer is remembered and not merely applied, so that segments added during the setup get it
// too. `ResetSegmentLayers` forgets it again.
void ContainerSub::SendSegmentsToLayer(int layer) {
    _cachedSegmentLayer = layer;
    ApplySegmentLayers();
}

void ContainerSub::ResetSegmentLayers() {
    _cachedSegmentLayer.reset();
    ApplySegmentLayers();
}

void ContainerSub::ApplySegmentLayers() const {
    for (const Ref<ContainerSegment>& segment : _segments) {
        _cachedSegmentLayer ? segment->SendToObjectLayer(*_cachedSegmentLayer) : segment->ReturnToRegularLayer();
    }
}

bool ContainerSub::IsChildAttachedInMode(const ContainableSub& containable, EShiftMode mode) const {
    return containable.ContainerIn(mode) == this;
}

// Climbs from this container through the ones around it in the given shift. The container itself
// counts as inside itself. The climb ends at the first one that is not held, so the containers of
// one shift must not form a ring.
bool ContainerSub::IsInside(const SceneObject& object, EShiftMode mode) const {
    for (const ContainerSub* container = this; container;) {
        if (&container->Object() == &object) return true;
        const auto* containable = container->GetComponent<ContainableSub>();
        container = containable ? containable->ContainerIn(mode) : nullptr;
    }
    return false;
}

// An object attached in both shifts can stand in the list twice, since `ObjectAttached` adds an
// entry each time. The set reduces it to one, and emptied references are left out.
std::vector<Ref<ContainableSub>> ContainerSub::HeldInCurrentMode() const {
    OrderedSet<Ref<ContainableSub>> held;
    for (const Ref<ContainableSub>& containable : _heldContainables) {
        if (containable && IsChildAttachedInMode(*containable, Shift::Mode())) held.Add(containable);
    }
    return {held.begin(), held.end()};
}

// Puts the contents of a nested container before the container itself. An object that the two
// switches rule out is skipped together with its contents.
std::vector<SceneObject*> ContainerSub::GetChildren(bool includeActive, bool includeInactive) const {
    std::vector<SceneObject*> children;
    for (const Ref<ContainableSub>& held : HeldInCurrentMode()) {
        SceneObject& object = held->Object();
        if (!(object.IsActiveSelf() ? includeActive : includeInactive)) continue;
        if (const auto* nested = object.GetComponent<IHaveOrphanedChildren>()) {
            std::ranges::copy(nested->GetChildren(includeActive, includeInactive), std::back_inserter(children));
        }
        children.push_back(&object);
    }
    return children;
}

void ContainerSub::TransferChildren(ContainerSub& target) {
    // Must come first: if the target is itself held in this container, the loop below would
    // otherwise link it to itself.
    if (auto* containable = target.GetComponent<ContainableSub>()) containable->UnlinkIfLinkedTo(*this);
    // A copy again, as relinking can change the list. Both shifts are tried, because an object may
    // be held here in just one of them.
    for (ContainableSub* held : std::vector(_heldContainables)) {
        for (const EShiftMode mode : {EShiftMode::Primary, EShiftMode::Secondary}) {
            if (held && IsChildAttachedInMode(*held, mode)) held->RelinkContainer(target, mode);
        }
    }
}

void ContainerSub::ShowCurrentlyVisibleChildren() {
    for (const Ref<ContainableSub>& held : HeldInCurrentMode()) held->RecalculateVisibility();
}

// Works from the inside out. The contents of a nested container are hidden even when that
// container is left as it is, which happens during play to an object whose current visible state
// is `Invalid`.
void ContainerSub::HideCurrentlyVisibleChildren() {
    const bool isInPlay = PlaymodeChanger::Instance() && PlaymodeChanger::Instance()->IsInGameplayMode();
    for (const Ref<ContainableSub>& held : HeldInCurrentMode()) {
        if (auto* nested = held->GetComponent<ContainerSub>()) nested->HideCurrentlyVisibleChildren();
        const bool isPassingBy = isInPlay && held->VisibleStates().Current() == EContainerState::Invalid;
        if (!isPassingBy) held->SceneObjectSetActiveForward(false);
    }
}

void ContainerSub::LinkEntityToSegment(Entity& entity, EShiftMode mode) {
    // The entity may arrive before this container has started, when `_segments` would still be
    // empty and offer nothing to link to.
    PerformStartSetup();
    if (auto* containable = entity.GetComponent<ContainableSub>()) containable->ForciblyLinkFromList(_segments, mode);
}

void ContainerSub::OnLooseChildSpawned(SceneObject& object, EShiftMode mode) {
    CountOff(object);
    if (auto* entity = object.GetComponent<Entity>()) LinkEntityToSegment(*entity, mode);
}

// An object without a `ContainableSub` is not listed, but the draw order is refreshed all the
// same.
void ContainerSub::ObjectAttached(SceneObject* object) {
    if (auto* containable = object->GetComponent<ContainableSub>()) _heldContainables.push_back(containable);
    RefreshDrawOrder();
}

// Removes one entry, not all that match, so an object attached in both shifts stays listed when it
// leaves one of them.
void ContainerSub::ObjectDetached(SceneObject* object) {
    const auto isThatObject = [&](const ContainableSub* held) { return held && &held->Object() == object; };
    const auto found = std::ranges::find_if(_heldContainables, isThatObject);
    if (found != _heldContainables.end()) _heldContainables.erase(found);
    RefreshDrawOrder();
}

// Drops what was held in the removed shift alone. What is also held in the other one stays.
void ContainerSub::OnShiftRemoved(EShiftMode removedMode) {
    std::erase_if(_heldContainables, [&](const ContainableSub* held) {
        return held && IsChildAttachedInMode(*held, removedMode) &&
               !IsChildAttachedInMode(*held, Shift::GetOppositeShiftMode(removedMode));
    });
    ForgetDeepFrontOffset();
}

// Counts how far the front must lie above the back: one, plus one for each held object of the same
// sorting group, plus the full offset of a nested container. Two plain objects give 3. One plain
// object and a nested container with an offset of 3 give 1 + 1 + 4 = 6. The result is cached until
// `ForgetDeepFrontOffset`.
int ContainerSub::GetDeepFrontOffset() {
    if (_bufferedDeepFrontOffset) return *_bufferedDeepFrontOffset;

    // The held list spans both shifts, in each of which another container may be the outer one.
    _isMeasuringDeepFrontOffset = true;
    int offset = 1;
    for (const ContainableSub* held : _heldContainables) {
        const AutoOrderInLayer* entry = held ? held->GetAutoOrderer() : nullptr;
        if (!entry || entry->SortingGroupID() != _sortingGroup) continue;
        auto* nested = held->GetComponent<ContainerSub>();
        offset += 1 + (nested && !nested->_isMeasuringDeepFrontOffset ? nested->GetDeepFrontOffset() : 0);
    }
    _isMeasuringDeepFrontOffset = false;
    _bufferedDeepFrontOffset = offset;
    return offset;
}

// Passes the news outwards, since the offset of an outer container includes this one. Measuring
// the outer one asks this one and so fills its buffer, which is why an empty buffer ends the
// climb.
void ContainerSub::ForgetDeepFrontOffset() {
    if (!std::exchange(_bufferedDeepFrontOffset, std::nullopt)) return;
    const auto* containable = GetComponent<ContainableSub>();
    if (ContainerSub* outer = containable ? containable->ContainerIn(Shift::Mode()) : nullptr) {
        outer->ForgetDeepFrontOffset();
    }
}

// For changes in what is held. A segment that opens or closes calls `MarkOrderDirty` alone,
// because the number of held objects, and with it the offset, stays the same.
void ContainerSub::RefreshDrawOrder() {
    ForgetDeepFrontOffset();
    MarkOrderDirty();
}

void ContainerSub::MarkOrderDirty() {
    if (_autoOrderInLayer) _autoOrderInLayer->SetDirty();
}

std::string ContainerSub::Serialize(ESerializationType) {
    // The undo history saves a new object before it has started.
    RegisterIfNew();
    // `ContainerOutlines::Write` needs the segments, which are collected here if the object has
    // not started. Registering comes first because the index is part of the text.
    PerformStartSetup();
    return SerializationHelper::Join(SerializationHelper::CLASS_SEPARATOR,
                                     ContainerOutlines::Write(Object(), _segments),
                                     SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, Index(),
                                                               static_cast<int>(_heldContainables.size())));
}

void ContainerSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    if (data.empty()) return;
    // The first separator ends the outlines, so their text must not contain one.
    const std::size_t tailSeparator = data.find(SerializationHelper::CLASS_SEPARATOR);
    if (tailSeparator == std::string_view::npos) throw ParseError("A container has no tail");
    // Left unread for now, as the segments that the outlines belong to are collected in
    // `PerformStartSetup`.
    _unconsumedColliderData = data.substr(0, tailSeparator);

    const std::string_view tail = data.substr(tailSeparator + 1);
    if (tail.empty()) return;
    // The tail has two forms, told apart by its first character: whole records of the held
    // entities, or the container's index and the number of things held.
    if (tail.front() == SerializationHelper::ENTITY_START) return ReadNestedRecords(tail);
    const TextParts fields = SerializationHelper::SplitVariables(tail);
    // What is read only to be shown names its containers as a map does.
    TakeSavedIndex(SerializationHelper::Deserialize<int>(fields[0]),
                   ShiftableValue<int>::Deserialize(fields[1]).Current(),
                   serializationType == ESerializationType::Map || serializationType == ESerializationType::Preview);
}

void ContainerSub::ReadNestedRecords(std::string_view tail) {
    // Holds a `Ref` and not a plain `this`, because the entity may be finished after the container
    // has gone. In that case it is not linked.
    const auto onSubEntityCreated = [self = Ref(this)](Entity* entity) {
        if (self && entity) RoutineAssistant::AssistRoutine(self->LinkSubEntity(entity));
    };
    for (const std::string_view record : SplitRecords(tail)) {
        // The record is copied into a string, since the routine can outlast the text that the view
        // points to.
        StartRoutine(Entity::DeserializeEntity(std::string(record), ESerializationType::Map, onSubEntityCreated));
    }
}

Routine ContainerSub::LinkSubEntity(Ref<Entity> entity) {
    // Linking may hide it, so it must first have started and taken its place in the draw order.
    co_await Until([entity] { return !entity || entity->RequireComponent<AutoOrderInLayer>()->IsRegistered(); });
    // Checked again, since the wait also ends when the entity has disappeared. The shift is read
    // now, so it is the one in force at the time of linking.
    if (entity) LinkEntityToSegment(*entity, Shift::Mode());
}

}  // namespace velmora
