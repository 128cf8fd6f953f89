/*
 * Turns the selected object into an objective or back, and edits the hint of an existing one. Both
 * buttons share the hint prompt, which opens a text window and hands the cleaned answer to the
 * OnAccepted of the button that asked. Making an objective runs through validation first, which
 * leads to the prompt, to an offer to delete look-alikes, or to a message about the limit. Changes
 * to the objectives come back as events, and these refresh the buttons one frame later.
 */
#include "editor/tools/selectmenu/SelectMenuObjectiveButtons.h"

#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/history/ContainerLinks.h"
#include "editor/tools/history/ObjectiveActions.h"
#include "map/files/CurrentMapData.h"
#include "play/objectives/Objectives.h"
#include "ui/popups/TextWindowPopUp.h"
#include "ui/popups/UIPopUp.h"
#include "ui/tooltips/UITooltipAttachment.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

// Applies the action by hand and then registers it, so the history receives a step that has
// already been carried out.
void SwitchObjective(const ObjectiveSub& sub, std::string hint, bool removes) {
    auto action = std::make_unique<CreateNewObjectiveAction>(&sub, std::move(hint), removes);
    action->Redo();
    ActionTracker::RegisterAction(std::move(action));
}

}  // namespace

void SelectMenuHintPrompt::Describe(Fields<SelectMenuHintPrompt>& fields) {
    fields.Add("_hintWindowRef", &SelectMenuHintPrompt::_hintWindowRef);
}

// The window and the answer both arrive through callbacks, so the object is checked again in each.
// If it is gone by then, the answer is dropped.
void SelectMenuHintPrompt::AskForHint(Ref<ObjectiveSub> sub) {
    UIWindow::Open(_hintWindowRef, true, this, [this, sub](UIWindow* window) {
        auto* prompt = window->RequireComponent<TextWindowPopUp>();
        // An existing objective starts with its present hint, while an object that is not one yet
        // leaves the text of the window as it is.
        if (sub && sub->LinkedObjective()) prompt->SetText(sub->LinkedObjective()->Description);
        prompt->OnAccepted.Subscribe(this, [this, sub](const std::string& text) {
            if (sub) OnAccepted(*sub, ObjectiveSub::CleanHint(text));
        });
    });
}

// Listens for added and removed objectives alike, since either can change what IsObjective returns
// for the target without a new selection.
void SelectMenuHintPrompt::OnCreate() {
    const auto refresh = [this] {
        if (_target) RoutineAssistant::AssistRoutine(RefreshOnceLinked());
    };
    Objectives::Instance().OnObjectiveAdded.Subscribe(this, refresh);
    Objectives::Instance().OnObjectiveRemoved.Subscribe(this, refresh);
}

// Refresh reads the link between object and objective, so it waits until the frame of the event is
// over instead of running inside the event.
Routine SelectMenuHintPrompt::RefreshOnceLinked() {
    co_await NextFrame();
    Refresh();
}

void SelectMenuHintButton::OnPressed() {
    if (IsObjective()) AskForHint(_target);
}

// The objective may have been removed while the window was open, in which case there is nothing
// left to write to.
void SelectMenuHintButton::OnAccepted(ObjectiveSub& sub, std::string hint) {
    if (sub.LinkedObjective()) sub.LinkedObjective()->Description = std::move(hint);
}

void SelectMenuObjectiveButton::Describe(Fields<SelectMenuObjectiveButton>& fields) {
    using Self = SelectMenuObjectiveButton;
    fields.Inherit<SelectMenuHintPrompt>()
        .Add("_checkMark", &Self::_checkMark)
        .Add("_errorTitle", &Self::_errorTitle)
        .Add("_errorMessage", &Self::_errorMessage)
        .Add("_cancelText", &Self::_cancelText)
        .Add("_deleteOtherText", &Self::_deleteOtherText)
        .Add("_maxObjectivesTitle", &Self::_maxObjectivesTitle)
        .Add("_maxObjectivesMessage", &Self::_maxObjectivesMessage)
        .Add("_tooltipMakeObjective", &Self::_tooltipMakeObjective)
        .Add("_tooltipRemoveObjective", &Self::_tooltipRemoveObjective);
}

void SelectMenuObjectiveButton::OnPressed() {
    // The description is copied into the action before the removal runs, as it belongs to the
    // objective that is about to go.
    if (IsObjective()) return SwitchObjective(*_target, _target->LinkedObjective()->Description, true);
    if (_target) TryToMakeObjective();
}

// Stays visible for any accepted target, objective or not, because the same button works in both
// directions. The check mark and the tooltip tell which one a press will take.
void SelectMenuObjectiveButton::Refresh() {
    ShowGroup(_target);
    _checkMark->SetActive(IsObjective());
    RequireComponent<UITooltipAttachment>()->SetMessage(IsObjective() ? _tooltipRemoveObjective
                                                                      : _tooltipMakeObjective);
}

void SelectMenuObjectiveButton::OnAccepted(ObjectiveSub& sub, std::string hint) {
    SwitchObjective(sub, std::move(hint), false);
}

void SelectMenuObjectiveButton::TryToMakeObjective() {
    using enum Objectives::EValidationResult;
    switch (const auto result = Objectives::Instance().ValidateObjective(_target->LinkedTouchpoint(), true)) {
        case CanBecomeObjective: return AskForHint(_target);
        case CannotBecomeObjective:
        case InfringesOnExisting:
            // The delete button captures its own reference to the target, because the selection
            // can change while the window is open.
            UIPopUp::Show(
                {.title = _errorTitle,
                 .message = _errorMessage,
                 .buttons = {{_deleteOtherText, this, [this, sub = _target] { DeleteLookAlikes(sub); }}, {_cancelText}},
                 .asWindow = true});
            return;
        case MaxObjectiveCountExeeded:
            CurrentMapData::OnMaxObjectiveCountExeededEvent.Raise();
            UIPopUp::Show({.title = _maxObjectivesTitle, .message = _maxObjectivesMessage, .buttons = {{_cancelText}}});
            return;
        default:
            Log::PostLog(
                ESeverity::Warning,
                "Encountered unexpected objective validation result when clicking select menu objective button: {0}!",
                static_cast<int>(result));
    }
}

void SelectMenuObjectiveButton::DeleteLookAlikes(Ref<ObjectiveSub> sub) {
    if (!sub) return;
    // Taken first, so that undoing the deletions puts each look-alike back into the container that held it.
    auto links = std::make_shared<ContainerLinks>();
    // The look-alikes are killed while the argument is built, so the group is registered as done.
    // It joins the deletions and the container links into one step.
    ActionTracker::RegisterAction(
        TrackedActionGroup(Objectives::Instance().KillAllEqualRenderers(sub->LinkedTouchpoint()), std::move(links)));
    // The deletions are already in the history at this point, so they stand even if the player
    // gives no hint. Making the objective becomes a step of its own.
    AskForHint(sub);
}

}  // namespace velmora
