/*
 * Ties an entity to an objective, from the hint in a saved record to the click that finds it.
 * Deserialize only keeps the hint; OnRecordRead then starts LinkWhenLoaded, which waits for the
 * visuals and hands the objective to SetLinkedObjective. The map's count follows links rather than
 * objectives, so two entities that share one objective count as two. OnClick reports the find, and
 * OnDestroy passes the objective to another entity or has it removed.
 */
#include "map/entities/ObjectiveSub.h"

#include "characters/animation/AnimationVFXSub.h"
#include "characters/animation/ClipDatabases.h"
#include "core/flow/GameInit.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/inspector/ObjectiveInspector.h"
#include "engine/physics/Collider.h"
#include "map/effects/PlayFxAtPosition.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/campaign/EraData.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

constexpr int FOUND_EFFECT_ID = 0;

void AddToObjectiveCount(int difference) {
    CurrentMapData::SetObjectiveCount(CurrentMapData::ObjectiveCount() + difference);
}

}  // namespace

// The characters are dropped, not escaped, so "Find the cat; quick}" is saved as "Find the cat
// quick".
std::string ObjectiveSub::CleanHint(std::string_view hint) {
    constexpr std::string_view UNSAFE = ";}]\r\n";
    std::string clean(hint);
    std::erase_if(clean, [&](char character) { return UNSAFE.find(character) != std::string_view::npos; });
    return clean;
}

IRendererTouchpoint* ObjectiveSub::LinkedTouchpoint() const {
    return GetComponent<IRendererTouchpoint>();
}

// The old link is undone before the new one is made, so replacing one objective by another leaves
// the count as it was. Passing null only unlinks. A hint that still waits is dropped, which also
// stops a LinkWhenLoaded that has not resumed yet.
void ObjectiveSub::SetLinkedObjective(std::shared_ptr<Objective> objective) {
    if (_linkedObjective) {
        _linkedObjective->OnResetObjective.Unsubscribe(this);
        AddToObjectiveCount(-1);
    }
    _linkedObjective = std::move(objective);
    _descriptionToLink.reset();
    _wasClicked = false;
    if (_linkedObjective) {
        _linkedObjective->OnResetObjective.Subscribe(this, &ObjectiveSub::OnResetObjective);
        AddToObjectiveCount(1);
    }
}

// Needs a linked objective. The heir is the oldest other entity with the same one; the objective's
// touchpoint moves to it only if it pointed at this entity, and listeners are told only then.
bool ObjectiveSub::LeaveObjectiveToOthers() const {
    const auto heir = std::ranges::find_if(AllObjectiveSubs, [this](const Ref<ObjectiveSub>& other) {
        return other && other != this && other->_linkedObjective == _linkedObjective && !other->IsDestroyed();
    });
    if (heir == AllObjectiveSubs.end()) return false;
    if (_linkedObjective->RendererTouchpoint == LinkedTouchpoint()) {
        _linkedObjective->RendererTouchpoint = (*heir)->LinkedTouchpoint();
        Objectives::Instance().OnObjectiveUpdated.Raise(_linkedObjective);
    }
    return true;
}

void ObjectiveSub::SpawnSparkleVFX() {
    // A second call would otherwise add another effect and subscribe twice.
    if (_sub) return;
    _sub = Object().AddComponent<AnimationVFXSub>();
    _sub->SetVfxDataID(InternalObjective::VFX_INDEX);
    _sub->SetSyncWithLight(false);
    _sub->SetClip(AnimationClipDatabase::Instance()->GetObjectByID(InternalObjective::ANIMATION_INDEX));
    _sub->SetIsContinuous(true);
    _sub->TrySpawnVFX();
    Objectives::Instance().OnObjectiveFound.Subscribe(this, [this](const ObjectivePtr& found) {
        if (found == _linkedObjective) RemoveSparkle();
    });
    // Left on after a test, it would be saved with the map.
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, [this](EGameState, EGameState newState) {
        if (newState == EGameState::Architect) RemoveSparkle();
    });
}

void ObjectiveSub::LinkToInspector(Inspector& inspector) {
    if (auto* panel = inspector.As<ObjectiveInspector>()) panel->LinkToObject(this);
}

// Writes a flag and then the hint. The flag tells an objective with an empty hint from no
// objective at all.
std::string ObjectiveSub::Serialize(ESerializationType serializationType) {
    if (serializationType != ESerializationType::Map) return {};
    // While the link is still pending, the hint that was read is written back, so saving early
    // does not lose it.
    const std::optional<std::string> hint = _linkedObjective ? _linkedObjective->Description : _descriptionToLink;
    return SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, hint.has_value(),
                                     CleanHint(hint.value_or("")));
}

