/*
 * Turns the calls written in a tutorial step's data into functions that can be run later. Two
 * tables map the name under "call" to a binder, which reads the argument under "with" in the type
 * that the bound function takes. Actions are complete once read, while checks still need the
 * TutorialChecks that they run on. A name that is no check is tried as an action, so CompleteEvent
 * can hold both.
 */
#include "editor/tools/tutorial/TutorialWindowData.h"

#include "core/flow/InternalMap.h"
#include "editor/tools/tutorial/TutorialActions.h"
#include "editor/tools/tutorial/TutorialChecks.h"

namespace velmora {

namespace {

// Makes the runnable call from its node, so that functions with different parameters fit into one
// table.
template <class Call>
using Binder = std::function<Call(const DataNode& request)>;

template <class Argument>
auto ArgumentOf(const DataNode& request) {
    return Read<std::remove_cvref_t<Argument>>(request.At("with"));
}

// The argument is read when the binder is called, not when the action runs, so the finished action
// no longer needs the node. Each parameter would read the same "with", which suits functions of
// one parameter or none; with none, the node is not looked at.
template <class... Argument>
Binder<TutorialAction> Bind(void (*action)(Argument...)) {
    return [action]([[maybe_unused]] const DataNode& request) {
        return TutorialAction{std::bind_front(action, ArgumentOf<Argument>(request)...)};
    };
}

template <class... Argument>
Binder<TutorialCheck> Bind(void (TutorialChecks::*check)(Argument...)) {
    return [check]([[maybe_unused]] const DataNode& request) {
        // Only the member pointer and its argument are stored. The TutorialChecks comes in with
        // each run, so a loaded step is not tied to one instance.
        return TutorialCheck{
            [check, ... with = ArgumentOf<Argument>(request)](TutorialChecks& checks) { (checks.*check)(with...); }};
    };
}

// The table is built on the first call and lasts until the program ends, so the returned pointer
// stays valid. It is null for an unknown name.
const Binder<TutorialAction>* FindAction(std::string_view name) {
    static const OrderedMap<std::string, Binder<TutorialAction>> actions{
        {"DisableCameraMovement", Bind(&TutorialActions::DisableCameraMovement)},
        {"EnableCameraMovement", Bind(&TutorialActions::EnableCameraMovement)},
        {"HighlightObjectInScene", Bind(&TutorialActions::HighlightObjectInScene)},
        {"DisableHighlightObjectInScene", Bind(&TutorialActions::DisableHighlightObjectInScene)},
        {"ClearTags", Bind(&TutorialActions::ClearTags)},
        {"DisableClipBoard", Bind(&TutorialActions::DisableClipBoard)},
        {"EnableClipBoard", Bind(&TutorialActions::EnableClipBoard)},
        {"RemoveOldTags", Bind(&TutorialActions::RemoveOldTags)},
        {"InstantiateObject", Bind(&TutorialActions::InstantiateObject)}};
    return actions.Find(name);
}

const Binder<TutorialCheck>* FindCheck(std::string_view name) {
    // Shared by the names that are checked through CompleteIfNotInitial alone. It has to be
    // initialised before the table, which copies it.
    static const Binder<TutorialCheck> eventHasCome = Bind(&TutorialChecks::CompleteIfNotInitial);
    static const OrderedMap<std::string, Binder<TutorialCheck>> checks{
        {"SpawnedEntity", Bind(&TutorialChecks::SpawnedEntity)},
        {"ChangedTag", Bind(&TutorialChecks::ChangedTag)},
        {"WaitForSeconds", Bind(&TutorialChecks::WaitForSeconds)},
        {"OnWindowOpened", Bind(&TutorialChecks::OnWindowOpened)},
        {"OnWindowClosed", Bind(&TutorialChecks::OnWindowClosed)},
        {"PathEditingFinished", Bind(&TutorialChecks::PathEditingFinished)},
        {"GameModeChanged", Bind(&TutorialChecks::GameModeChanged)},
        {"MirrorActionCreated", Bind(&TutorialChecks::MirrorActionCreated)},
        {"OnShift", Bind(&TutorialChecks::OnShift)},
        {"OnAttachToContainer", Bind(&TutorialChecks::OnAttachToContainer)},
        {"OnCameraMoved", Bind(&TutorialChecks::OnCameraMoved)},
        {"OnCameraZoom", Bind(&TutorialChecks::OnCameraMoved)},
        {"OnObjectSelected", Bind(&TutorialChecks::OnObjectSelected)},
        {"CompleteIfNotInitial", eventHasCome},
        {"PathEditorOpened", eventHasCome},
        {"OpenOrCloseBackgroundPainter", eventHasCome},
        {"ObjectiveAdded", eventHasCome},
        {"LayerChanged", eventHasCome},
        {"PresetAdded", eventHasCome},
        {"AnimationPlayed", eventHasCome},
        {"OnContainerClosed", eventHasCome},
        {"OnContainerOpened", eventHasCome},
        {"OnColourChanged", eventHasCome},
        {"OnOpenColourChanger", eventHasCome},
        {"EnableInOtherShift", eventHasCome}};
    return checks.Find(name);
}

}  // namespace

void ReadValue(const DataNode& node, TutorialAction& action) {
    const DataNode name = node.At("call");
    const auto* const bind = FindAction(name.AsText());
    // This relies on Fail not returning, as bind is dereferenced next.
    if (!bind) name.Fail("the tutorial has no such operation");
    action = (*bind)(node);
}

// For example, "ClearTags" is not in the table of checks, so it is read as an action and wrapped
// in a check that ignores its TutorialChecks. A name in neither table fails in the action's
// reader.
void ReadValue(const DataNode& node, TutorialCheck& check) {
    if (const auto* const bind = FindCheck(node.At("call").AsText())) {
        check = (*bind)(node);
    } else {
        check.Run = [action = Read<TutorialAction>(node)](TutorialChecks&) { action.Run(); };
    }
}

// The strings are independent of the member names: renaming a member leaves its string, and the
// data that uses it, as they were.
void TutorialWindowData::Describe(Fields<TutorialWindowData>& fields) {
    fields.Add("Message", &TutorialWindowData::Message)
        .Add("SkipButtonText", &TutorialWindowData::SkipButtonText)
        .Add("NextButtonText", &TutorialWindowData::NextButtonText)
        .Add("Object", &TutorialWindowData::Object)
        .Add("ObjectIndex", &TutorialWindowData::ObjectIndex)
        .Add("Tags", &TutorialWindowData::Tags)
        .Add("StartEvent", &TutorialWindowData::StartEvent)
        .Add("StopEvent", &TutorialWindowData::StopEvent)
        .Add("CompleteEvent", &TutorialWindowData::CompleteEvent)
        .Add("EventsToSubscribeTo", &TutorialWindowData::EventsToSubscribeTo)
        .Add("MapName", &TutorialWindowData::MapName)
        .Add("MapFile", &TutorialWindowData::MapFile)
        .Add("_showOnMobile", &TutorialWindowData::_showOnMobile);
}

}  // namespace velmora
