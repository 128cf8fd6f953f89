/*
 * Shows an era's progress on its button and makes that era current when it is pressed.
 * EraSelectButton gathers the figures from the campaign database and the era's record, then puts
 * them into texts and stickers. It also hands the record to the SetEraDataButton it requires
 * beside it, whose press makes it the current one. All of this is repeated whenever a window
 * closes, so the figures do not go stale.
 */
#include "play/selection/EraSelectButton.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Text.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/ProgressData.h"

namespace velmora {
namespace {

// Shows exactly one of the pair, so a sticker that is lost after a reset goes back to its
// unachieved form.
void ShowSticker(bool isAchieved, SceneObject* achieved, SceneObject* notAchieved) {
    SceneObjectExtension::SetShown(achieved, isAchieved);
    SceneObjectExtension::SetShown(notAchieved, !isAchieved);
}

}  // namespace

void SetEraDataButton::Describe(Fields<SetEraDataButton>& fields) {
    fields.Add("_fallbackEra", &SetEraDataButton::_fallbackEra);
}

void SetEraDataButton::OnPressed() {
    // The fallback serves a button that was given no record. What it finds is kept, so later
    // presses set the same record.
    if (!EraDataToSet) EraDataToSet = ProgressData::Instance().GetOrMakeEraData(_fallbackEra);
    EraData::SetCurrentEraData(EraDataToSet);
}

void EraSelectButton::Describe(Fields<EraSelectButton>& fields) {
    // Adds the fields of the base button first, since this class describes only its own.
    fields.Inherit<OpenWindowButton>()
        .Add("_era", &EraSelectButton::_era)
        .Add("_linkedHeader", &EraSelectButton::_linkedHeader)
        .Add("_mapsUnlocked", &EraSelectButton::_mapsUnlocked)
        .Add("_progress", &EraSelectButton::_progress)
        .Add("_mapCompletedText", &EraSelectButton::_mapCompletedText)
        .Add("_objectivesCompletedText", &EraSelectButton::_objectivesCompletedText)
        .Add("_allLevelsUnlockedStickerAchieved", &EraSelectButton::_allLevelsUnlockedStickerAchieved)
        .Add("_allLevelsUnlockedStickerNotAchieved", &EraSelectButton::_allLevelsUnlockedStickerNotAchieved)
        .Add("_allObjectivesFoundStickerAchieved", &EraSelectButton::_allObjectivesFoundStickerAchieved)
        .Add("_allObjectivesFoundStickerNotAchieved", &EraSelectButton::_allObjectivesFoundStickerNotAchieved)
        .Add("_eraCompletedStickerAchieved", &EraSelectButton::_eraCompletedStickerAchieved)
        .Add("_eraCompletedStickerNotAchieved", &EraSelectButton::_eraCompletedStickerNotAchieved);
}

void EraSelectButton::OnCreate() {
    // The run may have been reset in that window.
    UIWindow::OnWindowClosed.Subscribe(this, &EraSelectButton::Refresh);
    Refresh();
}

void EraSelectButton::Refresh() const {
    // Handed over on each refresh, so that a press uses the record that the figures were taken
    // from.
    RequireComponent<SetEraDataButton>()->EraDataToSet = ProgressData::Instance().GetOrMakeEraData(_era);
    Show(Gather());
}

EraSelectButton::Figures EraSelectButton::Gather() const {
    const AssetRef<CampaignEraData> era = CampaignDatabase::Instance()->GetObjectByID(_era);
    // An era missing from the database gives empty figures, and no record is made for it in this
    // method.
    if (!era) return {};
    const EraDataPtr record = ProgressData::Instance().GetOrMakeEraData(_era);
    const auto isUnlocked = [this](const auto& level) { return level.second->IsLevelUnlocked(_era, 0); };
    // Completed maps and finds come from the player's record, the totals they are measured against
    // from the era's data.
    return {.header = era->EraHeader,
            .completedMaps = record->CompletedMapCountGameplay(),
            .maps = era->EraMapCount,
            .objectivesFound = record->TotalObjectivesFoundCurrently(),
            .objectives = era->TotalObjectiveCount,
            .allLevelsUnlocked = std::ranges::all_of(era->Objects, isUnlocked)};
}

void EraSelectButton::Show(const Figures& figures) const {
    if (_linkedHeader) _linkedHeader->SetTerm(figures.header);
    if (_mapsUnlocked) {
        // The pattern is a translation known only at run time, hence fmt::runtime. Each language
        // may order the two numbers with {0} and {1}, but a placeholder beyond these makes fmt
        // throw.
        _mapsUnlocked->SetText(
            fmt::format(fmt::runtime(_mapCompletedText.Translation()), figures.completedMaps, figures.maps));
    }
    // Without objectives there is nothing to divide by, and the text stays as it was.
    if (_progress && figures.objectives > 0) {
        // Multiplies before dividing, as whole numbers would otherwise give 0 until the end. The
        // result is rounded down: 199 of 200 gives 99, so 100 appears only when everything is
        // found.
        const int percent = figures.objectivesFound * 100 / figures.objectives;
        _progress->SetText(fmt::format(fmt::runtime(_objectivesCompletedText.Translation()), percent));
    }

    const bool allFound = figures.objectivesFound >= figures.objectives;
    ShowSticker(figures.allLevelsUnlocked, _allLevelsUnlockedStickerAchieved, _allLevelsUnlockedStickerNotAchieved);
    ShowSticker(allFound, _allObjectivesFoundStickerAchieved, _allObjectivesFoundStickerNotAchieved);
    // Needs both: all objectives found and no level still locked.
    ShowSticker(figures.allLevelsUnlocked && allFound, _eraCompletedStickerAchieved, _eraCompletedStickerNotAchieved);
}

}  // namespace velmora
