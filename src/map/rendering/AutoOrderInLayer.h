#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/Fetch.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "map/shifts/ShiftEnums.h"

namespace velmora {

class TargetingSlots;

/// An entity's entry in the draw order. It registers once the entity's visuals have loaded, and reports every change of
/// its pivot's height to `Layering`.
class AutoOrderInLayer final : public Component {
public:
    // Both are null until it has registered.
    IRendererTouchpoint* LinkedRenderer() const { return _linkedRenderer; }
    velmora::TargetingSlots* TargetingSlots() const { return _targetingSlots; }

    bool IsRegistered() const { return _isRegistered; }
    int SortingGroupID() const { return _sortingGroupID; }
    /// Ignored until it has registered.
    void SetSortingGroupID(int newID);
    /// Has it sorted again, whether or not it has moved.
    void SetDirty();

    /// False while it walks. Two static neighbours that have not moved lately are not compared.
    bool Static = true;

private:
    friend class Layering;

    void OnStart() override;
    void OnDestroy() override;

    Routine RegisterOrderer();
    void OnSortingLayerChanged(int layerId);
    void OnTargetedPivotMoved();
    void OnObjectMoved(Vec2 newPosition);
    void ReportHeight(float height);
    void NoteMovement();
    float Height() const;
    /// `Height`, kept from the last time that it was worked out: sorting a group then reads the entries alone, and not
    /// their slots and objects.
    float SortingHeight(EShiftMode shown, std::uint64_t pivotEdits) const {
        if (!IsHeightKept(shown, pivotEdits)) KeepHeight(shown, pivotEdits);
        return _keptHeight;
    }
    bool IsHeightKept(EShiftMode shown, std::uint64_t pivotEdits) const {
        return MayHaveKeptHeight(shown, pivotEdits) && _keptHeightPlacement == _placedObject->PlacementCount();
    }
    /// What of `IsHeightKept` the entry can tell without its object.
    bool MayHaveKeptHeight(EShiftMode shown, std::uint64_t pivotEdits) const {
        return _isHeightKept && _keptHeightShift == shown && _keptHeightEdits == pivotEdits;
    }
    void KeepHeight(EShiftMode shown, std::uint64_t pivotEdits) const;
    /// What `SortingHeight` reads, in the order in which it finds it: the orderer, then its object and, for a height
    /// that is not kept, its slots.
    void FetchOwnLines() const { FetchLinesOf(*this); }
    void FetchPlacedObject() const {
        if (_placedObject) _placedObject->FetchLines();
    }
    void FetchSlots() const;
    // Asked once for each entry of a group that is sorted, so it is defined here, where sorting can inline it.
    bool IsSettled() const { return Static && !_awaitsSorting && Time::Frame() > _unsettledUntilFrame; }

    // What a move and sorting read of each entry comes first, beside `Static`, and what numbering reads last.
    bool _isRegistered = false;
    /// From the report of a change until the pass that deals with it, however long sorting is paused.
    bool _awaitsSorting = false;
    // The height depends on the object's placement, the pivot's offset and the override of the shown shift, none of
    // which tells this entry of a change: it is checked against the count of placements, the shift and the count of
    // edits of pivots.
    mutable bool _isHeightKept = false;
    mutable EShiftMode _keptHeightShift = EShiftMode::Invalid;
    mutable float _keptHeight = 0;
    float _previousYLocation = std::numeric_limits<float>::max();
    std::int64_t _unsettledUntilFrame = -1;
    mutable std::uint64_t _keptHeightPlacement = 0;
    mutable std::uint64_t _keptHeightEdits = 0;
    /// Its own object, beside the rest, so that checking a kept height reads nothing else of this entry.
    const SceneObject* _placedObject = nullptr;
    Ref<velmora::TargetingSlots> _targetingSlots;
    int _sortingGroupID = -1;
    /// The sorting layer in whose list it stands.
    int _previousLayer = -1;
    Ref<IRendererTouchpoint> _linkedRenderer;
};

}  // namespace velmora
