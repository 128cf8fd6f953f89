#pragma once

#include <array>

#include "characters/skin/ColouredAttachment.h"
#include "engine/scene/Component.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

inline namespace engine {
class FigureGraphic;
class FigureRenderer;
}  // namespace engine

/// What a character wears and which way it faces, and the renderer side of its entity. It counts itself among the map's
/// characters.
class SkinSub final : public Component, public IEntitySub, public IRendererTouchpoint {
public:
    using SkinChangeEvent = Event<>;
    using SkinActivityEvent = Event<SkinSub*, bool>;

    static constexpr int FACING_FALLBACK = -1;
    static constexpr int LOCALSCALEX_FALLBACK = 1;
    static constexpr float WIDTH_FALLBACK = 0.77f;
    static constexpr float HEIGHT_FALLBACK = 1.96f;
    /// The first part with one of these in its name is saved after all the others.
    static constexpr std::array<std::string_view, 1> DELAYED_SAVE{"Prop_Candle"};

    static void Describe(Fields<SkinSub>& fields);

    /// The group of characters that is posed in this frame.
    static inline int UpdateId = 0;

    /// The body comes first, and each part is worn over those before it.
    const std::vector<ColouredAttachment>& GetAttachments() const { return _colouredAttachments; }
    /// Neither redraws nor raises anything.
    void ClearAttachments() { _colouredAttachments.clear(); }
    void AddAttachment(AssetRef<AttachmentReference> part, ColoursByGroupType colours, bool rebuildSkin);
    void ChangeAttachments(std::vector<ColouredAttachment> attachments);
    void RebuildSkin();
    void ApplySkin(Skeleton& skeleton) const;

    /// -1 for the front view and 1 for the back.
    int Facing() const { return _facing; }
    // These three do not redraw.
    void SetFacing(int facing) { _facing = facing < 0 ? -1 : 1; }
    void SetFrontFacing() { SetFacing(-1); }
    void SetBackFacing() { SetFacing(1); }
    /// Turns it from front to back, or the other way.
    void Mirror();
    /// Shows its back unless the target is lower on the screen.
    void ApplyFacing(Vec2 target);

    const AssetRef<Rig>& SkeletonDataAsset() const;
    /// Gives a preview the same skeleton, wearing only the body.
    void SetSkeletonDataAsset(FigureGraphic& graphic) const;
    void SetMovementSpeed() const;
    void UpdateAnimationState() const;
    void OpenCharacterEdit() const;

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType) override;

    SceneObject* GetAttachedObject() const override { return &Object(); }
    bool IsDoneLoading() const override { return _initialized; }
    bool IsEqualTo(const IRendererTouchpoint& other) const override;
    Box GetBounds() const override;

    EColliderType GetColliderType() const override { return EColliderType::Capsule; }
    int GetRendererCount() const override { return 0; }
    SceneObject* GetRendererAtIndex(int) const override { return &Object(); }
    int GetPhysicsShapeCount(int) const override;
    void GetPhysicsShape(std::vector<Vec2>& points, int, int) const override;

    Colour GetRendererColour() const override;
    void SetRendererColour(Colour tint) override;
    bool GetEnabled() const override;
    void EnableRenderer() override { SetShown(true); }
    void DisableRenderer() override { SetShown(false); }

    int GetSortingOrder(bool) const override;
    void SetSortingOrder(int order) override;
    int GetSortingLayerID() const override;
    void SetSortingLayerID(int layerID) override;
    void SendToRenderLayer(std::string_view layerName) override;
    void SendToObjectLayer(int layerId) override { Object().SetLayer(layerId); }

    bool GetIsFlipped() const override { return Object().LocalScale().x < 0; }
    void Flip() override;
    Vec2 GetMirrorReferencePoint() const override { return {0, 0}; }

    std::vector<EContextElement> GetContextTypes() const override { return {EContextElement::CharacterEdit}; }
    void LinkToActions(ActionByElement& actionByElement) override;

    SkinChangeEvent OnSkinChange;
    /// Its renderer was switched on or off.
    SkinActivityEvent OnActivityChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ReadHead(std::string_view head);
    void CountOnce();
    void SetShown(bool shown);
    bool HasCustomCollider() const;

    std::vector<ColouredAttachment> _colouredAttachments;
    int _facing = FACING_FALLBACK;
    bool _initialized = false;
    bool _isCounted = false;
    int _localUpdateId = -1;
    Ref<FigureRenderer> _renderer;
};

}  // namespace velmora
