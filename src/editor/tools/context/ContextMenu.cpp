/*
 * Keeps one context menu as the shared instance through which the window templates are reached.
 * The first to be created takes that place, and a later one logs a warning and removes itself.
 */
#include "editor/tools/context/ContextMenu.h"

#include "core/util/Log.h"

namespace velmora {

void ContextMenu::Describe(Fields<ContextMenu>& fields) {
    fields.Add("_objectiveWindowRef", &ContextMenu::_objectiveWindowRef)
        .Add("_presetWindowRef", &ContextMenu::_presetWindowRef)
        .Add("_characterEditWindowRef", &ContextMenu::_characterEditWindowRef)
        .Add("_contextDataCollectionReference", &ContextMenu::_contextDataCollectionReference)
        .Add("_contextMenuRef", &ContextMenu::_contextMenuRef);
}

void ContextMenu::OnCreate() {
    if (!_instance) {
        _instance = this;
        return;
    }
    Log::PostLog(
        ESeverity::Warning,
        "Found an already existing context menu on {0} when awakening the context menu on {1}, self destructing!",
        _instance->Object().Name(), Object().Name());
    // This takes the whole scene object, not just the component.
    Object().Destroy();
}

}  // namespace velmora
