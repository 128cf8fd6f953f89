/*
 * Fills the card of one campaign level and the frame around it from the level's data and the
 * current era's record. The card reads its data once in OnCreate and then sets MapInfoFilled, and
 * the frame's routine waits for that flag before it asks the card for anything. Both subscribe to
 * the record's OnActiveMapChanged, so a press on one card, which sets the active index, also
 * updates the look of the others.
 */
#include "play/selection/CampaignLevelSelect.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/EraData.h"
#include "play/objectives/Objective.h"
#include "ui/widgets/RendererCollection.h"

namespace velmora {

void CampaignLevelSelect::Describe(Fields<CampaignLevelSelect>& fields) {
    fields.Add("_localizedText", &CampaignLevelSelect::_localizedText)
        .Add("_objectivesFoundText", &CampaignLevelSelect::_objectivesFoundText)
        .Add("_requirementsText", &CampaignLevelSelect::_requirementsText)
        .Add("_requirementKindText", &CampaignLevelSelect::_requirementKindText)
        .Add("_requirementKinds", &CampaignLevelSelect::_requirementKinds)
        .Add("_levelLockedUiParent", &CampaignLevelSelect::_levelLockedUiParent)
        .Add("_levelCompleteUiEnable", &CampaignLevelSelect::_levelCompleteUiEnable)
        .Add("_LevelCompleteUiDisable", &CampaignLevelSelect::_LevelCompleteUiDisable)
        .Add("_loadLevelButton", &CampaignLevelSelect::_loadLevelButton)
        .Add("_levelImage", &CampaignLevelSelect::_levelImage)
        .Add("_selectedMaterial", &CampaignLevelSelect::_selectedMaterial)
        .Add("_notSelectedMaterial", &CampaignLevelSelect::_notSelectedMaterial)
        .Add("_levelPreviewObjects", &CampaignLevelSelect::_levelPreviewObjects)
        .Add("_levelIndex", &CampaignLevelSelect::_levelIndex);
}

// The order matters: Fill sets the counts and the lock state that ShowFigures, OnActiveMapChanged
// and ShowLock read. Without level data these keep their defaults, so the card counts as locked
// and MapInfoFilled stays false, which leaves a linked frame waiting.
void CampaignLevelSelect::OnCreate() {
    if (const AssetRef<CampaignLevelData> level = CampaignDatabase::Level(_levelIndex)) {
        Fill(*level);
        ShowFigures(*level);
    } else {
        Log::PostLog(ESeverity::Warning, "No level data found, no campaign level info will be filled");
    }

    const EraDataPtr record = EraData::CurrentEraData();
    // An index with no level behind it falls back to the first map. This is done before the card
    // subscribes, so the card takes the index from the direct call on the next line and not from
    // the event.
    if (!CampaignDatabase::Level(record->ActiveMapIndex())) record->SetActiveMapIndex(0);
    OnActiveMapChanged(record->ActiveMapIndex());
    record->OnActiveMapChanged.Subscribe(this, &CampaignLevelSelect::OnActiveMapChanged);
    // The record is looked up at the press and not captured, so the index goes to whichever era is
    // current then.
    _loadLevelButton->OnClicked.Subscribe(this, [this] { EraData::CurrentEraData()->SetActiveMapIndex(_levelIndex); });
    ShowLock();
    IsSetup = true;
}

void CampaignLevelSelect::Fill(const CampaignLevelData& level) {
    const std::vector<Term>& hints = level.MapFile->ObjectiveHints;
    _mapObjectiveCount = static_cast<int>(hints.size());
    // Hidden hints are part of the total as well: 10 hints of which 2 are hidden give counts of 10
    // and 2.
    _mapSecretObjectiveCount = static_cast<int>(std::ranges::count_if(hints, InternalObjective::IsHiddenHint));
    _mapUnlockRequirement = level.UnlockRequirement;
    _mapIsUnlocked = level.IsUnlocked();
    // Must come last, since the frame reads the values above as soon as this is true.
    MapInfoFilled = true;
}

void CampaignLevelSelect::ShowFigures(const CampaignLevelData& level) const {
    const EraDataPtr record = EraData::CurrentEraData();
    _localizedText->SetTerm(level.MapFile->MapName);
    _objectivesFoundText->SetText(
        fmt::format("{} / {}", record->GetTotalAmountOfObjectivesFoundCurrently(_levelIndex), _mapObjectiveCount));
    // With 10 finds needed and 7 counted the text is 3. The difference is not clamped, so it
    // reaches 0 or less once enough are counted.
    _requirementsText->SetText(
        std::to_string(level.ObjectivesNeededToUnlock - level.CountTowardsUnlock(record.get()).value_or(-1)));
    if (_requirementKindText) _requirementKindText->SetTerm(_requirementKinds.ValueOr(_mapUnlockRequirement));

    // Uses another count of the record than the text above, so the two need not change together. A
    // level without objectives passes at once, as 0 >= 0.
    if (_levelCompleteUiEnable && record->GetCurrentAmountOfObjectivesFound(_levelIndex) >= _mapObjectiveCount) {
        SceneObjectExtension::Enable(_levelCompleteUiEnable);
        SceneObjectExtension::Disable(_LevelCompleteUiDisable);
    }
}

// Runs once, from OnCreate, and nothing in this class makes the button interactable again, so a
// level unlocked later needs a new card.
void CampaignLevelSelect::ShowLock() const {
    const bool looksLocked = !_mapIsUnlocked || !_levelLockedUiParent;
    SceneObjectExtension::SetShown(_levelLockedUiParent, looksLocked);
    if (!looksLocked) return;
    _loadLevelButton->SetInteractable(false);
    if (_levelPreviewObjects) _levelPreviewObjects->ChangeColour(Colour::BLACK);
}

// A locked card keeps its style whatever is selected. This relies on Fill having set the lock
// state before the first call.
void CampaignLevelSelect::OnActiveMapChanged(int index) const {
    if (!_levelImage || !_mapIsUnlocked) return;
    const bool isSelected = index == _levelIndex;
    if (_notSelectedMaterial) return _levelImage->SetStyle(isSelected ? _selectedMaterial : _notSelectedMaterial);
    Log::PostLog(ESeverity::Info,
                 "No material set for '{0}' for Campaign Level Select object! Material will be set to default.",
                 isSelected ? "Selected Material" : "Not Selected Material");
    // Without a style for the unselected state both states look the same, so the image does not
    // show the selection.
    _levelImage->SetStyle(nullptr);
}

void CampaignLevelSelectParent::Describe(Fields<CampaignLevelSelectParent>& fields) {
    fields.Add("_linkedLevelSelect", &CampaignLevelSelectParent::_linkedLevelSelect)
        .Add("_levelUnlockedSprite", &CampaignLevelSelectParent::_levelUnlockedSprite)
        .Add("_levelCompleteSprite", &CampaignLevelSelectParent::_levelCompleteSprite)
        .Add("_levelFullCompleteSprite", &CampaignLevelSelectParent::_levelFullCompleteSprite)
        .Add("_selectedIndicator", &CampaignLevelSelectParent::_selectedIndicator);
}

void CampaignLevelSelectParent::OnCreate() {
    // The carousel hides the frames that are far from the selection.
    if (_linkedLevelSelect) RoutineAssistant::AssistRoutine(SetUpOnceFilled());
}

// The wait is needed because the card may be created after the frame. Before Fill the card's
// ObjectiveCount is 0, so ChooseSprite would find 0 >= 0 and give an untouched level the sprite
// for full completion.
Routine CampaignLevelSelectParent::SetUpOnceFilled() {
    co_await Until([this] { return _linkedLevelSelect->MapInfoFilled; });
    const EraDataPtr record = EraData::CurrentEraData();
    record->OnActiveMapChanged.Subscribe(this, &CampaignLevelSelectParent::OnActiveMapChanged);
    // No sprite means a level that is still locked or has none assigned, and the image then keeps
    // the one it has.
    if (const AssetRef<Sprite> sprite = ChooseSprite()) RequireComponent<Image>()->SetSprite(sprite);
    // The handler ignores negative indices, so a record at -1 is shown as if map 0 were active.
    // Otherwise the indicator would keep whatever state it was made with.
    OnActiveMapChanged(std::max(record->ActiveMapIndex(), 0));
}

// Tests the highest achievement first, because a level with everything found may also be completed
// and unlocked, and the first match wins.
AssetRef<Sprite> CampaignLevelSelectParent::ChooseSprite() const {
    const EraDataPtr record = EraData::CurrentEraData();
    const int level = _linkedLevelSelect->LevelIndex();
    if (record->GetTotalAmountOfObjectivesFoundCurrently(level) >= _linkedLevelSelect->ObjectiveCount())
        return _levelFullCompleteSprite;
    if (record->IsMapCompletedGameplay(level)) return _levelCompleteSprite;
    return _linkedLevelSelect->IsUnlocked() ? _levelUnlockedSprite : nullptr;
}

// A negative index leaves the indicator as it was.
void CampaignLevelSelectParent::OnActiveMapChanged(int index) const {
    if (index >= 0) SceneObjectExtension::SetShown(_selectedIndicator, index == _linkedLevelSelect->LevelIndex());
}

}  // namespace velmora
