/*
 * Labels a tab after the objects it stands for, and lets code select and press it.
 */
#include "editor/tools/inspector/ArchitectInspectorTab.h"

#include "editor/tools/selection/Selectable.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Text.h"

namespace velmora {

void ArchitectInspectorTab::Describe(Fields<ArchitectInspectorTab>& fields) {
    fields.Add("Text", &ArchitectInspectorTab::Text).Add("_allObjectsTerm", &ArchitectInspectorTab::_allObjectsTerm);
}

void ArchitectInspectorTab::SetLinkedObjects(std::vector<Ref<SceneObject>> objects) {
    _linkedObjects = std::move(objects);
    // An empty list gets the shared term too. Only a single object is shown by its own name, and
    // it must have a Selectable.
    if (_linkedObjects.size() != 1) return Text->SetTerm(_allObjectsTerm);
    Text->SetText(_linkedObjects.front()->GetComponent<Selectable>()->DisplayName());
}

void ArchitectInspectorTab::DoClick() {
    OwnButton().LinkedButton().Select();
    OwnButton().PressButton();
}

}  // namespace velmora
