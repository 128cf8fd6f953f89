/*
 * Plays a clip when a control is pressed or hovered. Each control type's start method hands its
 * own element type to the shared subscription code, and both events then lead to one check on the
 * interface's effects source before anything sounds.
 */
#include "ui/widgets/ControlSounds.h"

#include "core/audio/SoundManager.h"
#include "ui/settings/OptionControls.h"

namespace velmora {

void UiElementSFX::Describe(Fields<UiElementSFX>& fields) {
    fields.Add("_onPressedSound", &UiElementSFX::_onPressedSound)
        .Add("_onHoverSound", &UiElementSFX::_onHoverSound)
        .Add("_playIfAlreadyPlaying", &UiElementSFX::_playIfAlreadyPlaying);
}

void UiElementSFX::Play(const AssetRef<AudioClip>& clip) const {
    if (CanPlaySound()) SoundManager::PlayUIEffect(clip);
}

// Without a source nothing plays. While the source is busy a new sound is dropped, not queued,
// unless _playIfAlreadyPlaying is set.
bool UiElementSFX::CanPlaySound() const {
    const Ref<AudioSource> source = SoundManager::UIEffectsSource();
    return source && (_playIfAlreadyPlaying || !source->IsPlaying());
}

void ButtonSFX::Describe(Fields<ButtonSFX>& fields) {
    // Both pairs of names lead to the same two base fields.
    fields.Inherit<UiElementSFX>()
        .Add("OnPressedSound", &ButtonSFX::_onPressedSound)
        .Add("OnHoverSound", &ButtonSFX::_onHoverSound);
}

void ButtonSFX::OnStart() {
    ListenTo<UIButton>();
}

void DropdownSFX::OnStart() {
    ListenTo<UIDropdown>();
}

void SliderSFX::OnStart() {
    ListenTo<UISlider>();
}

void ToggleSFX::OnStart() {
    ListenTo<UIToggle>();
}

}  // namespace velmora
