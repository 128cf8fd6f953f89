/*
 * Runs one editing session. On creation it copies the attachments of the first selected character
 * into a working outfit, and each edit changes that copy and then puts it on the preview figure
 * again. The character's own attachments stay as they are until Apply writes the outfit to them
 * and lets the conflict pop-up settle what follows. Whether the result is kept or reverted, the
 * session ends in Close, which waits for this window to be on top.
 */
#include "editor/panels/character/CharacterEditorInfo.h"

#include "characters/animation/AnimationSub.h"
#include "characters/skin/SkinSub.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/panels/character/CharacterEditorButtons.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "editor/tools/selection/Selectable.h"
#include "engine/animation/FigureGraphic.h"
#include "engine/gui/layout/Rect.h"
#include "ui/previews/SkeletonUIResizeHelper.h"
#include "ui/windows/UIWindow.h"

namespace velmora {

void CharacterEditorInfo::Describe(Fields<CharacterEditorInfo>& fields) {
    using Self = CharacterEditorInfo;
    fields.Add("_characterPreview", &Self::_characterPreview)
        .Add("_characterPreviewScaler", &Self::_characterPreviewScaler)
        .Add("_scaleMargin", &Self::_scaleMargin)
        .Add("_btnBodyType", &Self::_btnBodyType)
        .Add("_btnHead", &Self::_btnHead)
        .Add("_btnClothing", &Self::_btnClothing)
        .Add("_btnAccessories", &Self::_btnAccessories)
        .Add("_conflictPopUp", &Self::_conflictPopUp)
        .Operation("Mirror", &Self::Mirror);
}

SceneObject* CharacterEditorInfo::GetEntity() const {
    return _selectedSkinSub ? &_selectedSkinSub->Object() : nullptr;
}

void CharacterEditorInfo::UpdateSelectedAttachment(const WorkingOutfit::Part& previous,
                                                   const WorkingOutfit::Part& attachment) {
    // `attachment` must not be null, as it is read both in Wear and below. `previous` may be.
    _outfit.Wear(previous, attachment);
    RebuildSkin();
    // Another body can have another size, so the preview is fitted anew. Other parts keep the
    // present fit.
    if (attachment->IsBaseSkin) StartRoutine(ResizeGraphic());
}

void CharacterEditorInfo::ClearSlot(const WorkingOutfit::Slot& slot) {
    _outfit.ClearSlot(slot);
    RebuildSkin();
}

void CharacterEditorInfo::UpdateSelectedColour(const WorkingOutfit::Slot& slot, EColourGroupType group, Colour colour) {
    _outfit.SetColour(slot, group, colour);
    RebuildSkin();
}

void CharacterEditorInfo::Mirror() {
    _isMirror = !_isMirror;
    RebuildSkin();
}

void CharacterEditorInfo::PlayIdle() const {
    // Without a character, an AnimationSub or an idle clip, the preview goes on with what it was
    // playing.
    const auto* const animation = _selectedSkinSub ? _selectedSkinSub->GetComponent<AnimationSub>() : nullptr;
    if (animation && animation->IdleAnimation) _characterPreview->Play(animation->IdleAnimation->AssetName(), true);
}

void CharacterEditorInfo::Apply() {
    if (!_selectedSkinSub) return Close();
    const auto close = [self = Ref(this)] {
        if (self) self->Close();
    };
    // The old attachments are captured here, before ChangeAttachments overwrites them, since they
    // are the only copy to revert to.
    const auto revertSkinSub = [close, skin = _selectedSkinSub, tempSkin = _selectedSkinSub->GetAttachments()] {
        if (skin) skin->ChangeAttachments(tempSkin);
        close();
    };
    _selectedSkinSub->ChangeAttachments(_outfit.Attachments());
    // The actions and links handed to the first callback are dropped, so nothing is registered
    // with ActionTracker, unlike in the recolour window.
    _conflictPopUp->Settle(
        _selectedSkinSub.Get(), [close](ActionList, const std::shared_ptr<const ContainerLinks>&) { close(); },
        revertSkinSub);
}

void CharacterEditorInfo::Close() {
    // The window may still be open when this returns, because the routine waits for its turn.
    RoutineAssistant::AssistRoutine(CloseOnceOnTop());
}

void CharacterEditorInfo::OnCreate() {
    const std::vector<SkinSub*> characters = ArchitectSelector::SelectedComponents<SkinSub>();
    // `_selectedSkinSub` stays null on this path, which is why GetEntity, PlayIdle and Apply each
    // check it.
    if (characters.empty()) return Close();

    _selectedSkinSub = characters.front();
    // The rig comes first, since RebuildSkin and PlayIdle work on the figure that it gives to the
    // preview.
    _characterPreview->SetRig(_selectedSkinSub->SkeletonDataAsset());
    FillButtons(_selectedSkinSub->SkeletonDataAsset());
    _outfit = WorkingOutfit(_selectedSkinSub->GetAttachments());
    RebuildSkin();
    PlayIdle();
    StartRoutine(ResizeGraphic());
}

void CharacterEditorInfo::FillButtons(const AssetRef<Rig>& skeletonDataAsset) const {
    const AssetRef<SkinTab> tabs = SkinTabBySkeletonDatabase::Instance()->Objects.ValueOr(skeletonDataAsset);
    if (!tabs) {
        Log::PostLog(ESeverity::Warning,
                     "You are going into character editor without a correct setup for the character.");
    }
    // If the rig has no tabs, each button keeps the descriptions it already holds. A button whose
    // list is empty is hidden.
    const auto fill = [&](SelectSkinSlotButton& button, auto list) {
        if (tabs) button.SkinTabDescriptions = (*tabs).*list;
        button.SkeletonData = skeletonDataAsset;
        button.Object().SetActive(!button.SkinTabDescriptions.empty());
    };
    fill(*_btnBodyType, &SkinTab::BodyType);
    fill(*_btnHead, &SkinTab::Head);
    fill(*_btnClothing, &SkinTab::Clothing);
    fill(*_btnAccessories, &SkinTab::Accessories);
}

void CharacterEditorInfo::RebuildSkin() const {
    // The order matters: a body wipes what was applied before it, so a part listed ahead of the
    // body would be missing from the preview.
    for (const ColouredAttachment& worn : _outfit.Attachments()) worn.Apply(_characterPreview->Figure(), _isMirror);
}

Routine CharacterEditorInfo::ResizeGraphic() {
    co_await SkeletonUIResizeHelper::Resize(_characterPreview, _characterPreviewScaler, _scaleMargin);
    // The fit centres the figure, but whatever its height it is to stand on the floor.
    _characterPreview->Area().SetAnchoredPosition({});
}

// The pop-up whose answer closes the editor may itself still be on the stack.
Routine CharacterEditorInfo::CloseOnceOnTop() {
    // `Back` is not told which window to close, so calling it while the pop-up is still on top
    // would act on the pop-up instead.
    co_await Until([this] { return UIWindow::Top() == GetComponent<UIWindow>(); });
    UIWindow::Back();
}

}  // namespace velmora
