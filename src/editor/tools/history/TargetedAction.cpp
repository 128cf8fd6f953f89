/*
 * Holds what actions on one object's component share: making its key and logging a missing target.
 * The log entry is the only reaction, so derived classes must handle a null from CheckVariables
 * themselves.
 */
#include "editor/tools/history/TargetedAction.h"

#include "core/util/Log.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

// Both names are kept as views, so their text must outlive the action, as string literals do.
TargetedAction::TargetedAction(ObjectKey key, std::string_view kind, std::string_view componentName)
    : _key(std::move(key)), _kind(kind), _componentName(componentName) {
    if (!_key) Log::PostLog(ESeverity::Warning, "{0}.{0} :: passed {1} was null!", _kind, _componentName);
}

ObjectKey TargetedAction::KeyOf(const IRendererTouchpoint* touchpoint) {
    return ArchitectObjectReferencer::KeyFor(touchpoint ? touchpoint->GetAttachedObject() : nullptr);
}

void TargetedAction::ReportMissingTarget() const {
    if (!_key || !_key->Object) {
        return Log::PostLog(ESeverity::Warning, "{0}.CheckVariables :: no SceneObject found for weak reference", _kind);
    }
    Log::PostLog(ESeverity::Warning, "{0}.CheckVariables :: no {1} found for object {2}", _kind, _componentName,
                 _key->Object->Name());
}

}  // namespace velmora
