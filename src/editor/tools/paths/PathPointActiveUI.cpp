/*
 * Mirrors one PathPoint's wait time and animation in two icons and a text, refreshed when either
 * changes; Link must come first, because SetIcons reads the point it stores.
 */
#include "editor/tools/paths/PathPointActiveUI.h"

#include "engine/gui/graphics/Text.h"
#include "map/movement/PathPoint.h"

namespace velmora {

void PathPointActiveUI::Describe(Fields<PathPointActiveUI>& fields) {
    fields.Add("_idleWaitTimeIcon", &PathPointActiveUI::_idleWaitTimeIcon)
        .Add("_idleWaitTimeText", &PathPointActiveUI::_idleWaitTimeText)
        .Add("_idleAnimationIcon", &PathPointActiveUI::_idleAnimationIcon);
}

void PathPointActiveUI::Link(std::shared_ptr<PathPoint> point) {
    _pathPoint = std::move(point);
    _pathPoint->OnWaitTimeChanged.Subscribe(this, &PathPointActiveUI::SetIcons);
    _pathPoint->OnAnimationChanged.Subscribe(this, &PathPointActiveUI::SetIcons);
    SetIcons();
}

void PathPointActiveUI::SetIcons() const {
    // A wait time of 2 shows the icon and sets the text to 2, while 0 hides the icon.
    _idleWaitTimeIcon->SetActive(_pathPoint->WaitTime() > 0);
    _idleWaitTimeText->SetText(fmt::format("{}", _pathPoint->WaitTime()));
    _idleAnimationIcon->SetActive(static_cast<bool>(_pathPoint->Animation()));
}

}  // namespace velmora
