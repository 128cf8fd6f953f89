#pragma once

#include "characters/skin/AttachmentReference.h"
#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class FigureGraphic;
class Rect;
class Text;
}  // namespace engine

class AttachmentColourLayerOptionContent;
class SelectButton;

/// The tile of one wearable part, which it shows in the colours that it would be worn in.
class AttachmentOption final : public Component {
public:
    /// The previous tile, which may be none, and the next.
    using AttachmentOptionButtonChangeEvent = Event<AttachmentOption*, AttachmentOption*>;

    static void Describe(Fields<AttachmentOption>& fields);

    void LinkAttachment(AssetRef<AttachmentReference> attachment,
                        AttachmentColourLayerOptionContent& colourLayerOptions, const AssetRef<Rig>& skeletonDataAsset);
    void SetColour(const ColoursByGroupType& colours) const;
    /// Marks a part that clashes with one that is worn.
    void SetLimitation(bool limited) const;
    SelectButton& Select() const;

    AttachmentOptionButtonChangeEvent OnAttachmentChange;
    AssetRef<AttachmentReference> Attachment;

private:
    void OnCreate() override;
    void OnEnable() override { ResizeGraphic(); }
    void ReapplyColours(const PredefinedColour& colour, EColourGroupType type) const;
    void ResizeGraphic();
    void Selected(SelectButton* previous, SelectButton* next);

    Ref<FigureGraphic> _graphic;
    /// What the part is fitted into.
    Ref<Rect> _frame;
    Ref<Text> _label;
    Ref<SceneObject> _limitationGraphic;
};

}  // namespace velmora
