/*
 * Each change of the maps builds a fresh list of navigation items, in the order of the maps, and
 * gives it to the list linker on the same object.
 */
#include "ui/navigation/screens/FolderMapsListLinker.h"

#include "core/util/Log.h"
#include "ui/navigation/links/ControllerNavigationListLinker.h"

namespace velmora {

void FolderMapsListLinker::Describe(Fields<FolderMapsListLinker>& fields) {
    fields.Operation("OnMapsChanged", &FolderMapsListLinker::OnMapsChanged);
}

void FolderMapsListLinker::OnMapsChanged(const std::vector<Ref<SceneObject>>& maps) {
    ControllerNavigationLinkItem::List items;
    for (const Ref<SceneObject>& map : maps) {
        if (auto* const item = map->GetComponent<ControllerNavigationLinkItem>()) {
            // An entry without a link item is left out and the rest close up: five maps of which
            // the third lacks one give a list of four.
            items.emplace_back(item);
        } else {
            Log::PostLog(
                ESeverity::Warning,
                "trying to add an item to the navigation link list without a ControllerNavigationLinkItem script!");
        }
    }
    RequireComponent<ControllerNavigationListLinker>()->SetItemList(std::move(items));
}

}  // namespace velmora
