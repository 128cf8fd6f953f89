#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "map/rendering/IIndividuallyRecolourable.h"
#include "map/rendering/SpriteReference.h"
#include "map/shifts/IListenToShift.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

/// The visual of most things: a stack of sprites on child objects, each with a colour per shift. Layer `i` is colour
/// group `i + 1`, so the ink comes first, and depth puts the tinted layers behind it.
class LayeredSpriteSub final : public Component,
                               public IEntitySub,
                               public IListenToRecordRead,
                               public IIndividuallyRecolourable,
                               public IListenToShift {
public:
    static void Describe(Fields<LayeredSpriteSub>& fields);

    std::string Serialize(ESerializationType serializationType) override;
    void AppendSerialized(std::string& text, ESerializationType serializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;
    void OnRecordRead(ESerializationType) override;

    const std::vector<ShiftableValue<Colour>>& Colours() const { return _colours; }
    const std::vector<Ref<SpriteRenderer>>& SpriteRenderers() const { return _spriteRenderers; }
    void RegenerateRendererEnabledState();

    bool IsPresentlyRecolourable() const override { return !GetColourGroups().empty(); }
    std::vector<EColourGroupType> GetColourGroups() const override;
    std::vector<LayeredSubSpriteData> GetAsSpriteData() const override;
    Colour GetColourFor(EColourGroupType group) const override;
    void SetColourFor(EColourGroupType group, Colour colour) override;

    SceneObject* GetAttachedObject() const override { return &Object(); }
    bool IsDoneLoading() const override { return !_spriteRenderers.empty() && _layersLoading == 0; }
    bool IsEqualTo(const IRendererTouchpoint& other) const override;
    Box GetBounds() const override;

    EColliderType GetColliderType() const override { return EColliderType::Polygon; }
    int GetRendererCount() const override { return static_cast<int>(_spriteRenderers.size()); }
    SceneObject* GetRendererAtIndex(int index) const override { return &_spriteRenderers.at(index)->Object(); }
    int GetPhysicsShapeCount(int rendererIndex) const override;
    void GetPhysicsShape(std::vector<Vec2>& points, int shapeIndex, int rendererIndex) const override;

    Colour GetRendererColour() const override { return _tint; }
    void SetRendererColour(Colour tint) override;
    bool GetEnabled() const override { return _enabled && !_spriteRenderers.empty(); }
    void EnableRenderer() override;
    void DisableRenderer() override;

    int GetSortingOrder(bool) const override { return _bufferedSortingOrder; }
    void SetSortingOrder(int order) override;
    int GetSortingLayerID() const override { return _sortingLayerID; }
    void SetSortingLayerID(int layerID) override;
    void SendToRenderLayer(std::string_view layerName) override;
    void SendToObjectLayer(int layerId) override;

    bool GetIsFlipped() const override { return _flipped; }
    void Flip() override;
    Vec2 GetMirrorReferencePoint() const override;

    void OnShift(EShiftMode previousMode, EShiftMode newMode) override;
    void OnShiftRemoved(EShiftMode) override { CollapseColours(EShiftMode::Primary); }
    void OnDisableInCurrentShift(EShiftMode mode) override { CollapseColours(Shift::GetOppositeShiftMode(mode)); }
    void OnEnableInOtherShift(EShiftMode mode) override { CollapseColours(Shift::GetOppositeShiftMode(mode)); }

    /// In a template, one for each sprite renderer below it.
    std::vector<SpriteReference> SpriteRefs;

private:
    void OnCreate() override;

    void ReadLayer(std::string_view text);
    void AddLayer(SpriteReference reference, Vec3 localPosition, ShiftableValue<Colour> colours);
    /// Gives the layers from `first` on their sprites a frame later: one routine for all that were added in a frame.
    Routine LoadSprites(int first);
    bool HasLayer(int index) const { return index >= 0 && index < GetRendererCount(); }
    bool ExistsOnlyInThisShift() const;
    void RedetermineColour(int index);
    void CollapseColours(EShiftMode keptMode);

    std::vector<ShiftableValue<Colour>> _colours;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    Colour _tint;
    int _layersLoading = 0;
    /// The first layer of those added in the latest frame in which any was, and that frame.
    int _latestFirstLoading = 0;
    std::int64_t _latestLoadingFrame = -1;
    int _bufferedSortingOrder = -1;
    int _sortingLayerID = 0;
    bool _flipped = false;
    bool _enabled = true;
};

}  // namespace velmora
