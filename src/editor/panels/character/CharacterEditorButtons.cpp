/*
 * Connects the character editor's controls to the panels they drive. Selecting a part tab refills
 * the shared attachment list with that tab's own descriptions, while the idle tab empties the same
 * list and opens the animation picker, which its deselection closes again. The mirror button flips
 * the preview figure directly. The two pop-up buttons pass their left option on to the editor info
 * as Apply or Close.
 */
#include "editor/panels/character/CharacterEditorButtons.h"

#include "characters/animation/AnimationSub.h"
#include "editor/panels/animation/AnimationPicker.h"
#include "editor/panels/character/AttachmentOptionContent.h"
#include "editor/panels/character/CharacterEditorInfo.h"
#include "engine/animation/FigureGraphic.h"

namespace velmora {

void SelectSkinSlotButton::Describe(Fields<SelectSkinSlotButton>& fields) {
    fields.Add("_attachmentOptionContent", &SelectSkinSlotButton::_attachmentOptionContent);
}

void SelectSkinSlotButton::OnCreate() {
    RequireComponent<SelectButton>()->SelectionChange.Subscribe(this, &SelectSkinSlotButton::ChangeSkinOptions);
}

void SelectSkinSlotButton::ChangeSkinOptions() const {
    // Without descriptions the list keeps what it showed before. The `front()` below also relies
    // on this check, as it needs a vector that is not empty.
    if (SkinTabDescriptions.empty()) return;
    _attachmentOptionContent->UpdateList(SkinTabDescriptions, false, SkeletonData);
    _attachmentOptionContent->UpdateTabs(SkinTabDescriptions);
    _attachmentOptionContent->ApplyTab(SkinTabDescriptions.front());
}

void ShowIdleAnimationOptions::Describe(Fields<ShowIdleAnimationOptions>& fields) {
    fields.Add("_attachmentOptionContent", &ShowIdleAnimationOptions::_attachmentOptionContent)
        .Add("_animationPicker", &ShowIdleAnimationOptions::_animationPicker)
        .Add("_characterEditorInfo", &ShowIdleAnimationOptions::_characterEditorInfo);
}

void ShowIdleAnimationOptions::OnCreate() {
    auto* const button = RequireComponent<SelectButton>();
    button->SelectionChange.Subscribe(this, &ShowIdleAnimationOptions::ClearSkinOptions);
    button->OnDeselected.Subscribe(this, &ShowIdleAnimationOptions::ClearAnimationOptions);
}

void ShowIdleAnimationOptions::ClearSkinOptions() {
    _attachmentOptionContent->UpdateTabs({});
    _attachmentOptionContent->UpdateList({}, true, nullptr);
    // Null when no character is being edited. The part list has been emptied by then, but the
    // picker is not opened.
    const SceneObject* const character = _characterEditorInfo->GetEntity();
    auto* const animationSub = character ? character->GetComponent<AnimationSub>() : nullptr;
    if (!animationSub) return;

    _animationPicker->Object().SetActive(true);
    _animationPicker->EditIdleOf(*animationSub);
    // After the character's own subscription, so that it has the new clip.
    _animationPicker->OnSelectionChange.Subscribe(_characterEditorInfo.Get(), &CharacterEditorInfo::PlayIdle);
}

void ShowIdleAnimationOptions::ClearAnimationOptions() const {
    // PlayIdle is subscribed again each time the tab is selected, so without this it would run
    // once more per change after every visit to the tab.
    _animationPicker->OnSelectionChange.Clear();
    _animationPicker->Clear();
    _animationPicker->Object().SetActive(false);
}

void MirrorCharacterPreview::Describe(Fields<MirrorCharacterPreview>& fields) {
    fields.Add("_previewSkeletonGraphic", &MirrorCharacterPreview::_previewSkeletonGraphic);
}

void MirrorCharacterPreview::MirrorPreview() const {
    Skeleton& figure = _previewSkeletonGraphic->Figure();
    // The flag belongs to the figure itself and is independent of `_isMirror` in
    // CharacterEditorInfo, which is handed to each part as it is applied.
    figure.SetMirrored(!figure.IsMirrored());
}

void CharacterEditorApplyButton::Describe(Fields<CharacterEditorApplyButton>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>().Add("_characterEditorInfo",
                                                     &CharacterEditorApplyButton::_characterEditorInfo);
}

void CharacterEditorApplyButton::OnLeftButtonPressed() {
    _characterEditorInfo->Apply();
}

void CharacterEditorCancelButton::Describe(Fields<CharacterEditorCancelButton>& fields) {
    fields.Inherit<CreateTwoOptionPopUpButton>().Add("_characterEditorInfo",
                                                     &CharacterEditorCancelButton::_characterEditorInfo);
}

void CharacterEditorCancelButton::OnLeftButtonPressed() {
    _characterEditorInfo->Close();
}

}  // namespace velmora
