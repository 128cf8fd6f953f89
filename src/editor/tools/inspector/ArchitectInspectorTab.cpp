#include "editor/tools/inspector/ArchitectInspectorTab.h"

#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Text.h"

namespace velmora {

void ArchitectInspectorTab::Describe(Fields<ArchitectInspectorTab>& fields) {
    fields.Add("Text", &ArchitectInspectorTab::Text).Add("_allObjectsTerm", &ArchitectInspectorTab::_allObjectsTerm);
}

void ArchitectInspectorTab::SetLinkedObjects(std::vector<Ref<SceneObject>> objects) {
    _linkedObjects = std::move(objects);
    _linkedObjects.size() == 1 ? Text->SetText(_linkedObjects.front()->Name()) : Text->SetTerm(_allObjectsTerm);
}

void ArchitectInspectorTab::DoClick() {
    OwnButton().LinkedButton().Select();
    OwnButton().PressButton();
}

}  // namespace velmora
