/*
 * Turns one flip of the toggle into one history entry. Each object not yet in the wanted state
 * gets an action, which is carried out at once and kept only if it took effect.
 */
#include "editor/tools/inspector/ObjectiveInspector.h"

#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/ObjectiveActions.h"

namespace velmora {

void ObjectiveInspector::Describe(Fields<ObjectiveInspector>& fields) {
    fields.Add("_isObjective", &ObjectiveInspector::_isObjective).Add("_fallback", &ObjectiveInspector::_fallback);
}

void ObjectiveInspector::LinkToObject(ObjectiveSub* sub) {
    ArchitectInspector::LinkToObject(sub);
    // Set quietly, or merely showing the state would run Apply. With several objects, the last one
    // linked decides what is shown.
    _isObjective->SetOnQuietly(sub->LinkedObjective() != nullptr);
}

void ObjectiveInspector::OnCreate() {
    _isObjective->OnValueChanged.Subscribe(this, &ObjectiveInspector::Apply);
}

void ObjectiveInspector::Apply(bool isObjective) {
    const auto isDone = [&](const ObjectiveSub& sub) { return (sub.LinkedObjective() != nullptr) == isObjective; };
    ActionList actions;
    for (const Ref<ObjectiveSub>& sub : _subs) {
        // With one objective and one ordinary object, switching on acts on the second alone, so an
        // undo leaves the first as it was.
        if (!sub || isDone(*sub)) continue;
        std::unique_ptr<TrackedAction> action = ActionFor(*sub, isObjective);
        // Redo is used here to make the change for the first time.
        action->Redo();
        // A refused action must not be recorded, or an undo would take back a change that never
        // happened.
        if (isDone(*sub)) actions.push_back(std::move(action));
    }
    // The limit or a look-alike may have refused them all.
    if (actions.empty()) _isObjective->SetOnQuietly(!isObjective);
    ActionTracker::RegisterAction(std::move(actions));
}

std::unique_ptr<TrackedAction> ObjectiveInspector::ActionFor(const ObjectiveSub& sub, bool isObjective) const {
    if (isObjective) return std::make_unique<UpdateObjectiveAction>(_fallback, sub.LinkedTouchpoint(), &sub);
    return std::make_unique<RemoveObjectiveAction>(&sub);
}

}  // namespace velmora
