#pragma once

#include "editor/panels/LookConflictPopUp.h"
#include "editor/panels/character/WorkingOutfit.h"

namespace velmora {

inline namespace engine {
class FigureGraphic;
class Rect;
}  // namespace engine

class SelectSkinSlotButton;
class SkinSub;

/// The heart of the character editor. It takes the selected character's outfit, shows it as it is edited, and writes it
/// back on `Apply`. Nothing of this can be undone.
class CharacterEditorInfo final : public Component {
public:
    static void Describe(Fields<CharacterEditorInfo>& fields);

    /// None if the editor was opened without a character.
    SceneObject* GetEntity() const;
    const WorkingOutfit& Outfit() const { return _outfit; }

    void UpdateSelectedAttachment(const WorkingOutfit::Part& previous, const WorkingOutfit::Part& attachment);
    void ClearSlot(const WorkingOutfit::Slot& slot);
    void UpdateSelectedColour(const WorkingOutfit::Slot& slot, EColourGroupType group, Colour colour);
    /// Turns the preview between its front and its back.
    void Mirror();
    /// Lets the preview stand as the character now does.
    void PlayIdle() const;

    void Apply();
    void Close();

private:
    void OnCreate() override;

    void FillButtons(const AssetRef<Rig>& skeletonDataAsset) const;
    void RebuildSkin() const;
    Routine ResizeGraphic();
    Routine CloseOnceOnTop();

    Ref<FigureGraphic> _characterPreview;
    Ref<Rect> _characterPreviewScaler;
    float _scaleMargin = 100;
    Ref<SelectSkinSlotButton> _btnBodyType;
    Ref<SelectSkinSlotButton> _btnHead;
    Ref<SelectSkinSlotButton> _btnClothing;
    Ref<SelectSkinSlotButton> _btnAccessories;
    AssetRef<LookConflictPopUp> _conflictPopUp;

    Ref<SkinSub> _selectedSkinSub;
    WorkingOutfit _outfit;
    bool _isMirror = false;
};

}  // namespace velmora
