#pragma once

#include "editor/tools/selection/Selectable.h"
#include "ui/tooltips/UIExtendable.h"

namespace velmora {

inline namespace engine {
class Text;
}

/// The panel that names the selected object and offers what can be done with it.
class SelectMenu final : public UIExtendable {
public:
    static void Describe(Fields<SelectMenu>& fields);

private:
    void OnStart() override;

    void OnObjectSelected();
    void SelectionChanged();
    void DelayedSelectionChanged();
    Routine RefreshNextFrame();
    void UpdateNameText();

    /// Each child is a group of buttons.
    Ref<SceneObject> _buttonContainer;
    /// Two levels below the panel that holds it.
    Ref<Text> _nameText;

    RoutineHandle _deselectWaitRoutine;
    Ref<Selectable> _currentSelected;
    bool _isShown = false;
};

}  // namespace velmora
