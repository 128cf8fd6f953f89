/*
 * Keeps the list of the current map's objectives and announces each change to it. The start of a
 * map load rebuilds the list from the campaign level's hints, without touchpoints, and
 * CreateOrGetObjective later binds entities to them. A find travels from the objective's own event
 * to OnFound, which passes it on, checks whether the map is complete and records finds of campaign
 * objectives.
 */
#include "play/objectives/Objectives.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "map/files/MapSerializer.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/campaign/CampaignDatabase.h"
#include "play/campaign/ProgressData.h"

namespace velmora {
namespace {

// Gives null when nothing matches. Where several match, the order of the list decides.
template <class Predicate>
ObjectivePtr FirstOf(const std::vector<ObjectivePtr>& objectives, Predicate matches) {
    const auto found =
        std::ranges::find_if(objectives, [&](const ObjectivePtr& objective) { return matches(*objective); });
    return found == objectives.end() ? nullptr : *found;
}

void MarkMapAsComplete() {
    EraData::CurrentEraData()->MarkActiveMapAsComplete();
}

// The era is changed first, then handed to the progress data, then saved, so that the file holds
// the new find.
void RecordFind(const Objective& objective) {
    const EraDataPtr era = EraData::CurrentEraData();
    era->AddFoundObjectiveToActiveMap(objective.Index, objective.IsSecret());
    ProgressData::Instance().SetEraData(era);
    ProgressData::Instance().SaveToFile();
}

}  // namespace

Objectives& Objectives::Instance() {
    static Objectives instance;
    return instance;
}

Objectives::Objectives() {
    OnFinalObjectiveFound.Subscribe(&MarkMapAsComplete);
    // The registry may be built before the map serializer exists, so a routine waits for it before
    // subscribing.
    RoutineAssistant::AssistRoutine(ListenToMapReader());
}

Routine Objectives::ListenToMapReader() {
    co_await Until([] { return MapSerializer::Instance() != nullptr; });
    MapSerializer::Instance()->OnMapLoadStarted.Subscribe(this, &Objectives::ClearAndRegenerateObjectives);
}

int Objectives::GetCompletedObjectiveCount() const {
    return static_cast<int>(std::ranges::count_if(_objectives, &Objective::Unlocked));
}

ObjectivePtr Objectives::GetObjective(const IRendererTouchpoint* rendererTouchpoint) const {
    if (!rendererTouchpoint) return nullptr;
    return FirstOf(_objectives, [&](const Objective& objective) {
        // Campaign objectives have no touchpoint until their entity is bound, so this is tested
        // before the comparison.
        return objective.RendererTouchpoint && rendererTouchpoint->IsEqualTo(*objective.RendererTouchpoint);
    });
}

ObjectivePtr Objectives::GetObjective(int index) const {
    return FirstOf(_objectives, [&](const Objective& objective) { return objective.Index == index; });
}

void Objectives::SetObjectiveDescription(std::string_view ogDescription, std::string description) {
    const ObjectivePtr described =
        FirstOf(_objectives, [&](const Objective& objective) { return objective.Description == ogDescription; });
    if (!described) return;
    described->Description = std::move(description);
    OnObjectiveUpdated.Raise(described);
}

Objectives::Binding Objectives::CreateOrGetObjective(std::string description, IRendererTouchpoint* rendererTouchpoint,
                                                     bool isUnlocked) {
    // An objective waits if it has the same description and no touchpoint yet. Two hints with
    // equal text are thus bound in list order, one for each entity. The flag in the result is true
    // for such a binding, and isUnlocked is then ignored, because the waiting objective took its
    // state from the saved finds.
    const ObjectivePtr waiting = FirstOf(_objectives, [&](const Objective& objective) {
        return objective.Description == description && !objective.RendererTouchpoint;
    });
    if (!waiting) return {CreateObjectiveUnsafe(std::move(description), rendererTouchpoint, isUnlocked), false};
    waiting->RendererTouchpoint = rendererTouchpoint;
    return {waiting, true};
}

ObjectivePtr Objectives::CreateObjectiveUnsafe(std::string description, IRendererTouchpoint* rendererTouchpoint,
                                               bool unlocked) {
    if (!rendererTouchpoint) {
        Log::PostLog(ESeverity::Warning, "Objectives.CreateObjectiveUnsafe :: Provided renderertouchpoint was null!");
        return nullptr;
    }
    auto objective = std::make_shared<Objective>(std::move(description), rendererTouchpoint, unlocked);
    _objectives.push_back(objective);
    // Subscribed before the objective is announced, so a find made by a listener of
    // OnObjectiveAdded is heard as well.
    objective->OnUnlocked.Subscribe(this, &Objectives::OnFound);
    OnObjectiveAdded.Raise(objective);
    return objective;
}

void Objectives::RemoveObjectiveByTouchpoint(const IRendererTouchpoint* rendererTouchpoint) {
    // Campaign objectives that wait for their entity have none either.
    if (!rendererTouchpoint) return;
    Remove(FirstOf(_objectives,
                   [&](const Objective& objective) { return objective.RendererTouchpoint == rendererTouchpoint; }));
}

void Objectives::RemoveObjectiveWithIndex(int index) {
    Remove(GetObjective(index));
}

void Objectives::ClearAndRegenerateObjectives() {
    RemoveAll();
    const AssetRef<CampaignLevelData> level = CampaignDatabase::CurrentLevel();
    if (!level) return;

    int index = 0;
    for (const Term& hint : level->MapFile->ObjectiveHints) {
        const ObjectivePtr objective = std::make_shared<InternalObjective>(
            hint, nullptr, EraData::IsObjectiveFoundInActiveMapGameplay(index), InternalObjective::IsHiddenHint(hint),
            InternalObjective::IsSecretHint(hint));
        // Overrides the number given by the constructor with the hint's place in the level. Finds
        // are looked up and recorded under this number, so a change in the order of hints changes
        // which objective a saved find belongs to.
        objective->Index = index++;
        _objectives.push_back(objective);
        if (!objective->Unlocked) objective->OnUnlocked.Subscribe(this, &Objectives::OnFound);
        OnObjectiveAdded.Raise(objective);
    }
    // Objectives created later continue the count: after three hints numbered 0 to 2, the next one
    // gets 3.
    Objective::NextIndex = index;
}

void Objectives::ClearObjectives() {
    RemoveAll();
    Objective::ResetIndex();
}

void Objectives::ResetObjectives() {
    // Walks a copy, so a listener may add or remove objectives without upsetting the loop.
    for (const ObjectivePtr& objective : std::vector(_objectives)) {
        objective->Reset();
        OnObjectiveReset.Raise(objective);
    }
}

// Takes its own pointer, because RemoveAll passes an element of the list that is erased here. Null
// is accepted, so a search result can be passed on unchecked. During the event the objective is
// still in the list.
void Objectives::Remove(ObjectivePtr objective) {
    if (!objective) return;
    OnObjectiveRemoved.Raise(objective);
    std::erase(_objectives, objective);
}

void Objectives::RemoveAll() {
    while (!_objectives.empty()) Remove(_objectives.back());
}

void Objectives::OnFound(const ObjectivePtr& objective) {
    OnObjectiveFound.Raise(objective);
    // Hidden objectives do not hold up completion: with all listed ones found and a hidden one
    // still open, this find is final.
    const bool isFinal =
        !FirstOf(_objectives, [](const Objective& other) { return !other.Unlocked && !other.IsHidden(); });
    if (isFinal) OnFinalObjectiveFound.Raise(objective);
    // Comes last, so the save in RecordFind follows the marking of the map as complete. Listeners
    // of OnObjectiveFound run before the find is added to the era.
    if (objective->AsInternal()) RecordFind(*objective);
}

}  // namespace velmora