void ObjectiveSub::Deserialize(std::string_view data, ESerializationType serializationType) {
    const bool isCopy =
        serializationType == ESerializationType::Preset || serializationType == ESerializationType::Copy;
    // Presets and copies do not take over the objective of their source.
    if (isCopy || data.empty()) return;
    const TextParts fields = SerializationHelper::SplitVariables(data);
    if (fields.size() < 2) {
        Log::PostLog(ESeverity::Warning, "An objective has too few fields: {0}", data);
    } else if (SerializationHelper::Deserialize<bool>(fields[0])) {
        _descriptionToLink = fields[1];
    }
}

void ObjectiveSub::OnRecordRead(ESerializationType) {
    // Whether a map is being read is asked now, because the reading may be over by the time the
    // routine resumes.
    if (_descriptionToLink) RoutineAssistant::AssistRoutine(LinkWhenLoaded(MapSerializer::IsReading()));
}

void ObjectiveSub::OnClick() {
    // IsVisiblyInteractable must come before IsFoundInCampaign: it rules out a missing objective,
    // which the latter dereferences.
    if (!_canBeClicked || _wasClicked || !IsVisiblyInteractable(true) || IsFoundInCampaign()) return;
    // Set before the find is reported, so a click that arrives during the report is ignored.
    // OnResetObjective clears it again.
    _wasClicked = true;
    _linkedObjective->ObjectiveFound();
    const Collider* collider = GetComponent<Collider>();
    const Vec2 centre = collider ? collider->Bounds().Centre() : Vec2(Position());
    PlayFxAtPosition::PlayAnimAt(Vec3(centre, 0), FOUND_EFFECT_ID, true);
}

bool ObjectiveSub::IsVisiblyInteractable(bool withPriority) const {
    return withPriority && _linkedObjective && !_linkedObjective->Unlocked;
}

void ObjectiveSub::OnCreate() {
    AllObjectiveSubs.Add(this);
}

void ObjectiveSub::OnDestroy() {
    // Done even in a shutdown, so the set keeps no entry for a destroyed entity.
    AllObjectiveSubs.Remove(this);
    if (GameInit::IsInShutdown() || !_linkedObjective) return;
    // During a read the count may already be the next map's.
    if (!MapSerializer::IsReading()) AddToObjectiveCount(-1);
    if (!LeaveObjectiveToOthers()) Objectives::Instance().RemoveObjectiveByTouchpoint(LinkedTouchpoint());
}

Routine ObjectiveSub::LinkWhenLoaded(bool isCountedByHeader) {
    co_await Until([this] { return LinkedTouchpoint()->IsDoneLoading(); });
    // During the wait the entity may have been destroyed, or SetLinkedObjective may have settled
    // the matter and cleared the hint.
    if (IsDestroyed() || !_descriptionToLink) co_return;
    SetLinkedObjective(
        Objectives::Instance().CreateOrGetObjective(*_descriptionToLink, LinkedTouchpoint(), false).objective);
    // The map's header already includes this objective. With 5 in the header, linking makes it 6
    // and this line restores 5; an entity added outside a map read keeps its extra one.
    if (isCountedByHeader) AddToObjectiveCount(-1);
    SparkleIfFirstSecret();
}

// A find counts only inside an era and while the active map is incomplete, so a completed map can
// be played again.
bool ObjectiveSub::IsFoundInCampaign() const {
    return EraData::CurrentEraData()->Era != EEra::None && !EraData::IsActiveMapComplete() &&
           EraData::IsObjectiveFoundInActiveMapGameplay(_linkedObjective->Index);
}

void ObjectiveSub::SparkleIfFirstSecret() {
    // The sparkle teaches that there are secrets, so it stops once the player has found one.
    const bool knowsSecrets = EraData::CurrentEraData()->TotalSecretObjectivesFound() > 0;
    if (_linkedObjective->IsHidden() && !knowsSecrets && PlaymodeChanger::IsIn(EGameState::Playmode)) SpawnSparkleVFX();
}

void ObjectiveSub::RemoveSparkle() {
    PlaymodeChanger::OnChangePlaymode.Unsubscribe(this);
    Objectives::Instance().OnObjectiveFound.Unsubscribe(this);
    // The member is emptied before the component is destroyed, so SpawnSparkleVFX can start
    // afresh. Without a sparkle this does nothing.
    if (const Ref<AnimationVFXSub> sparkle = std::exchange(_sub, nullptr)) sparkle->DestroyComponent();
}

void ObjectiveSub::OnResetObjective() {
    _wasClicked = false;
}

}  // namespace velmora
