/*
 * Builds the tabs once, from the selection at start, and rebuilds the panels whenever a tab is
 * pressed. A tab carries its own list of objects and passes itself along with its event. The
 * panels are then made anew and pick out of that list the components they can handle.
 */
#include "editor/tools/inspector/ArchitectInspectorContent.h"

#include "editor/tools/inspector/ArchitectInspectorTab.h"
#include "editor/tools/inspector/Inspector.h"
#include "editor/tools/selection/ArchitectSelector.h"

namespace velmora {

void ArchitectInspectorContent::Describe(Fields<ArchitectInspectorContent>& fields) {
    fields.Add("InspectorTemplateDatabase", &ArchitectInspectorContent::InspectorTemplateDatabase)
        .Add("_tabTemplate", &ArchitectInspectorContent::_tabTemplate)
        .Add("_tabParent", &ArchitectInspectorContent::_tabParent);
}

void ArchitectInspectorContent::OnStart() {
    constexpr std::size_t MOST_SINGLE_TABS = 20;
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Selectable>& member : ArchitectSelector::AllSelectedObjects())
        objects.emplace_back(&member->Object());
    if (objects.empty()) return;

    // AddTab subscribes before it returns, so this click already fills the panels for the whole
    // selection.
    AddTab(objects)->DoClick();
    // A lone object would only get a second, equal tab. With 20 objects there are 21 tabs, with 21
    // just the shared one.
    if (objects.size() == 1 || objects.size() > MOST_SINGLE_TABS) return;
    for (const Ref<SceneObject>& object : objects) AddTab({object});
}

ArchitectInspectorTab* ArchitectInspectorContent::AddTab(std::vector<Ref<SceneObject>> objects) {
    auto* tab = _tabTemplate->Instantiate(_tabParent)->GetComponent<ArchitectInspectorTab>();
    tab->SetLinkedObjects(std::move(objects));
    tab->OnTabPressedEvent.Subscribe(this, &ArchitectInspectorContent::ShowPanelsFor);
    return tab;
}

void ArchitectInspectorContent::ShowPanelsFor(ArchitectInspectorTab* tab) {
    // The tabs must not be children of this object, or a press would destroy them.
    Object().DestroyChildren();
    for (const auto& [id, panelTemplate] : InspectorTemplateDatabase->Objects) {
        auto* panel = panelTemplate->Instantiate(&Object())->GetComponent<Inspector>();
        for (const Ref<SceneObject>& object : tab->LinkedObjects()) {
            // An object may have been destroyed since its tab was made.
            if (object) panel->Inspect(*object);
        }
        // Asked only after the loop, since the links are made there. A panel that found no
        // matching component is hidden.
        panel->Object().SetActive(panel->HasLinks());
    }
}

}  // namespace velmora
