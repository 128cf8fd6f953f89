/*
 * Keeps the set of selected objects and decides what a click or a direct request adds to it or
 * takes from it. CheckOverlapObject collects the hits under the pointer and the click methods read
 * them, so it has to run first; lookups by position fill a buffer of their own. Selecting goes
 * through AddSelectedObject and deselecting through RemoveSelectedObject, which respect the locks,
 * keep the lockable members in step and raise the events.
 */
#include "editor/tools/selection/ArchitectSelector.h"

#include <limits>

#include "characters/containers/ContainerSegment.h"
#include "characters/containers/IHaveOrphanedChildren.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "core/util/LayeringConsts.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/AreaSelection.h"
#include "engine/physics/Physics.h"
#include "map/effects/SFXSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/rendering/SpriteSwapSub.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

// Stands for "nothing selected yet" in NextInStack, where an order below it passes.
constexpr int ANY_ORDER = std::numeric_limits<int>::max();

// Gives null for a missing object, a missing Selectable or a disabled one. AddSelectedObject turns
// null away, so results can be passed straight on.
Selectable* EnabledSelectableOf(const SceneObject* object) {
    Selectable* selectable = object ? object->GetComponent<Selectable>() : nullptr;
    return selectable && selectable->IsEnabled() ? selectable : nullptr;
}

bool IsFullySelected(const Selectable* selectable) {
    return selectable && selectable->SelectionState() == ESelectionState::Selected;
}

// Needs a touchpoint. StackOf leaves out selectables without one, so its results can be used here
// unchecked.
int OrderOf(const Selectable* selectable) {
    return selectable->GetTouchpoint()->GetSortingOrder(false);
}

/// What can be selected among the hits, from the front to the back.
std::vector<Selectable*> StackOf(ArchitectSelector::Hits hits) {
    std::vector<Selectable*> stack;
    for (const Ref<Collider>& hit : hits) {
        Selectable* selectable = hit ? EnabledSelectableOf(&hit->Object()) : nullptr;
        if (!selectable || !selectable->GetTouchpoint()) continue;
        // Equal orders keep the sequence of the hits: orders 5, 9, 5 become 9, 5, 5, with the 5
        // that was found first ahead.
        stack.insert(std::ranges::upper_bound(stack, OrderOf(selectable), std::greater(), OrderOf), selectable);
    }
    return stack;
}

// Returns a list of its own, so callers may change the selection while they walk through it.
std::vector<Selectable*> MembersThat(const ArchitectSelector::Selection& members, auto matches) {
    std::vector<Selectable*> found;
    for (const Ref<Selectable>& member : members) {
        if (matches(*member)) found.push_back(member);
    }
    return found;
}

}  // namespace

ArchitectSelector::ArchitectSelector() : ClickRadiusModifier(SaveData::GetFloat(ESliderOptions::InteractionRange)) {}

ArchitectSelector& ArchitectSelector::Instance() {
    static ArchitectSelector instance;
    return instance;
}

float ArchitectSelector::CLICK_RADIUS() {
    const auto camera = CameraController::Instance();
    // A zoom offset of twice the reference value doubles the radius. Without a camera the default
    // holds.
    return DEFAULT_CLICK_RADIUS * (camera ? camera->ZoomOffset() / camera->ReferenceZoomValue() : 1);
}

std::vector<Selectable*> ArchitectSelector::ActiveSelectedObjects() {
    return MembersThat(AllSelectedObjects(),
                       [](const Selectable& member) { return member.Object().IsActive() && IsFullySelected(&member); });
}

std::vector<Selectable*> ArchitectSelector::LockedObjects() {
    return MembersThat(Instance()._lockableObjects, [](const Selectable& member) { return member.HasActiveLock(); });
}

std::vector<Selectable*> ArchitectSelector::UnlockedObjects() {
    return MembersThat(AllSelectedObjects(), [](const Selectable& member) { return !member.HasActiveLock(); });
}

bool ArchitectSelector::IsLocked() {
    const Selection& lockable = Instance()._lockableObjects;
    return std::any_of(lockable.begin(), lockable.end(), [](const auto& member) { return member->HasActiveLock(); });
}

void ArchitectSelector::CheckOverlapObject(Vec2 point) {
    // Only the number of hits is compared. Going from 0 to 2 or from 2 to 1 raises a start, going
    // to 0 raises an end, and an equal number raises nothing.
    const int previousCount = std::exchange(_clickHitCount, FindUnderPointer(point));
    if (_clickHitCount == previousCount) return;
    (_clickHitCount > 0 ? OnObjectHoverStart : OnObjectHoverEnd).Raise(ClickHits());
}

