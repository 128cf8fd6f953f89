/*
 * Plays and stores the music of one shift at a time. A change of shift looks up the map's clip for
 * that shift in the list of ids and plays the piece found there, while a press moves to the next
 * position, plays it and writes the clip into the map. Both paths rest on the current position,
 * from which the piece and its label are derived. Enabling takes the music over, and disabling
 * hands it back to the playlist if one is running.
 */
#include "editor/panels/music/MusicSelector.h"

#include "core/audio/MusicDatabase.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundManager.h"
#include "core/util/Log.h"
#include "editor/tools/shifts/MusicShiftButton.h"
#include "engine/gui/graphics/Text.h"
#include "map/files/CurrentMapData.h"

namespace velmora {

void MusicSelector::Describe(Fields<MusicSelector>& fields) {
    fields.Add("_musicIndicesVLR3", &MusicSelector::_musicIndices)
        .Add("_musicShiftButton", &MusicSelector::_musicShiftButton)
        .Add("_localizeText", &MusicSelector::_localizeText);
}

void MusicSelector::OnCreate() {
    if (!_musicShiftButton) DestroyComponent();
}

void MusicSelector::ActivateMusicSelector() {
    if (!_musicShiftButton) return;
    _musicShiftButton->OnShift.Subscribe(this, &MusicSelector::ShiftModeChanged);
    OwnButton().SetInteractable(true);
    // The event reports later changes, so the mode already showing is fetched by hand.
    ShiftModeChanged(_musicShiftButton->CurrentVisualMode());
}

void MusicSelector::DisableMusicSelector() {
    if (!_musicShiftButton) return;
    // Unsubscribing comes before the music is handed back, so that a later shift change cannot
    // start a piece from a disabled selector.
    _musicShiftButton->OnShift.Unsubscribe(this);
    OwnButton().SetInteractable(false);
    StopMusic();
}

void MusicSelector::OnPressed() {
    // Wraps at the end: with three ids, position 2 becomes 3, which equals the size, and so 0.
    if (++_musicIndex == _musicIndices.size()) _musicIndex = 0;
    CurrentMapData::UpdateMusic(_shiftMode, PlayMusic());
    UpdateText();
}

void MusicSelector::ShiftModeChanged(EShiftMode activeMode) {
    _shiftMode = activeMode;
    StartMusic();
}

void MusicSelector::StartMusic() {
    if (!MusicDatabase::Instance()) return;
    // The position must be set first, as both playing and labelling read it.
    LinkMusicToCurrentShift();
    PlayMusic();
    UpdateText();
}

void MusicSelector::LinkMusicToCurrentShift() {
    const int id = MusicDatabase::Instance()->GetIdByObject(CurrentMapData::GetMusicClip(_shiftMode));
    const auto found = std::ranges::find(_musicIndices, id);
    // For ids 4, 7 and 9, a clip with id 7 gives position 1. A clip that is not in the list gives
    // 0, the first piece.
    _musicIndex = found == _musicIndices.end() ? 0 : found - _musicIndices.begin();
}

AssetRef<AudioClip> MusicSelector::PlayMusic() const {
    SoundManager& sound = *SoundManager::Instance();
    // The playlist may have left the music locked when it last took over, so the lock is lifted
    // before a piece is set.
    sound.MusicLock = false;
    const AssetRef<MusicScriptableObject> piece = ShownPiece();
    if (!piece) return nullptr;
    sound.SetMusic(piece->MusicClip, true, true);
    return piece->MusicClip;
}

void MusicSelector::UpdateText() const {
    // Without a label the piece is not looked up at all, which spares a second warning when the
    // position is out of range.
    if (const auto piece = _localizeText ? ShownPiece() : nullptr) _localizeText->SetTerm(piece->ClipName);
}

void MusicSelector::StopMusic() {
    // A playlist that is not running must not lock the music, since nothing would unlock it again.
    const Ref<MusicPlayer> playlist = MusicPlayer::Instance();
    if (!playlist || !playlist->IsActiveAndEnabled()) return;
    playlist->ResetIndex();
    playlist->SetMusic();
}

AssetRef<MusicScriptableObject> MusicSelector::ShownPiece() const {
    // With an empty list even position 0 is out of range. Callers must therefore expect null.
    if (_musicIndex < _musicIndices.size()) return MusicDatabase::Instance()->GetObjectByID(_musicIndices[_musicIndex]);
    Log::PostLog(ESeverity::Warning, "index {0} is not available in music indices", _musicIndex);
    return nullptr;
}

}  // namespace velmora
