#pragma once

#include <cstdint>
#include <optional>

#include "characters/PastedComponent.h"
#include "characters/containers/ContainerSegment.h"
#include "characters/containers/IHaveOrphanedChildren.h"
#include "core/flow/KeptThroughTestPlay.h"
#include "map/shifts/IListenToShift.h"

namespace velmora {

class AutoOrderInLayer;
class ContainableSub;
class Entity;

/// Makes an entity something that opens, segment by segment, on the things that it holds. Its `ContainerSpriteSub`
/// draws it.
class ContainerSub final : public PastedComponent<ContainerSub>,
                           public IEntitySub,
                           public IListenToRecordRead,
                           public IHaveOrphanedChildren,
                           public IListenToShift,
                           public IListenToClick,
                           public IKeptThroughTestPlay {
public:
    ContainerSub();
    static void Describe(Fields<ContainerSub>& fields);
    /// How many have been made, so that a search that found none on an object knows when it might find one.
    static std::uint64_t MadeCount() { return _madeCount; }

    /// The group in which the things inside are drawn, or -1.
    int SortingGroup() const { return _sortingGroup; }
    void SetSortingGroup(int group) { _sortingGroup = group; }
    /// How far in the draw order its front parts come after its back parts.
    int GetDeepFrontOffset();
    /// What is drawn between its parts has changed.
    void RefreshDrawOrder();

    /// Makes the segments out of the sprite component's objects and gives them their outlines, unless that is done.
    void PerformStartSetup();
    const std::vector<Ref<ContainerSegment>>& Segments() const { return _segments; }
    ContainerSegment* GetSegmentAtIndex(int index) const;
    EContainerState GetStateForSegment(int index) const;
    void SetSegmentAtIndexTo(int index, EContainerState state);
    EContainerState GetFirstChildState() const { return GetStateForSegment(0); }
    bool IsNotStateSwitchable() const;
    /// Opens the highest segment that is closed.
    void OpenNextUnopenedChild();
    void CloseTopmostChild();
    void CloseCompletely();
    void SendSegmentsToLayer(int layer);
    void ResetSegmentLayers();

    /// What it holds in the current shift, each nested container after its own contents.
    std::vector<SceneObject*> GetChildren(bool includeActive, bool includeInactive) const override;
    bool IsChildAttachedInMode(const ContainableSub& containable, EShiftMode mode) const;
    /// Whether it is that object or lies in it, at any depth.
    bool IsInside(const SceneObject& object, EShiftMode mode) const;
    /// Hands all that it holds to the same segments of another container.
    void TransferChildren(ContainerSub& target);
    void ShowCurrentlyVisibleChildren();
    void HideCurrentlyVisibleChildren();
    void LinkEntityToSegment(Entity& entity, EShiftMode mode);
    /// An object whose record names this container has found it.
    void OnLooseChildSpawned(SceneObject& object, EShiftMode mode);

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;
    void OnRecordRead(ESerializationType) override { PerformStartSetup(); }

    void OnShift(EShiftMode, EShiftMode) override { ForgetDeepFrontOffset(); }
    void OnShiftRemoved(EShiftMode removedMode) override;
    void OnDisableInCurrentShift(EShiftMode disabledMode) override { OnShiftRemoved(disabledMode); }

    void OnClick() override;
    bool IsVisiblyInteractable(bool withPriority) const override { return !withPriority && !IsNotStateSwitchable(); }
    bool IgnoreIfChildWasClicked() const override { return true; }

    void NoteBeforeTestPlay() override;
    /// Opens or closes each segment that a test play left otherwise than its author.
    void GiveBackAfterTestPlay() override;

private:
    static inline std::uint64_t _madeCount = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void AddSegment(SceneObject& object);
    void ApplySegmentLayers() const;
    void ForceCloseOnPlay(EGameState previous, EGameState newState);

    std::vector<Ref<ContainableSub>> HeldInCurrentMode() const;
    void ObjectAttached(SceneObject* object);
    void ObjectDetached(SceneObject* object);
    void MarkOrderDirty();
    void ForgetDeepFrontOffset();

    void ReadNestedRecords(std::string_view tail);
    Routine LinkSubEntity(Ref<Entity> entity);

    int _sortingGroup = -1;
    std::vector<EContainerState> _segmentStartingStates;
    /// A thing that lies in another segment in each shift is listed twice.
    std::vector<Ref<ContainableSub>> _heldContainables;
    std::vector<Ref<ContainerSegment>> _segments;
    bool _isSetUp = false;
    Ref<AutoOrderInLayer> _autoOrderInLayer;
    std::string _unconsumedColliderData;
    std::optional<int> _bufferedDeepFrontOffset;
    bool _isMeasuringDeepFrontOffset = false;
    std::optional<int> _cachedSegmentLayer;
    /// By segment.
    NotedForTestPlay<std::vector<EContainerState>> _authorsStates;
};

}  // namespace velmora
