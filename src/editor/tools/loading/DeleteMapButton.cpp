/*
 * Keeps its own copies of the selected map's directory and file name, so that a confirmed deletion
 * does not depend on the list entry.
 */
#include "editor/tools/loading/DeleteMapButton.h"

#include <system_error>

#include "core/storage/FileAccessAssistant.h"
#include "core/util/Log.h"
#include "editor/tools/loading/MapInfo.h"
#include "ui/popups/UIPopUp.h"

namespace velmora {

void DeleteMapButton::Describe(Fields<DeleteMapButton>& fields) {
    fields.Inherit<SelectedMapButton>();
}

void DeleteMapButton::SetMap(const MapInfo& info, bool internalMap) {
    // An entry linked to a published map never had its MapPath set, which is how it is told apart
    // here.
    const bool hasFile = !info.MapPath.empty() && !info.MapName.empty();
    SetInteractable(hasFile);
    if (!hasFile) return;
    _mapDirectory = info.GetDirectory();
    _mapName = info.GetFileName(internalMap);
}

void DeleteMapButton::Delete() {
    try {
        FileAccessAssistant::Delete(_mapDirectory, _mapName);
    } catch (const std::system_error& error) {
        Log::PostLog(ESeverity::Warning, "Could not delete a map: {0}", error.what());
        UIPopUp::Show(FailureNotice());
    }
    // Raised after a failure too, so that a listener which reads the folder again shows what is
    // really there.
    OnMapDeletion.Raise();
}

}  // namespace velmora
