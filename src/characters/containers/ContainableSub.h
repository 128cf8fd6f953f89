#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "characters/containers/ContainerSegment.h"
#include "core/flow/GameState.h"
#include "map/shifts/IListenToShift.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {
inline namespace engine {
class Collider;
}

class AutoOrderInLayer;
class TargetingSlots;

/// Lets an entity lie in the container segment that is under it, in each shift, and shows it only while that segment is
/// in the state in which it was put there.
class ContainableSub final : public Component, public IEntitySub, public IListenToShift {
public:
    using ContainableActivityEvent = Event<ContainableSub*, bool>;
    using Segments = ShiftableValue<Ref<ContainerSegment>>;

    static constexpr float CENTER_CHECK_RADIUS = 0.05f;

    /// While one lives, objects are being moved together, one after another: a move of an object or of its container
    /// only notes that the object has to look for its segment again. Each looks once, when the last one ends, and finds
    /// the segment under it with all the others where they have been moved to.
    class MovesTogether {
    public:
        MovesTogether() { ++_movesTogether; }
        ~MovesTogether();
        MovesTogether(const MovesTogether&) = delete;
        MovesTogether& operator=(const MovesTogether&) = delete;
    };

    static void Describe(Fields<ContainableSub>& fields);

    /// `Invalid` stands for always.
    const ShiftableValue<EContainerState>& VisibleStates() const { return _links.visibleStates; }
    void SetVisibleStates(ShiftableValue<EContainerState> states) { _links.visibleStates = std::move(states); }
    const Segments& LinkedSegments() const { return _links.segments; }
    ContainerSub* ContainerIn(EShiftMode mode) const;
    AutoOrderInLayer* GetAutoOrderer() const;

    /// A copy or a preset keeps a link only when the container is selected too.
    bool IsLinkedToContainer(ESerializationType serializationType, EShiftMode mode) const;
    /// Whatever it stands on, and whatever its record said.
    void SetLinks(Segments segments, ShiftableValue<EContainerState> visibleStates);
    void UnlinkIfLinkedTo(const ContainerSub& container);
    /// Moves to the same segment of another container.
    void RelinkContainer(const ContainerSub& newContainer, EShiftMode mode);
    /// Takes the segment that its record names.
    void ForciblyLinkFromList(const std::vector<Ref<ContainerSegment>>& segments, EShiftMode mode);

    /// Also of what it holds itself.
    void RecalculateVisibility();
    void SceneObjectSetActiveForward(bool active);

    std::string Serialize(ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;

    void OnShift(EShiftMode previousMode, EShiftMode newMode) override;
    void OnShiftRemoved(EShiftMode removedMode) override;
    void OnEnableInOtherShift(EShiftMode newMode) override;
    void OnDisableInCurrentShift(EShiftMode disabledMode) override { OnShiftRemoved(disabledMode); }

    /// It has shown or hidden its object.
    ContainableActivityEvent OnActivityChanged;

private:
    /// Where it lies in each shift.
    struct Links {
        ShiftableValue<EContainerState> visibleStates{EShiftMode::Primary, EContainerState::Invalid};
        Segments segments{EShiftMode::Primary, nullptr};
    };

    /// A segment that has been told that it holds this object.
    struct Binding {
        Ref<ContainerSegment> segment;
        EShiftMode mode;
    };

    void OnCreate() override;
    void OnDestroy() override;

    Routine DelayedStart();
    void LinkToContainers();
    ContainerSub* FindLoadedContainer(int index) const;
    bool IsPending() const { return _loadedContainerIndex.has_value(); }
    std::string SerializePending() const;

    bool SearchesAtPivot() const;
    /// The first of each that its object holds, as `GetComponent` finds it, without searching at every move.
    Collider* OwnCollider() const;
    TargetingSlots& OwnTargetingSlots() const;
    bool HoldsContainer() const;
    /// Looks at the parts that it keeps again if anything has been marked for destruction since it last did.
    void RecheckParts() const;
    void OnMoved();
    /// A lookup of many asks for what it will read some things ahead, in stages: what it reads of the component and of
    /// its object, then its pivot's component.
    void FetchLookup() const;
    void FetchPivot() const;
    /// Its own object, which a held lookup brings along.
    void LookForSegment(const SceneObject& object);
    void OnPivotChange(float change, bool duringShift);
    void RememberLinksBeforePlay();
    void RestoreLinksAfterPlay(EGameState previous, EGameState newState);

    void Link(EShiftMode mode, ContainerSegment* segment, EContainerState visibleState);
    void LinkOnlyIn(EShiftMode mode, ContainerSegment* segment, EContainerState visibleState);
    void CollapseOnto(EShiftMode mode);
    /// Brings segments, subscriptions and the draw order in line with the links, after any change to those.
    void RefreshBindings();
    void BreakCircles();
    void BindDelegates(ContainerSegment& segment, EShiftMode mode);
    void UnbindDelegates(const Binding& binding);
    void RefreshSortingGroup() const;
    /// As if it were seen in that state.
    void RefreshSortingGroup(EContainerState visibleState) const;

    void StateChanged(ContainerSegment* segment);
    bool RecalculateVisibilityWithParentalCheck() const;

    /// One that has to look once the last `MovesTogether` ends, with its object, which the move that held it has just
    /// read, so that the lookup need not read the component's first line to find it.
    struct HeldLookup {
        Ref<ContainableSub> containable;
        const SceneObject* object = nullptr;
    };

    /// Of each `MovesTogether` that lives, and those that have yet to look once the last ends, in the order of asking.
    inline static int _movesTogether = 0;
    inline static std::vector<HeldLookup> _heldLookups;

    /// A walker changes its links in play, but the map keeps those from before.
    std::optional<Links> _linksBeforePlay;
    std::vector<Binding> _bindings;
    ShiftableValue<int> _loadedSegmentIndex;
    bool _lookForReplacedIndices = false;
    // From here on lies what a lookup reads, side by side, so that a drag of thousands reads few lines of each.
    /// Present until the containers that its record names have been found.
    std::optional<ShiftableValue<int>> _loadedContainerIndex;
    /// Whether it is in `_heldLookups`.
    bool _isLookupHeld = false;
    /// Saved only with a link, so the default must be right for most.
    std::optional<bool> _pivotBasedCheck;
    /// `Scene::MarkCount` when the parts below were last looked at. A component leaves its object only once it has
    /// been marked, and one that is not marked stays the first of its class, so while the count is the same each part
    /// that is kept is still the one that a search would find.
    mutable std::uint64_t _partsSeenAt = std::numeric_limits<std::uint64_t>::max();
    mutable Ref<Collider> _collider;
    mutable Ref<TargetingSlots> _targetingSlots;
    mutable Ref<ContainerSub> _container;
    /// `ContainerSub::MadeCount` when its object was last found to hold none.
    mutable std::uint64_t _noContainerAt = std::numeric_limits<std::uint64_t>::max();
    Links _links;
};

}  // namespace velmora
