/*
 * Declares a shared base that turns a control's press and cursor-enter events into sounds, and one
 * thin subclass per kind of control. The subclasses differ in the element type they pass to
 * ListenTo when they start.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/UIButton.h"

namespace velmora {

/// Plays a control's press and hover sounds on the interface's one source.
class UiElementSFX : public Component {
public:
    static void Describe(Fields<UiElementSFX>& fields);

protected:
    // Element must offer OnPressed and OnCursorEnter. Clips are tested here, once, so a clip that
    // is still unset at this moment gets no subscription and stays silent even if it is assigned
    // later.
    template <class Element>
    void ListenTo() {
        Element* const element = RequireComponent<Element>();
        if (_onPressedSound) element->OnPressed.Subscribe(this, &UiElementSFX::OnButtonPressed);
        if (_onHoverSound) element->OnCursorEnter.Subscribe(this, &UiElementSFX::OnButtonHover);
    }

    AssetRef<AudioClip> _onPressedSound;
    AssetRef<AudioClip> _onHoverSound;

private:
    void OnButtonPressed() { Play(_onPressedSound); }
    void OnButtonHover() { Play(_onHoverSound); }
    void Play(const AssetRef<AudioClip>& clip) const;
    bool CanPlaySound() const;

    bool _playIfAlreadyPlaying = false;
};

class ButtonSFX final : public UiElementSFX {
public:
    static void Describe(Fields<ButtonSFX>& fields);

private:
    void OnStart() override;
};

class DropdownSFX final : public UiElementSFX {
    void OnStart() override;
};

class SliderSFX final : public UiElementSFX {
    void OnStart() override;
};

class ToggleSFX final : public UiElementSFX {
    void OnStart() override;
};

}  // namespace velmora