void ArchitectSelector::SelectObjectAt(Vec2, bool deselect, bool clickThrough) {
    if (ArchitectMover::MoveActive()) return;
    if (!IsAnyObjectAtMouse()) {
        if (deselect) DeselectAllObjects(true);
        return;
    }

    const std::vector<Selectable*> stack = StackOf(Instance().ClickHits());
    // Locks have the first say, because an active one limits what may join the selection.
    if (!stack.empty() && Instance().SelectWithinLock(*stack.front(), deselect, clickThrough)) return;
    // Without clickThrough, a click on something already selected changes nothing, so a group
    // isn't broken up by clicking one of its members.
    if (!clickThrough && std::ranges::any_of(stack, IsFullySelected)) return;
    Selectable* chosen = NextInStack(stack);
    // Has to be worked out before DeselectAllObjects empties the selection it asks about.
    const bool previouslySelected = deselect && stack.size() == 1 && AllSelectedObjects().Contains(chosen);
    if (deselect) DeselectAllObjects();
    Instance().AddWithContents(chosen, previouslySelected);
}

void ArchitectSelector::DeselectObjectOnMouse() {
    const std::vector<Selectable*> stack = StackOf(Instance().ClickHits());
    // Takes the foremost selected object, which may lie behind others that aren't selected.
    if (const auto top = std::ranges::find_if(stack, IsFullySelected); top != stack.end()) {
        Instance().RemoveSelectedObject(*top, false);
    }
}

void ArchitectSelector::SelectObjectAtExclusive(Vec2 position) {
    const std::vector<Selectable*> stack =
        StackOf(Instance().FindAround(position, LayeringConsts::DEFAULT_OBJECT_MASK));
    if (stack.empty()) return;
    DeselectAllObjects();
    // Takes the lowest order, the rearmost object, whereas a click starts at the front.
    Instance().AddWithContents(*std::ranges::min_element(stack, {}, OrderOf));
}

bool ArchitectSelector::IsASelectedObjectAtPositon(Vec2 position) {
    return std::ranges::any_of(Instance().FindAround(position, Physics::DEFAULT_LAYERS), [](const Ref<Collider>& hit) {
        return AllSelectedObjects().Contains(hit->GetComponent<Selectable>());
    });
}

bool ArchitectSelector::OpenContainerAt(Vec2 position) {
    const Hits containers = Instance().FindAround(position, LayeringConsts::CONTAINER_OBJECT_MASK);
    if (auto* segment = containers.empty() ? nullptr : containers.front()->GetComponentAbove<ContainerSegment>()) {
        segment->OnClick();
        return true;
    }
    // Overwrites the buffer that `containers` looks into, so `containers` must not be read from
    // here on.
    const Hits others = Instance().FindAround(position, LayeringConsts::DEFAULT_OBJECT_MASK);
    auto* swap = others.empty() ? nullptr : others.front()->GetComponent<SpriteSwapSub>();
    if (swap) swap->OnClick();
    return swap;
}

void ArchitectSelector::SelectObjectsInArea(Vec2 start, Vec2 end, Vec2 previousEnd, ESelectionMode mode,
                                            bool testContainFullBounds) {
    AreaSelection(Instance(), start, mode, testContainFullBounds).MoveCorner(previousEnd, end);
}

void ArchitectSelector::SelectObject(SceneObject* object) {
    Instance().AddWithContents(EnabledSelectableOf(object));
}

void ArchitectSelector::SelectObjects(const std::vector<SceneObject*>& objects) {
    DeselectAllObjects();
    // The list is taken as it stands: contents of a container aren't added along with it, as
    // SelectObject would do.
    for (const SceneObject* object : objects) Instance().AddSelectedObject(EnabledSelectableOf(object));
}

void ArchitectSelector::DeselectObject(SceneObject* object) {
    if (object) Instance().RemoveSelectedObject(object->GetComponent<Selectable>(), false);
}

void ArchitectSelector::DeselectAllObjects(bool clearLocks) {
    // A copy, because RemoveSelectedObject takes members out of the selection during the loop.
    // Without clearLocks, members with an active lock stay, and the event is raised all the same.
    const std::vector<Ref<Selectable>> members(AllSelectedObjects().begin(), AllSelectedObjects().end());
    for (const Ref<Selectable>& member : members) Instance().RemoveSelectedObject(member, clearLocks);
    OnAllObjectsDeselected.Raise(nullptr);
}

