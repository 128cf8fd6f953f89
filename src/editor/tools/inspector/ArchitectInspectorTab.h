#pragma once

#include <vector>

#include "engine/text/Term.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Text;
}

/// A tab of the inspector, which stands for one of the selected objects or for all of them.
class ArchitectInspectorTab final : public ButtonAction {
public:
    using OnTabPressed = Event<ArchitectInspectorTab*>;

    static void Describe(Fields<ArchitectInspectorTab>& fields);

    const std::vector<Ref<SceneObject>>& LinkedObjects() const { return _linkedObjects; }
    void SetLinkedObjects(std::vector<Ref<SceneObject>> objects);

    void OnPressed() override { OnTabPressedEvent.Raise(this); }
    void DoClick();

    Ref<engine::Text> Text;
    OnTabPressed OnTabPressedEvent;

private:
    Term _allObjectsTerm;
    std::vector<Ref<SceneObject>> _linkedObjects;
};

}  // namespace velmora
