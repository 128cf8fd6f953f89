/*
 * Undoes and redoes changes to an object's objective: making one, rewriting its hint, joining
 * another object's and removing it. The actions find the ObjectiveSub anew each time through their
 * key, and its LinkedObjective tells most steps whether there is anything to do.
 * UpdateObjectiveAction and RemoveObjectiveAction save the old text only while Redo runs, so Redo
 * has to come before Undo.
 */
#include "editor/tools/history/ObjectiveActions.h"

#include "core/util/Log.h"
#include "engine/text/Localisation.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

constexpr std::string_view OBJECTIVE_SUB = "objective sub";

IRendererTouchpoint* TouchpointOf(const ObjectKey& key) {
    return key && key->Object ? key->Object->GetComponent<IRendererTouchpoint>() : nullptr;
}

// Keeps the objective's current touchpoint if shownBy leads to none. The event is raised last, so
// that listeners see the new values.
void Rewrite(const ObjectivePtr& objective, std::string description, const ObjectKey& shownBy) {
    objective->Description = std::move(description);
    if (IRendererTouchpoint* touchpoint = TouchpointOf(shownBy)) objective->RendererTouchpoint = touchpoint;
    Objectives::Instance().OnObjectiveUpdated.Raise(objective);
}

// If the sub leaves the objective to others, the objective itself stays and only this sub's link
// is cut. The link is cleared last because the index is read through it.
void RemoveLinkedObjective(ObjectiveSub& sub) {
    if (!sub.LinkedObjective()) return;
    if (!sub.LeaveObjectiveToOthers()) Objectives::Instance().RemoveObjectiveWithIndex(sub.LinkedObjective()->Index);
    sub.SetLinkedObjective(nullptr);
}

}  // namespace

CreateNewObjectiveAction::CreateNewObjectiveAction(const ObjectiveSub* sub, std::string description, bool swapDirection)
    : TargetedAction(KeyOf(sub), "CreateNewObjectiveAction", OBJECTIVE_SUB),
      _description(std::move(description)),
      _swapDirection(swapDirection) {}

void CreateNewObjectiveAction::Create() const {
    auto* sub = CheckVariables<ObjectiveSub>();
    // A sub that already has an objective keeps it, so a repeated call does not replace it.
    if (!sub || sub->LinkedObjective()) return;
    sub->SetLinkedObjective(Objectives::Instance().CreateObjectiveUnsafe(_description, sub->LinkedTouchpoint(), false));
}

void CreateNewObjectiveAction::Remove() {
    auto* sub = CheckVariables<ObjectiveSub>();
    if (!sub || !sub->LinkedObjective()) return;
    // The hint may have been edited since, which is not a step of its own.
    _description = sub->LinkedObjective()->Description;
    RemoveLinkedObjective(*sub);
}

ObjectiveAction::ObjectiveAction(std::string_view kind, const ObjectiveSub* sub)
    : TargetedAction(KeyOf(sub), kind, OBJECTIVE_SUB) {}

ObjectiveSub* ObjectiveAction::Sub() const {
    auto* sub = CheckVariables<ObjectiveSub>();
    if (!sub) Log::PostLog(ESeverity::Warning, "ObjectiveToggle::ValueChanged, Object does not have an objective sub");
    return sub;
}

void ObjectiveAction::CreateObjective(ObjectiveSub& sub, IRendererTouchpoint* touchpoint,
                                      const std::string& description) {
    Objectives& objectives = Objectives::Instance();
    if (!objectives.CanBecomeObjective(touchpoint)) return;
    sub.SetLinkedObjective(objectives.CreateObjectiveUnsafe(description, touchpoint, false));
}

// The hint is translated and cleaned once, here, so each redo writes the same text.
UpdateObjectiveAction::UpdateObjectiveAction(std::string hint, const IRendererTouchpoint* touchpoint,
                                             const ObjectiveSub* sub)
    : ObjectiveAction("UpdateObjectiveAction", sub),
      _text(ObjectiveSub::CleanHint(Localisation::Translate(hint))),
      _rendererTouchpoint(KeyOf(touchpoint)) {}

UpdateObjectiveAction::UpdateObjectiveAction(const Objective& objective, const ObjectiveSub* sub)
    : UpdateObjectiveAction(objective.Description, objective.RendererTouchpoint, sub) {}

// The choice follows what the last Redo found. If the hint was A and the action sets B, Redo saves
// A and Undo writes it back; if there was no objective, Redo asks for a new one with B and Undo
// removes it.
void UpdateObjectiveAction::Undo() {
    ObjectiveSub* sub = Sub();
    if (!sub || !sub->LinkedObjective()) return;
    _isUpdate ? Rewrite(sub->LinkedObjective(), _oldText, _touchPoint) : RemoveLinkedObjective(*sub);
}

void UpdateObjectiveAction::Redo() {
    ObjectiveSub* sub = Sub();
    if (!sub) return;
    const ObjectivePtr objective = sub->LinkedObjective();
    _isUpdate = objective != nullptr;
    if (!_isUpdate) return CreateObjective(*sub, TouchpointOf(_rendererTouchpoint), _text);

    _oldText = objective->Description;
    // Kept as a key and not as a pointer, so that Undo can still find the object after it has been
    // re-created.
    _touchPoint = KeyOf(objective->RendererTouchpoint.Get());
    Rewrite(objective, _text, _rendererTouchpoint);
}

JoinObjectiveAction::JoinObjectiveAction(const ObjectiveSub* sub, const Objective& shared)
    : ObjectiveAction("JoinObjectiveAction", sub), _leader(KeyOf(shared.RendererTouchpoint.Get())) {}

void JoinObjectiveAction::Undo() {
    if (ObjectiveSub* sub = Sub()) RemoveLinkedObjective(*sub);
}

void JoinObjectiveAction::Redo() {
    ObjectiveSub* sub = Sub();
    const auto* leader = _leader && _leader->Object ? _leader->Object->GetComponent<ObjectiveSub>() : nullptr;
    if (sub && leader && CurrentMapData::Instance().CanAddNewObjective())
        sub->SetLinkedObjective(leader->LinkedObjective());
}

void RemoveObjectiveAction::Undo() {
    ObjectiveSub* sub = Sub();
    // The text has no value until a Redo has removed an objective, and before that nothing is
    // created. An empty hint counts as a value, so its objective is brought back too.
    if (sub && _text && !sub->LinkedObjective()) CreateObjective(*sub, sub->LinkedTouchpoint(), *_text);
}

void RemoveObjectiveAction::Redo() {
    ObjectiveSub* sub = Sub();
    if (!sub || !sub->LinkedObjective()) return;
    _text = sub->LinkedObjective()->Description;
    RemoveLinkedObjective(*sub);
}

}  // namespace velmora
