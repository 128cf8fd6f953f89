#pragma once

#include <limits>

#include "engine/base/Fetch.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "map/rendering/IRendererTouchpoint.h"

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
    /// What `Height` reads, in the order in which it finds it: the orderer, its slots, then their object.
    void FetchOwnLines() const { FetchLinesOf(*this); }
    void FetchSlots() const;
    void FetchSlotsObject() const;
    // Asked twice for each entry of a group that is sorted, so it is defined here, where sorting can inline it.
    bool IsSettled() const { return Static && !_awaitsSorting && Time::Frame() > _unsettledUntilFrame; }

    Ref<IRendererTouchpoint> _linkedRenderer;
    Ref<velmora::TargetingSlots> _targetingSlots;
    bool _isRegistered = false;
    /// From the report of a change until the pass that deals with it, however long sorting is paused.
    bool _awaitsSorting = false;
    std::int64_t _unsettledUntilFrame = -1;
    int _sortingGroupID = -1;
    float _previousYLocation = std::numeric_limits<float>::max();
    /// The sorting layer in whose list it stands.
    int _previousLayer = -1;
};

}  // namespace velmora
