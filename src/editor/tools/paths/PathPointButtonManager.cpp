#include "editor/tools/paths/PathPointButtonManager.h"

#include "editor/tools/paths/PathPointAnimationButtons.h"
#include "editor/tools/paths/PathPointEditButtons.h"

namespace velmora {

void PathPointButtonManager::Describe(Fields<PathPointButtonManager>& fields) {
    fields.Add("_pathPointButtons", &PathPointButtonManager::_pathPointButtons);
}

void PathPointButtonManager::Link(const PathPointLinks& links) {
    for (const auto& button : _pathPointButtons) {
        button->Link(links);
        button->OnActive.Subscribe(this, &PathPointButtonManager::ButtonActiveChanged);
    }
    _isLinked = true;
    RefreshButtons();
}

void PathPointButtonManager::RefreshButtons() const {
    if (!_isLinked) return;
    for (const auto& button : _pathPointButtons) button->RefreshVisibility();
}

template <class Button>
void PathPointButtonManager::DeactivateFirst() const {
    for (const auto& button : _pathPointButtons) {
        if (button->As<Button>()) return button->Deactivate();
    }
}

void PathPointButtonManager::ButtonActiveChanged(PathPointButton* button, bool active) const {
    if (!active) return;
    if (button->As<PathPointWaitTimeButton>()) DeactivateFirst<PathPointAnimationButton>();
    if (button->As<PathPointAnimationButton>()) DeactivateFirst<PathPointWaitTimeButton>();
}

}  // namespace velmora
