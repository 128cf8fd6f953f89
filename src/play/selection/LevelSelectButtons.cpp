/*
 * Every control here works from the active map index of the current era record. A press either
 * changes that index through SetActiveMapIndex or loads the level it names, and the buttons never
 * call each other. Those whose look depends on the selection subscribe to OnActiveMapChanged in
 * OnStart and run their handler once straight away, so that they are right before the first
 * change. The mask at the end stands apart: it reads the era's found secrets once, when it is
 * created.
 */
#include "play/selection/LevelSelectButtons.h"

#include "core/flow/LoadAssistant.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Mask.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/ProgressData.h"
#include "play/selection/CampaignLevelSelect.h"

namespace velmora {
namespace {

int ActiveIndex() {
    return EraData::CurrentEraData()->ActiveMapIndex();
}

const CampaignLevelSelect* CardAt(const std::vector<Ref<CampaignLevelSelect>>& cards, int index) {
    // Any index may be passed: one step past either end gives null, so callers can add an offset
    // without checking it first. std::ssize is signed, so -1 is compared as -1 and not as a huge
    // unsigned number.
    return index >= 0 && index < std::ssize(cards) ? cards[index].Get() : nullptr;
}

void PlayActiveLevel() {
    if (const auto level = CampaignDatabase::Level(ActiveIndex())) LoadAssistant::LoadCampaignLevel(*level);
}

}  // namespace

void CampaignSelectLevelButton::Describe(Fields<CampaignSelectLevelButton>& fields) {
    fields.Add("_levelSelectObject", &CampaignSelectLevelButton::_levelSelectObject);
}

void CampaignSelectLevelButton::OnPressed() {
    if (!_levelSelectObject) _levelSelectObject = RequireComponent<CampaignLevelSelect>();
    // With level 2 active, a press on card 3 makes 3 active, and a second press plays it if it is
    // unlocked. A locked card that is already active falls through and has its own index set
    // again.
    if (ActiveIndex() == _levelSelectObject->LevelIndex() && _levelSelectObject->IsUnlocked()) return PlayActiveLevel();
    EraData::CurrentEraData()->SetActiveMapIndex(_levelSelectObject->LevelIndex());
}

void SetLevelIndexButton::Describe(Fields<SetLevelIndexButton>& fields) {
    fields.Add("_indexToSet", &SetLevelIndexButton::_indexToSet)
        .Add("_secretsOnlyIfUnlocked", &SetLevelIndexButton::_secretsOnlyIfUnlocked);
}

void SetLevelIndexButton::OnStart() {
    const AssetRef<CampaignLevelData> level = CampaignDatabase::Level(_indexToSet);
    const bool isLockedSecret =
        level && level->UnlockRequirement == EUnlockRequirement::SecretObjective && !level->IsUnlocked();
    // Levels locked by any other requirement stay selectable; a locked secret level is barred
    // while _secretsOnlyIfUnlocked is set. This is decided once, at the start, so an unlock after
    // that does not reach this button.
    _canSelect = level && !(_secretsOnlyIfUnlocked && isLockedSecret);
    OwnButton().SetInteractable(_canSelect);
    EraData::CurrentEraData()->OnActiveMapChanged.Subscribe(this, &SetLevelIndexButton::OnActiveMapChanged);
    OnActiveMapChanged(ActiveIndex());
}

void SetLevelIndexButton::OnPressed() {
    if (_canSelect) EraData::CurrentEraData()->SetActiveMapIndex(_indexToSet);
}

void SetLevelIndexButton::OnActiveMapChanged(int index) const {
    OwnButton().LinkedButton().SetShowsAsOn(index == _indexToSet);
}

void ChangeLevelIndexButton::Describe(Fields<ChangeLevelIndexButton>& fields) {
    fields.Add("_indexChange", &ChangeLevelIndexButton::_indexChange)
        .Add("_hideIfNotInteractable", &ChangeLevelIndexButton::_hideIfNotInteractable)
        .Add("_image", &ChangeLevelIndexButton::_image)
        .Add("_campaignLevels", &ChangeLevelIndexButton::_campaignLevels)
        .Add("_secretsOnlyIfUnlocked", &ChangeLevelIndexButton::_secretsOnlyIfUnlocked);
}

void ChangeLevelIndexButton::OnStart() {
    // Without the flag the button does not follow the selection and keeps the look it was given.
    // OnPressed asks Target() itself, so a press that leads nowhere still does nothing.
    if (!_hideIfNotInteractable) return;
    EraData::CurrentEraData()->OnActiveMapChanged.Subscribe(this, &ChangeLevelIndexButton::ShowWhetherUsable);
    ShowWhetherUsable();
}

void ChangeLevelIndexButton::OnPressed() {
    if (Target()) EraData::CurrentEraData()->SetActiveMapIndex(ActiveIndex() + _indexChange);
}

const CampaignLevelSelect* ChangeLevelIndexButton::Target() const {
    const CampaignLevelSelect* card = CardAt(_campaignLevels, ActiveIndex() + _indexChange);
    if (!card || !card->MapInfoFilled) return nullptr;
    const bool isLockedSecret = card->UnlockRequirement() == EUnlockRequirement::SecretObjective && !card->IsUnlocked();
    return _secretsOnlyIfUnlocked && isLockedSecret ? nullptr : card;
}

void ChangeLevelIndexButton::ShowWhetherUsable() const {
    // The images and the button answer different questions. The images show whenever the database
    // has a level at that index, while a press also needs a filled card that is not a barred
    // secret. An arrow towards a locked secret level can therefore be visible and yet not react.
    const bool leadsToALevel = CampaignDatabase::Level(ActiveIndex() + _indexChange) != nullptr;
    for (Image* layer : _image->GetComponentsBelow<Image>()) layer->SetEnabled(leadsToALevel);
    OwnButton().SetInteractable(Target());
}

void PlayLastPlayedLevel::Describe(Fields<PlayLastPlayedLevel>& fields) {
    fields.Add("CampaignLevels", &PlayLastPlayedLevel::CampaignLevels);
}

void PlayLastPlayedLevel::OnStart() {
    EraData::CurrentEraData()->OnActiveMapChanged.Subscribe(this, &PlayLastPlayedLevel::ShowWhetherUsable);
    ShowWhetherUsable();
}

bool PlayLastPlayedLevel::CanPlay() const {
    const CampaignLevelSelect* card = CardAt(CampaignLevels, ActiveIndex());
    return card && card->IsUnlocked();
}

void PlayLastPlayedLevel::OnPressed() {
    if (!CanPlay()) return;
    // The record is handed to the progress data before that is saved, and both happen before the
    // level starts to load.
    ProgressData::Instance().SetEraData(EraData::CurrentEraData());
    ProgressData::Instance().SaveToFile();
    PlayActiveLevel();
}

void MaskBasedOnSecretsFound::Describe(Fields<MaskBasedOnSecretsFound>& fields) {
    fields.Add("_amountSecretsToFind", &MaskBasedOnSecretsFound::_amountSecretsToFind)
        .Add("_mask", &MaskBasedOnSecretsFound::_mask);
}

void MaskBasedOnSecretsFound::OnCreate() {
    // With 3 secrets to find, the mask is on at 2 found and off at 3.
    _mask->SetEnabled(EraData::CurrentEraData()->TotalSecretObjectivesFound() < _amountSecretsToFind);
}

}  // namespace velmora
