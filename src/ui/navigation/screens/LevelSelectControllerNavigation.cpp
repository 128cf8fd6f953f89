/*
 * Navigation input is reduced to a side, -1, 0 or 1, and a click follows when that side changes to
 * a new non-zero value. The last side is kept between reports, and the input subscription lasts
 * from enable to disable. While another navigation context is the newest one, pushes are recorded
 * but click nothing.
 */
#include "ui/navigation/screens/LevelSelectControllerNavigation.h"

#include "core/util/Log.h"
#include "input/InputManager.h"
#include "ui/navigation/ControllerNavigationBase.h"
#include "ui/navigation/NavigationHelper.h"

namespace velmora {

void LevelSelectControllerNavigation::Describe(Fields<LevelSelectControllerNavigation>& fields) {
    fields.Add("_navigateLeftButton", &LevelSelectControllerNavigation::_navigateLeftButton)
        .Add("_navigateRightButton", &LevelSelectControllerNavigation::_navigateRightButton)
        .Add("_selectTreshold", &LevelSelectControllerNavigation::_selectTreshold);
}

void LevelSelectControllerNavigation::OnEnable() {
    // A side left over from before the disable would swallow the first push to that same side.
    _pushedSide = 0;
    if (const auto input = InputManager::Instance())
        input->OnNavigation.Subscribe(this, &LevelSelectControllerNavigation::OnNavigation);
}

void LevelSelectControllerNavigation::OnDisable() {
    if (const auto input = InputManager::Instance()) input->OnNavigation.Unsubscribe(this);
}

void LevelSelectControllerNavigation::OnNavigation(Vec2 input) {
    const int side = input.x > _selectTreshold ? 1 : input.x < -_selectTreshold ? -1 : 0;
    // The exchange must come first, so that the side is stored even when no click follows. With a
    // threshold of 0.1, the reports 0.05, 0.4, 0.9, 0 and -0.5 give the sides 0, 1, 1, 0 and -1:
    // one click right, one left.
    if (std::exchange(_pushedSide, side) == side || side == 0 || IsCovered()) return;

    if (const auto button = side > 0 ? _navigateRightButton : _navigateLeftButton) return button->Click();
    Log::PostLog(ESeverity::Warning, "no button was assigned to the {0} navigation function",
                 side > 0 ? "right" : "left");
}

bool LevelSelectControllerNavigation::IsCovered() const {
    const auto helper = NavigationHelper::Instance();
    const auto newest = helper ? helper->GetLatestNavigationBase() : nullptr;
    const auto* const own = GetComponentAbove<ControllerNavigationBase>();
    // If the helper, the newest context or a context above this object is missing, nothing counts
    // as covering it and clicks go through.
    return own && newest && newest != own;
}

}  // namespace velmora
