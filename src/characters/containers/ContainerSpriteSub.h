#pragma once

#include <optional>

#include "characters/containers/ContainerSegmentSpriteData.h"

namespace velmora {

class ContainerSub;

/// Draws a container, with the things inside between its back and front parts, and keeps its colours for each segment.
class ContainerSpriteSub final : public Component, public IEntitySub, public IIndividuallyRecolourable {
public:
    /// Which parts of a segment a replacement changes.
    enum class EContainerDataReplacementMode {
        Invalid,
        Full,
        /// The outside: both closed parts and the opened front.
        Closed,
        /// The opened back.
        Open,
        Additions
    };

    static constexpr int CONTAINER_SAVE_VERSION = 1;
    static constexpr std::size_t RECOLOURABLE_COLOUR_LIMIT = 3;

    static void Describe(Fields<ContainerSpriteSub>& fields);
    static bool IsSegmentInReplacementMode(EContainerSegmentElement element, EContainerDataReplacementMode mode);
    /// Drops the colours that no sprite uses.
    static void CleanseColourGroups(ContainerSegmentSpriteData& segmentData);

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType) override;

    SceneObject* GetAttachedObject() const override { return &Object(); }
    /// Its sprites are looked up as it is read, so no load is ever outstanding.
    bool IsDoneLoading() const override { return true; }
    bool IsEqualTo(const IRendererTouchpoint& other) const override;
    Box GetBounds() const override;

    // It is clicked by the outlines that its `ContainerSub` saves.
    EColliderType GetColliderType() const override { return EColliderType::None; }
    int GetRendererCount() const override;
    SceneObject* GetRendererAtIndex(int) const override { return nullptr; }
    int GetPhysicsShapeCount(int) const override { return 0; }
    void GetPhysicsShape(std::vector<Vec2>&, int, int) const override {}

    Colour GetRendererColour() const override { return _tint; }
    void SetRendererColour(Colour tint) override;
    bool GetEnabled() const override { return _isShown; }
    void EnableRenderer() override { SetShown(true); }
    void DisableRenderer() override { SetShown(false); }

    int GetSortingOrder(bool upperOrder) const override;
    void SetSortingOrder(int order) override;
    /// Has the next order applied even if it is the same.
    void ForceDestroySortingOrderBuffer() { _bufferedSortingOrders.reset(); }
    int GetManagedSortingGroup() const override;
    int GetSortingLayerID() const override { return _sortingLayer; }
    void SetSortingLayerID(int layerID) override;
    void SendToRenderLayer(std::string_view layerName) override;
    int ObjectLayer() const { return _objectLayer; }
    void SendToObjectLayer(int layerId) override;

    bool GetIsFlipped() const override { return _isFlipped; }
    void Flip() override;
    /// The middle of the base outline, which mirroring leaves where it is.
    Vec2 GetMirrorReferencePoint() const override;

    /// Only with up to three groups, each of one colour in all segments.
    bool IsPresentlyRecolourable() const override;
    std::vector<EColourGroupType> GetColourGroups() const override;
    /// The closed look, followed by an entry without a sprite whose offset is the size of the whole.
    std::vector<LayeredSubSpriteData> GetAsSpriteData() const override;
    Colour GetColourFor(EColourGroupType group) const override;
    void SetColourFor(EColourGroupType group, Colour colour) override;

    // A segment that it does not have is ignored by all of these.
    void SetColourFor(Colour colour, int segmentIndex, EColourGroupType group);
    /// The segment's own table.
    std::shared_ptr<ColoursByGroupType> GetColoursFor(int index) const;
    bool HasColourDataFor(int index, EColourGroupType group, EContainerDataReplacementMode mode) const;
    EContainerState GetStateForSegment(int segmentIndex) const;
    void OpenSegment(int segmentIndex) const;
    void CloseSegment(int segmentIndex) const;
    bool CanSegmentBeStateManipulated(int segmentIndex) const;
    /// Takes over the objects of the new parts, which must be in the scene.
    void ReplaceDataForSegment(int segmentIndex, ContainerSegmentSpriteData newData, Vec3 moveOffset,
                               EContainerDataReplacementMode replacementMode);

    /// Gives the sprites depths by which those of equal order stack, higher segments in front.
    void RecalculateZSorting();
    const SegmentReferenceData* GetFirstSegmentWithRenderers() const;
    Vec2 GetFirstSpriteOffset() const;

    std::vector<ContainerSegmentSpriteData> SegmentedSpriteData;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LookForContainer();

    bool HasSegment(int index) const { return index >= 0 && index < std::ssize(SegmentedSpriteData); }
    ContainerSub* LinkedContainer() const;
    void ConvertLegacyColours();
    void SetShown(bool shown);
    /// Brings every renderer in line with the colours, the layers and the switches that are kept here. The other
    /// setters change only their own property, so that a colour just picked for a group stays untinted.
    void Refresh() const;
    void ForEachRenderer(const auto& visit) const {
        for (const ContainerSegmentSpriteData& segment : SegmentedSpriteData) {
            segment.ForEachSprite([&](SpriteRenderer& renderer, EColourGroupType) { visit(renderer); });
        }
    }
    void TakeOverPart(const SegmentReferenceData& part, SceneObject& segmentObject, Vec3 moveOffset) const;
    void MirrorPart(const SegmentReferenceData& part) const;
    void ApplySortingOrders() const;
    Box ClosedFrame() const;

    Colour _tint = Colour::WHITE;
    bool _isShown = true;
    bool _isFlipped = false;
    int _sortingLayer = 0;
    int _objectLayer = 0;
    int _backOrder = 0;
    int _frontOrder = 0;
    std::optional<std::pair<int, int>> _bufferedSortingOrders;
};

}  // namespace velmora
