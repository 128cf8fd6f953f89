#pragma once

#include <cstdint>
#include <vector>

#include "core/util/Direction.h"
#include "engine/base/Hash.h"
#include "engine/scene/Component.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

class AutoOrderInLayer;

/// Draws whatever stands lower in the world in front. It keeps the entities of each sorting layer in lists, one for
/// each sorting group, and numbers a container's group right after the container. Changes are applied once a frame.
class Layering final : public Component {
public:
    /// The group of whatever is in no container.
    static constexpr int ROOT_GROUP = -1;

    /// Made on first use if the scene has none.
    static Ref<Layering> Instance();
    static bool HasInstance() { return _instance; }

    static void RegisterAutoOrderer(AutoOrderInLayer* entry);
    static void DeregisterAutoOrderer(AutoOrderInLayer* entry);
    /// The direction in which its pivot went; `None` has its whole group sorted.
    static void SetDirty(AutoOrderInLayer* entry, EDirection direction);
    static void ShiftLayer(AutoOrderInLayer* entry, int previousLayer);
    static void ShiftGroup(AutoOrderInLayer* entry, int previousGroup);

    int ClaimNewSortingGroup(AutoOrderInLayer* owner);
    void ReleaseSortingGroup(int groupID);
    /// Null for a group without an owner.
    AutoOrderInLayer* GetGroupManagerFor(int groupIndex) const;
    /// Null for an empty group.
    AutoOrderInLayer* GetFrontmostEntryFor(int layerIndex, int groupIndex) const;

    /// Changes are still recorded meanwhile.
    void PauseAutoSorting() { SetEnabled(false); }
    void EnableAutoSorting() { SetEnabled(true); }
    /// Sorts and numbers everything, and ends a pause.
    void FullSort();
    /// Sorts and numbers everything in the next frame.
    void SecondaryFullSort();

private:
    /// From the back to the front.
    using Orderers = std::vector<Ref<AutoOrderInLayer>>;

    struct LayerGroups {
        HashMap<int, Orderers> OrderersByGroup;
    };

    struct Change {
        Ref<AutoOrderInLayer> entry;
        EDirection direction = EDirection::None;
    };

    void OnCreate() override;
    void OnAfterFrame() override;

    Orderers& ListOf(int layer, int group) { return _layerGroupsByLayer.at(layer).OrderersByGroup[group]; }
    void PauseAutoSortingDuringMapLoad() { PauseAutoSorting(); }
    Routine DelayedSecondarySort();
    void SortEverything();
    void Remove(AutoOrderInLayer* entry, int layer, int group);
    /// Whether an entry of a list still belongs there. Those that have left stay until `DropLeavers`.
    static bool IsListed(const Ref<AutoOrderInLayer>& entry);
    /// Takes the entries that have left off every list, all at once; the passes over the lists begin with it.
    void DropLeavers();
    void MarkGroup(int group);
    void SortMovedEntry(AutoOrderInLayer& entry, EDirection direction);
    void SortDirtyGroups();
    /// What sorting compares of an entry, asked once for each before a group is sorted, and moved along with it.
    struct SortKey {
        float height = 0;
        bool isSettled = false;
    };

    /// By insertion, which is quick for a list that is nearly in order.
    void SortGroup(Orderers& list);
    /// Gives the place at which the entry came to rest.
    std::size_t SortUp(Orderers& list, std::size_t index);
    /// Reading the heights of a whole group follows each orderer to its object and, where its height is not kept, to
    /// its slots, far apart in a map of thousands: asking for those in stages, a few orderers ahead, lets the memory
    /// answer many at once.
    static void FetchHeightsAhead(const Orderers& list, std::size_t index, EShiftMode shown, std::uint64_t pivotEdits);
    static void SortFully(Orderers& list);
    static int DeepRegenerateIndices(LayerGroups& layerGroups, int groupIndex, int currentSortingOrder);

    static inline Ref<Layering> _instance;

    std::vector<LayerGroups> _layerGroupsByLayer;
    std::vector<Ref<AutoOrderInLayer>> _groupManagers;
    /// In use from the second change of a frame on.
    std::vector<int> _dirtyGroups;
    Change _dirtyOrderer;
    /// Those of the group being sorted, in the order of its list; kept so that sorting allocates nothing.
    std::vector<SortKey> _sortKeys;
    bool _hasLeavers = false;
};

}  // namespace velmora
