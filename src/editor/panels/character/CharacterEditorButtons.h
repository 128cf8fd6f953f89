#pragma once

#include "characters/skin/SkinTabs.h"
#include "ui/popups/CreateTwoOptionPopUpButton.h"

// The small controls around the character editor's preview and lists.

namespace velmora {

inline namespace engine {
class FigureGraphic;
}

class AnimationPicker;
class AttachmentOptionContent;
class CharacterEditorInfo;

/// One of the main tabs, which shows a family of parts.
class SelectSkinSlotButton final : public Component {
public:
    static void Describe(Fields<SelectSkinSlotButton>& fields);

    std::vector<AssetRef<SkinTabDescription>> SkinTabDescriptions;
    AssetRef<Rig> SkeletonData;

private:
    void OnCreate() override;
    void ChangeSkinOptions() const;

    Ref<AttachmentOptionContent> _attachmentOptionContent;
};

/// The main tab of the idle animations. What is chosen there reaches the character at once.
class ShowIdleAnimationOptions final : public Component {
public:
    static void Describe(Fields<ShowIdleAnimationOptions>& fields);

private:
    void OnCreate() override;
    void ClearSkinOptions();
    void ClearAnimationOptions() const;

    Ref<AttachmentOptionContent> _attachmentOptionContent;
    Ref<AnimationPicker> _animationPicker;
    Ref<CharacterEditorInfo> _characterEditorInfo;
};

/// Lets the preview, but not the character, face the other way.
class MirrorCharacterPreview final : public ButtonAction {
public:
    static void Describe(Fields<MirrorCharacterPreview>& fields);

    void OnPressed() override { MirrorPreview(); }
    void MirrorPreview() const;

private:
    Ref<FigureGraphic> _previewSkeletonGraphic;
};

/// Asks before the character is given the outfit.
class CharacterEditorApplyButton final : public CreateTwoOptionPopUpButton {
public:
    static void Describe(Fields<CharacterEditorApplyButton>& fields);

    void OnLeftButtonPressed() override;

private:
    Ref<CharacterEditorInfo> _characterEditorInfo;
};

/// Asks before the outfit is thrown away.
class CharacterEditorCancelButton final : public CreateTwoOptionPopUpButton {
public:
    static void Describe(Fields<CharacterEditorCancelButton>& fields);

    void OnLeftButtonPressed() override;

private:
    Ref<CharacterEditorInfo> _characterEditorInfo;
};

}  // namespace velmora
