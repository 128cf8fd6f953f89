#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "map/shifts/ShiftEnums.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Text;
}

class MusicScriptableObject;
class MusicShiftButton;

/// Steps through the pieces that a map may have, for the shift that the button beside it shows. Each is played and
/// stored at once. It has the music to itself for as long as it is shown.
class MusicSelector final : public ButtonAction {
public:
    static void Describe(Fields<MusicSelector>& fields);

    void OnPressed() override;
    void ActivateMusicSelector();
    void DisableMusicSelector();

private:
    void OnCreate() override;
    void OnEnable() override { ActivateMusicSelector(); }
    void OnDisable() override { DisableMusicSelector(); }

    void ShiftModeChanged(EShiftMode activeMode);
    void StartMusic();
    void LinkMusicToCurrentShift();
    AssetRef<AudioClip> PlayMusic() const;
    void UpdateText() const;
    static void StopMusic();
    AssetRef<MusicScriptableObject> ShownPiece() const;

    /// Ids of the music database.
    std::vector<int> _musicIndices;
    Ref<MusicShiftButton> _musicShiftButton;
    Ref<Text> _localizeText;
    /// A position in `_musicIndices`.
    std::size_t _musicIndex = 0;
    EShiftMode _shiftMode = EShiftMode::Primary;
};

}  // namespace velmora
