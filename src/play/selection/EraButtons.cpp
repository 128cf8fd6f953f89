/*
 * Buttons that start, continue, restart, reset or leave a campaign era. They work on the era's
 * record in ProgressData: progress is cleared there first, and only then is a level loaded through
 * LoadAssistant. The index of the last completed map plus one decides what LoadAndPlayEra does,
 * both for its label and for the press.
 */
#include "play/selection/EraButtons.h"

#include "core/flow/LoadAssistant.h"
#include "core/storage/SaveData.h"
#include "engine/gui/graphics/Text.h"
#include "map/effects/ChangePostProcessingOnShift.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "play/campaign/ProgressData.h"

namespace velmora {
namespace {

void ShowDayLookOnce() {
    // Unsubscribes before the check for night, so that the handler is spent after one map either
    // way.
    MapSerializer::Instance()->OnMapLoaded.Unsubscribe(&ShowDayLookOnce);
    // An era that opens at night keeps its night.
    if (Shift::Type() != EShiftType::Day) return;
    if (const auto look = ChangePostProcessingOnShift::Instance()) look->SetProfileInstant(EShiftType::Day);
}

}  // namespace

void LoadAndPlayEra::Describe(Fields<LoadAndPlayEra>& fields) {
    fields.Add("_era", &LoadAndPlayEra::_era)
        .Add("_label", &LoadAndPlayEra::_label)
        .Add("_beginText", &LoadAndPlayEra::_beginText)
        .Add("_continueText", &LoadAndPlayEra::_continueText)
        .Add("_startOverText", &LoadAndPlayEra::_startOverText);
}

// With 5 maps, a last completed index of -1 gives 0 and the begin text, 2 gives 3 and the continue
// text, and 4 gives 5, which is finished. A finished era can always be pressed, as that starts it
// over, while otherwise the next level must exist and be unlocked.
void LoadAndPlayEra::OnEnable() {
    const int next = ProgressData::Instance().GetOrMakeEraData(_era->Era)->GetLastCompletedMapIndex() + 1;
    const bool isFinished = next >= _era->EraMapCount;
    if (_label) _label->SetTerm(isFinished ? _startOverText : next == 0 ? _beginText : _continueText);
    const AssetRef<CampaignLevelData> level = _era->GetObjectByID(next);
    OwnButton().SetInteractable(isFinished || (level && level->IsLevelUnlocked(_era->Era, 0)));
}

void LoadAndPlayEra::OnPressed() {
    const EraDataPtr record = ProgressData::Instance().GetOrMakeEraData(_era->Era);
    int next = record->GetLastCompletedMapIndex() + 1;
    if (next >= _era->EraMapCount) {
        ProgressData::Instance().ClearProgress(*record);
        next = 0;
    }
    // The era becomes current before the level is loaded, so the finds made there belong to this
    // record.
    EraData::SetCurrentEraData(record);
    record->SetActiveMapIndex(next);
    if (const auto level = _era->GetObjectByID(next)) LoadAssistant::LoadCampaignLevel(*level);
}

void RestartEra::Describe(Fields<RestartEra>& fields) {
    fields.Add("_era", &RestartEra::_era);
}

void RestartEra::OnStart() {
    // It must not be a way into an era that is still locked.
    const AssetRef<CampaignLevelData> first = _era->GetObjectByID(0);
    OwnButton().SetInteractable(!first || first->IsLevelUnlocked(_era->Era, 0));
}

void RestartEra::OnPressed() {
    // GetEraData and not GetOrMakeEraData: an era without a record has nothing to wipe.
    if (const EraDataPtr record = ProgressData::Instance().GetEraData(_era->Era)) {
        // Or else a carousel that is still turning would have the first map's finds filed under another.
        record->LockActiveIndex = false;
        record->Clear();
    }
    // Saved before the load, so the wipe is kept whatever happens in the map.
    SaveData::WriteSaveData();
    const AssetRef<CampaignLevelData> level = _era->GetObjectByID(0);
    if (!level) return;
    LoadAssistant::LoadCampaignLevel(*level);
    // Subscribed only once a level is being loaded, or else the handler would wait and act on some
    // unrelated map.
    MapSerializer::Instance()->OnMapLoaded.Subscribe(&ShowDayLookOnce);
}

void ResetCampaignProgressButton::OnPressed() {
    for (const EEra era : ALL_ERAS) {
        if (const EraDataPtr record = ProgressData::Instance().GetEraData(era)) record->ClearGamePlayData();
    }
    // One save after the loop covers all eras.
    ProgressData::Instance().SaveToFile();
}

void ClearActiveMapData::OnPressed() {
    // The level cards use the current era's record without a null check, so an era must be chosen
    // again before they are made.
    EraData::SetCurrentEraData(nullptr);
    CurrentMapData::Clear();
}

}  // namespace velmora
