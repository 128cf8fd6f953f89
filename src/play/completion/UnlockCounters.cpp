/*
 * Shows how near the next campaign level is to being unlocked. Both components read the current
 * era's record once at creation, then redraw when its total of finds or its active map changes.
 * The total's event passes finds that the stored counts do not hold yet, so these are added for
 * display; a map change passes 0 because nothing is pending.
 */
#include "play/completion/UnlockCounters.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Text.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/EraData.h"
#include "ui/UIButton.h"

namespace velmora {

void ObjectiveCounter::Describe(Fields<ObjectiveCounter>& fields) {
    fields.Add("_objectsToFind", &ObjectiveCounter::_objectsToFind)
        .Add("_lock", &ObjectiveCounter::_lock)
        .Add("_button", &ObjectiveCounter::_button);
}

void ObjectiveCounter::OnCreate() {
    // Without a next level there is nothing to unlock, so the object goes before it subscribes to
    // anything.
    if (!CampaignDatabase::NextLevel()) return Object().Destroy();
    const EraDataPtr record = EraData::CurrentEraData();
    record->OnTotalAmountOfObjectivesFoundChanged.Subscribe(this, &ObjectiveCounter::Update);
    record->OnActiveMapChanged.Subscribe(this, [this] { Update(0); });
    Update(0);
}

void ObjectiveCounter::Update(int found) const {
    const AssetRef<CampaignLevelData> next = CampaignDatabase::NextLevel();
    if (!next) return SceneObjectExtension::Disable(_lock);

    // A secret has been counted by the time that its find is announced.
    const int offset = next->UnlockRequirement == EUnlockRequirement::SecretObjective ? 0 : found;
    // With 3 counted, 1 just found and 5 needed, this writes "4/5". A level that gives no count
    // leaves the text as it was.
    if (const std::optional<int> count = next->CountTowardsUnlock(EraData::CurrentEraData().get())) {
        _objectsToFind->SetText(fmt::format("{}/{}", *count + offset, next->ObjectivesNeededToUnlock));
    }
    const bool isUnlocked = next->IsLevelUnlocked(offset);
    _button->SetInteractable(isUnlocked);
    SceneObjectExtension::SetShown(_lock, !isUnlocked);
}

void ObjectivesFoundCount::Describe(Fields<ObjectivesFoundCount>& fields) {
    fields.Add("_objectivesFoundText", &ObjectivesFoundCount::_objectivesFoundText);
}

void ObjectivesFoundCount::OnCreate() {
    const EraDataPtr record = EraData::CurrentEraData();
    record->OnTotalAmountOfObjectivesFoundChanged.Subscribe(this, &ObjectivesFoundCount::Update);
    record->OnActiveMapChanged.Subscribe(this, [this] { Update(0); });
    Update(0);
}

void ObjectivesFoundCount::Update(int found) const {
    const AssetRef<CampaignLevelData> next = CampaignDatabase::NextLevel();
    const bool applies = next && next->UnlockRequirement == EUnlockRequirement::EraObjectives;
    // Decided afresh at each update, since a change of map can bring a next level with another
    // requirement.
    SceneObjectExtension::SetShown(&Object(), applies);
    if (!applies) return;
    _objectivesFoundText->SetText(fmt::format("{} / {}", EraData::CurrentEraData()->TotalObjectivesFound() + found,
                                              next->ObjectivesNeededToUnlock));
}

}  // namespace velmora
