/*
 * Runs the panel of buttons that belongs to one path point. Link hands the links to each button
 * and subscribes to its activation; from then on RefreshButtons has the buttons settle their
 * visibility, and ButtonActiveChanged switches off the rival when a wait time or animation button
 * becomes active. KeepClearOfTutorial works from the place the bar had when Link ran, so Link has
 * to come first.
 */
#include "editor/tools/paths/PathPointButtonManager.h"

#include "editor/tools/paths/PathPointAnimationButtons.h"
#include "editor/tools/paths/PathPointEditButtons.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "editor/tools/tutorial/TutorialWindow.h"
#include "engine/gui/layout/Rect.h"

namespace velmora {

namespace {

/// How far the point's badges reach above it.
constexpr float BADGE_TOP = 66;
constexpr float GAP = 8;

const Rect* ShownTutorialWindow() {
    const auto handler = TutorialHandler::Instance();
    const TutorialWindow* const window = handler ? handler->CurrentWindow().Get() : nullptr;
    return window && window->Object().IsActive() ? window->GetComponent<Rect>() : nullptr;
}

}  // namespace

void PathPointButtonManager::Describe(Fields<PathPointButtonManager>& fields) {
    fields.Add("_pathPointButtons", &PathPointButtonManager::_pathPointButtons)
        .Add("_bar", &PathPointButtonManager::_bar);
}

void PathPointButtonManager::Link(const PathPointLinks& links) {
    for (const auto& button : _pathPointButtons) {
        button->Link(links);
        button->OnActive.Subscribe(this, &PathPointButtonManager::ButtonActiveChanged);
    }
    _usualBarPosition = _bar->AnchoredPosition();
    _isLinked = true;
    RefreshButtons();
}

void PathPointButtonManager::RefreshButtons() const {
    // OnEnable leads here too, and before Link the buttons have no point to judge by.
    if (!_isLinked) return;
    for (const auto& button : _pathPointButtons) button->RefreshVisibility();
}

void PathPointButtonManager::KeepClearOfTutorial() const {
    // Starts from the usual place, not the present one, so the bar drops back once the window is
    // gone. Testing the lifted bar instead would make it jump to and fro.
    Vec2 position = _usualBarPosition;
    if (const Rect* const window = ShownTutorialWindow()) {
        const Box covered = Object().WorldToLocal().Enclose(window->ScreenBounds());
        const Box bar = _bar->Bounds();
        // With the window's top at 100 and bar.min.y at -20, y becomes 100 + 8 + 20 = 128, which
        // puts the bar's lower edge at 108. A top at 40 counts as 66, so the badges stay clear as
        // well.
        if (covered.Overlaps({bar.min + position, bar.max + position}))
            position.y = std::max(BADGE_TOP, covered.max.y) + GAP - bar.min.y;
    }
    if (position != _bar->AnchoredPosition()) _bar->SetAnchoredPosition(position);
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
