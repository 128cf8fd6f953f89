/*
 * Keeps the sorting orders of renderers in step with the heights of their entities. Entries that
 * register, move or change layer or group are only noted during a frame; OnAfterFrame then does
 * the cheapest work that suffices: nothing, one entry moved within its list, or whole groups
 * sorted and their layers renumbered. Map loading goes around this, with the frame work paused and
 * everything sorted once the entities are there and again a frame after the load. Lists may hold
 * entries that have left, so DropLeavers has to run before a pass follows their references.
 */
#include "map/rendering/Layering.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

#include "core/util/Log.h"
#include "engine/base/Fetch.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Scene.h"
#include "map/files/MapSerializer.h"
#include "map/movement/TargetingSlots.h"
#include "map/rendering/AutoOrderInLayer.h"
#include "map/shifts/Shift.h"

namespace velmora {

Ref<Layering> Layering::Instance() {
    // The new component sets _instance in OnCreate, so the line below relies on that having run.
    if (!_instance) Scene::CreateObject("Layering")->AddComponent<Layering>();
    return _instance;
}

void Layering::OnCreate() {
    _instance = this;
    // ListOf indexes this with a checked at(), so there has to be one element for each sorting
    // layer before the first entry registers.
    _layerGroupsByLayer.resize(SortingLayers::Count());
    const Ref<MapSerializer> maps = MapSerializer::Instance();
    if (!maps) return;
    maps->OnMapLoadStarted.Subscribe(this, &Layering::PauseAutoSortingDuringMapLoad);
    maps->OnEntitiesLoaded.Subscribe(this, &Layering::FullSort);
    maps->OnMapLoaded.Subscribe(this, &Layering::SecondaryFullSort);
}

void Layering::RegisterAutoOrderer(AutoOrderInLayer* entry) {
    // The list is chosen by the layer and group the entry reports now, so both must be up to date
    // before this call. The entry goes to the end, and None has its whole group sorted.
    Instance()->ListOf(entry->_previousLayer, entry->SortingGroupID()).emplace_back(entry);
    SetDirty(entry, EDirection::None);
}

void Layering::DeregisterAutoOrderer(AutoOrderInLayer*) {
    // Searching a long list for each of a whole map's entities would take time in the square of their number.
    Instance()->_hasLeavers = true;
}

void Layering::ShiftLayer(AutoOrderInLayer* entry, int previousLayer) {
    // Taken out at once, since the entry stays registered and DropLeavers would leave it in the
    // old list. By now _previousLayer must already name the new layer, as registering files the
    // entry under it.
    Instance()->Remove(entry, previousLayer, entry->SortingGroupID());
    RegisterAutoOrderer(entry);
}

void Layering::ShiftGroup(AutoOrderInLayer* entry, int previousGroup) {
    // Here the layer is unchanged and the group ID must already be the new one, or the entry would
    // go back into the list it came from.
    Instance()->Remove(entry, entry->_previousLayer, previousGroup);
    RegisterAutoOrderer(entry);
}

void Layering::Remove(AutoOrderInLayer* entry, int layer, int group) {
    Orderers& list = ListOf(layer, group);
    if (const auto found = std::ranges::find(list, Ref(entry)); found != list.end()) list.erase(found);
}

bool Layering::IsListed(const Ref<AutoOrderInLayer>& entry) {
    return entry && entry->IsRegistered();
}

void Layering::DropLeavers() {
    // Clears the flag as it is read, so frames in which nothing left skip the walk over all lists.
    if (!std::exchange(_hasLeavers, false)) return;
    for (LayerGroups& layer : _layerGroupsByLayer) {
        for (auto& [group, list] : layer.OrderersByGroup) std::erase_if(list, std::not_fn(&IsListed));
    }
}

void Layering::SetDirty(AutoOrderInLayer* entry, EDirection direction) {
    Layering& layering = *Instance();
    entry->_awaitsSorting = true;
    // A frame's first change is kept with its direction, which allows the short way through
    // SortMovedEntry. From the second on, directions no longer matter: the groups of both the
    // first and the new entry are marked, even if it is the same entry twice.
    if (!layering._dirtyOrderer.entry) {
        layering._dirtyOrderer = {entry, direction};
        return;
    }
    layering.MarkGroup(layering._dirtyOrderer.entry->SortingGroupID());
    layering.MarkGroup(entry->SortingGroupID());
}

void Layering::MarkGroup(int group) {
    if (std::ranges::find(_dirtyGroups, group) == _dirtyGroups.end()) _dirtyGroups.push_back(group);
}

int Layering::ClaimNewSortingGroup(AutoOrderInLayer* owner) {
    // A group's ID is its index here, so released slots are emptied and reused, never erased. With
    // slots 0 and 2 taken and 1 empty, the next owner gets 1; with none empty, a slot is added at
    // the end.
    auto slot = std::ranges::find_if(_groupManagers, [](const auto& manager) { return !manager; });
    if (slot == _groupManagers.end()) slot = _groupManagers.emplace(slot);
    *slot = owner;
    return static_cast<int>(slot - _groupManagers.begin());
}

void Layering::ReleaseSortingGroup(int groupID) {
    if (GetGroupManagerFor(groupID)) _groupManagers[groupID] = nullptr;
}

AutoOrderInLayer* Layering::GetGroupManagerFor(int groupIndex) const {
    // ROOT_GROUP is negative and so has no manager, which SortMovedEntry relies on to start the
    // root's numbers at 0.
    if (groupIndex < 0 || std::cmp_greater_equal(groupIndex, _groupManagers.size())) return nullptr;
    return _groupManagers[groupIndex];
}

AutoOrderInLayer* Layering::GetFrontmostEntryFor(int layerIndex, int groupIndex) const {
    const auto& groups = _layerGroupsByLayer.at(layerIndex).OrderersByGroup;
    const auto group = groups.find(groupIndex);
    if (group == groups.end()) return nullptr;
    // Lists run from back to front, so the search starts at the end. It passes over entries that
    // have left but are not yet dropped.
    const auto frontmost = std::ranges::find_if(group->second | std::views::reverse, &IsListed);
    return frontmost == group->second.rend() ? nullptr : frontmost->Get();
}

void Layering::FullSort() {
    SortEverything();
    EnableAutoSorting();
}

void Layering::SecondaryFullSort() {
    StartRoutine(DelayedSecondarySort());
}

Routine Layering::DelayedSecondarySort() {
    // Unlike FullSort, this sort leaves a pause as it is.
    co_await NextFrame();
    SortEverything();
}

void Layering::SortEverything() {
    DropLeavers();
    for (LayerGroups& layer : _layerGroupsByLayer) {
        // Every group is sorted before numbering begins, since numbering from the root descends
        // into the nested groups.
        for (auto& [group, list] : layer.OrderersByGroup) SortFully(list);
        DeepRegenerateIndices(layer, ROOT_GROUP, -1);
    }
}

void Layering::OnAfterFrame() {
    DropLeavers();
    // Emptied first, so that changes noted from here on count for the next frame. If the entry has
    // left meanwhile, only the marked groups remain to be sorted.
    const Change change = std::exchange(_dirtyOrderer, {});
    if (change.entry && change.entry->IsRegistered()) {
        const bool isOneMove = _dirtyGroups.empty() && change.direction != EDirection::None;
        if (isOneMove) return SortMovedEntry(*change.entry, change.direction);
        // A newcomer lengthens its group, so all that follows in the layer needs new numbers too.
        MarkGroup(change.entry->SortingGroupID());
    }
    if (!_dirtyGroups.empty()) SortDirtyGroups();
}

void Layering::SortMovedEntry(AutoOrderInLayer& entry, EDirection direction) {
    const int group = entry.SortingGroupID();
    Orderers& list = ListOf(entry._previousLayer, group);
    const float height = entry.Height();
    auto place = std::ranges::find(list, Ref(&entry));
    if (direction == EDirection::Up) {
        // Heights fall along the list, so a risen entry moves towards its beginning. With 5, 3, 2,
        // 1 and the last risen to 4, it passes 2 and 3 and stops behind 5. Equal heights do not
        // swap. This needs the rest of the list to be in order.
        for (; place != list.begin() && height > place[-1]->Height(); --place) std::swap(place[0], place[-1]);
    } else if (direction == EDirection::Down) {
        for (; place + 1 != list.end() && height < place[1]->Height(); ++place) std::swap(place[0], place[1]);
    } else {
        Log::PostLog(ESeverity::Warning,
                     "Attempting to update layering for object {0}, but an invalid direction was passed ({1})!",
                     entry.Object().Name(), static_cast<int>(direction));
    }
    entry._awaitsSorting = false;

    const AutoOrderInLayer* owner = GetGroupManagerFor(group);
    // Numbers continue from the container's own order, or from 0 in the root. The group has as
    // many members as before, so the rest of the layer keeps its numbers.
    const int start = owner && owner->LinkedRenderer() ? owner->LinkedRenderer()->GetSortingOrder(false) : -1;
    DeepRegenerateIndices(_layerGroupsByLayer[entry._previousLayer], group, start);
}

void Layering::SortDirtyGroups() {
    for (LayerGroups& layer : _layerGroupsByLayer) {
        bool hasChanged = false;
        // A mark holds only the group, not the layer, so each layer is asked for it. Layers
        // without that group are not renumbered.
        for (const int group : _dirtyGroups) {
            const auto found = layer.OrderersByGroup.find(group);
            if (found == layer.OrderersByGroup.end()) continue;
            SortGroup(found->second);
            hasChanged = true;
        }
        if (hasChanged) DeepRegenerateIndices(layer, ROOT_GROUP, -1);
    }
    _dirtyGroups.clear();
}

void Layering::SortGroup(Orderers& list) {
    // Insertion is the quickest while things only take steps, but quadratic when a crowd arrives at once.
    constexpr std::size_t MOST_SWAPS_EACH = 4;
    // Each comparison would otherwise follow two entries to their heights, far apart in memory. Each entry's mark is
    // cleared as its key is taken, which reads nothing but what the key did.
    _sortKeys.clear();
    const EShiftMode shown = Shift::Mode();
    const std::uint64_t pivotEdits = TargetingSlots::PivotEditCount();
    for (std::size_t index = 0; index < list.size(); ++index) {
        AutoOrderInLayer& entry = *list[index];
        // A single entry needs no comparison, so its height is not read, but its mark is still
        // cleared.
        if (list.size() > 1) {
            FetchHeightsAhead(list, index, shown, pivotEdits);
            _sortKeys.push_back({entry.SortingHeight(shown, pivotEdits), entry.IsSettled()});
        }
        entry._awaitsSorting = false;
    }
    std::size_t swaps = 0;
    for (std::size_t index = 1; index < list.size(); ++index) {
        swaps += index - SortUp(list, index);
        // With 20 entries the limit is 80 swaps. If they arrive in reverse order, index 12 brings
        // the sum to 78 and index 13 to 91, and the full sort takes over. The keys no longer match
        // the list after that, hence the break.
        if (swaps <= MOST_SWAPS_EACH * list.size()) continue;
        SortFully(list);
        break;
    }
}

std::size_t Layering::SortUp(Orderers& list, std::size_t index) {
    for (; index > 0; --index) {
        SortKey& entry = _sortKeys[index];
        SortKey& behind = _sortKeys[index - 1];
        // Two settled entries are taken to be in order already, so their heights are not compared.
        if (entry.isSettled && behind.isSettled) break;
        // Written as a negation so that a NaN height also ends the climb.
        if (!(entry.height > behind.height)) break;
        // Key and entry must move together, since both are found by the same index.
        std::swap(entry, behind);
        std::swap(list[index], list[index - 1]);
    }
    return index;
}

void Layering::FetchHeightsAhead(const Orderers& list, std::size_t index, EShiftMode shown, std::uint64_t pivotEdits) {
    // Each stage reads what an earlier one asked for. The entry at index 10 has its own lines
    // requested at 4, its object at 6 and, if needed, its slots at 6 or 8.
    if (const AutoOrderInLayer* entry = AheadIn(list, index, 6)) entry->FetchOwnLines();
    // Only a height that is not kept leads on to the slots.
    if (const AutoOrderInLayer* entry = AheadIn(list, index, 4)) {
        entry->FetchPlacedObject();
        if (!entry->MayHaveKeptHeight(shown, pivotEdits)) entry->FetchSlots();
    }
    const AutoOrderInLayer* entry = AheadIn(list, index, 2);
    if (entry && entry->MayHaveKeptHeight(shown, pivotEdits) && !entry->IsHeightKept(shown, pivotEdits)) {
        entry->FetchSlots();
    }
}

void Layering::SortFully(Orderers& list) {
    // The old place breaks ties, so that things of one height do not change places from load to load.
    std::vector<std::pair<float, std::size_t>> keys;
    keys.reserve(list.size());
    const EShiftMode shown = Shift::Mode();
    const std::uint64_t pivotEdits = TargetingSlots::PivotEditCount();
    for (std::size_t index = 0; index < list.size(); ++index) {
        FetchHeightsAhead(list, index, shown, pivotEdits);
        const float height = list[index]->SortingHeight(shown, pivotEdits);
        // Negated, so that ascending keys put the highest first, at the back. Heights 2, 5, 2 give
        // the old places 1, 0, 2. NaN would break the ordering that sort requires, so it becomes
        // infinity and lands at the front.
        keys.emplace_back(std::isnan(height) ? std::numeric_limits<float>::infinity() : -height, keys.size());
    }
    std::ranges::sort(keys);

    // The copy is needed because the list is overwritten while entries are still being picked by
    // their old places.
    const Orderers unsorted = list;
    std::ranges::transform(keys, list.begin(), [&](const auto& key) { return unsorted[key.second]; });
}

int Layering::DeepRegenerateIndices(LayerGroups& layerGroups, int groupIndex, int currentSortingOrder) {
    // Numbers the group and, right after each container, its contents. If A holds X and Y and B
    // follows A, a start of -1 gives A 0, X 1, Y 2 and B 4, as 3 is left free.
    for (const auto& entry : layerGroups.OrderersByGroup[groupIndex]) {
        IRendererTouchpoint* renderer = entry->LinkedRenderer();
        // An entry without a renderer uses up no number.
        if (!renderer) continue;
        renderer->SetSortingOrder(++currentSortingOrder);
        const int managedGroup = renderer->GetManagedSortingGroup();
        // Without this check, a renderer that manages no group or its own would send the recursion
        // round without end.
        if (managedGroup == ROOT_GROUP || managedGroup == groupIndex) continue;
        currentSortingOrder = DeepRegenerateIndices(layerGroups, managedGroup, currentSortingOrder);
    }
    // The order after a group is left to the front of its container.
    return currentSortingOrder + 1;
}

}  // namespace velmora