int ArchitectSelector::FindUnderPointer(Vec2 point) {
    const auto changer = PlaymodeChanger::Instance();
    // In gameplay with a modifier above 0 the circle alone counts. Otherwise an exact hit wins,
    // and the circle is tried only when there is none.
    if (changer && changer->IsInGameplayMode() && ClickRadiusModifier > 0) {
        return Physics::FindInCircle(point, CLICK_RADIUS() * ClickRadiusModifier, _clickHits);
    }
    const int exactHits = Physics::FindAt(point, _clickHits);
    return exactHits > 0 ? exactHits : Physics::FindInCircle(point, CLICK_RADIUS(), _clickHits);
}

ArchitectSelector::Hits ArchitectSelector::FindAround(Vec2 position, std::uint32_t layers) {
    // The result is a view into _selectionHits and holds only until the next call.
    return Hits(_selectionHits).first(Physics::FindInCircle(position, CLICK_RADIUS(), _selectionHits, layers));
}

Selectable* ArchitectSelector::NextInStack(const std::vector<Selectable*>& stack) {
    // Steps from front to back through objects that overlap. For orders 9, 5, 2 with 5 selected it
    // gives 2; with 2 selected nothing lies lower, so it wraps round to 9. The stack is sorted
    // downwards, so the last selected entry has the lowest order.
    int lowestSelected = ANY_ORDER;
    for (const Selectable* selectable : stack) {
        if (IsFullySelected(selectable)) lowestSelected = OrderOf(selectable);
    }
    for (Selectable* selectable : stack) {
        if (OrderOf(selectable) < lowestSelected) return selectable;
    }
    return stack.empty() ? nullptr : stack.front();
}

bool ArchitectSelector::IsHeldByLockedMember(const Selectable& selectable) const {
    const SelectableLock* lock = selectable.Lock();
    // True for a part, such as a path's point, whose parent is selected and has an active lock.
    return lock && _selectedObjects.Contains(lock->Parent) && lock->Parent->HasActiveLock();
}

bool ArchitectSelector::SelectWithinLock(Selectable& foremost, bool deselect, bool clickThrough) {
    // If the foremost object is neither a locked member nor held by one, the click goes on as
    // usual.
    const bool isLockedMember = foremost.HasActiveLock() && IsFullySelected(&foremost);
    if (!isLockedMember && !IsHeldByLockedMember(foremost)) return false;
    const bool keepsSelection = !isLockedMember && !clickThrough && IsFullySelected(&foremost);
    // Members with an active lock survive this, so the parent is still selected when
    // AddSelectedObject checks the part against it.
    if (deselect && !keepsSelection) DeselectAllObjects();
    AddSelectedObject(&foremost);
    // Tells the caller that the click has been dealt with, even if nothing was added.
    return true;
}

bool ArchitectSelector::AddSelectedObject(Selectable* selectable, bool soft) {
    if (!selectable || selectable->IsDestroyed() || _selectedObjects.Contains(selectable)) return false;
    // While a member has an active lock, only parts held by such a member may join.
    if (IsLocked() && !IsHeldByLockedMember(*selectable)) return false;

    // Entered before Select and the event, so a listener that selects the same object again finds
    // it a member and is turned away.
    _selectedObjects.Add(selectable);
    // Having a lock is enough, active or not, so IsLocked also notices one that becomes active
    // later.
    if (selectable->Lock()) _lockableObjects.Add(selectable);
    // The size already counts the newcomer, so 1 means that it is the first. Later members and
    // drags stay silent.
    if (!StartedDrag && _selectedObjects.size() == 1) {
        if (auto* sound = selectable->GetComponent<SFXSub>()) sound->PlayRandomSound();
    }
    selectable->Select(soft);
    OnObjectSelected.Raise(selectable);
    return true;
}

void ArchitectSelector::AddWithContents(Selectable* selectable, bool previouslySelected) {
    // If the container is refused, its contents are left out too.
    if (!AddSelectedObject(selectable)) return;
    auto* container = selectable->GetComponent<IHaveOrphanedChildren>();
    if (!container) return;
    // A second click on a container lets go of what is in plain sight, so that the container can be moved without it.
    for (const SceneObject* content : container->GetChildren(!previouslySelected, true)) {
        AddSelectedObject(EnabledSelectableOf(content), true);
    }
}

void ArchitectSelector::RemoveSelectedObject(Selectable* selectable, bool clearLocks) {
    if (!_selectedObjects.Contains(selectable) || (!clearLocks && selectable->HasActiveLock())) return;
    // Listeners to this event still find the object in the selection, but Deselect runs only once
    // it is out of both sets.
    OnObjectDeselected.Raise(selectable);
    _selectedObjects.Remove(selectable);
    _lockableObjects.Remove(selectable);
    selectable->Deselect();
}

}  // namespace velmora
