#include "engine/gui/controls/NavigationArea.h"

#include <limits>

#include "engine/gui/controls/ScrollBar.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/platform/Display.h"

namespace velmora::inline engine {
namespace {

constexpr float UNREACHABLE = std::numeric_limits<float>::infinity();
/// How much worse it is to stray sideways than to go further.
constexpr float SIDEWAYS_COST = 3;
/// Decides between controls that are equally far by their edges.
constexpr float OFF_CENTRE_COST = 0.05f;

bool IsVertical(ENavigation direction) {
    return direction == ENavigation::Up || direction == ENavigation::Down;
}

Box BoundsOf(const Control& control) {
    return Rect::Of(control.Object()).ScreenBounds();
}

/// The box as it lies once the screen is turned so that the direction points along x.
Box Facing(const Box& box, ENavigation direction) {
    const float sign = direction == ENavigation::Up || direction == ENavigation::Right ? 1 : -1;
    const auto turn = [&](Vec2 point) { return sign * (IsVertical(direction) ? Vec2(point.y, point.x) : point); };
    return Box::Between(turn(box.min), turn(box.max));
}

float CostOfMove(const Box& from, const Box& to, bool isVertical) {
    if (to.Centre().x <= from.max.x || to.min.x <= from.min.x) return UNREACHABLE;
    const float ahead = std::max(to.min.x - from.max.x, 0.0f);
    const float aside = std::max({to.min.y - from.max.y, from.min.y - to.max.y, 0.0f});
    // Up and down reach every other row, so left and right need not leap between rows.
    if (!isVertical && aside > ahead) return UNREACHABLE;
    return ahead + SIDEWAYS_COST * aside + OFF_CENTRE_COST * glm::distance(from.Centre(), to.Centre());
}

}  // namespace

void NavigationArea::MoveSelection(const Control& from, ENavigation direction) const {
    Control* const next = FindNeighbour(from, direction);
    if (!next) return;
    if (auto* const list = next->GetComponentAbove<ScrollView>()) list->ScrollIntoView(Rect::Of(next->Object()));
    next->Select();
}

Control* NavigationArea::FindNeighbour(const Control& from, ENavigation direction) const {
    const Box bounds = BoundsOf(from);
    if (direction == ENavigation::Down) {
        const Box topEdge{{bounds.min.x, bounds.max.y}, bounds.max};
        if (Control* const inside = FindNearest(from.Object(), from, topEdge, direction)) return inside;
    }
    Control* const card = from.Object().Parent()->GetComponentAbove<Control>();
    if (direction == ENavigation::Up && card && card->IsUsable() && card->GetComponentAbove<NavigationArea>() == this) {
        Control* const above = FindNearest(card->Object(), from, bounds, direction);
        return above ? above : card;
    }
    return FindNearest(Object(), from, bounds, direction);
}

Control* NavigationArea::FindNearest(const SceneObject& among, const Control& from, const Box& start,
                                     ENavigation direction) const {
    const bool isVertical = IsVertical(direction);
    const auto* const ownList = from.GetComponentAbove<ScrollView>();

    // What has scrolled out of a list lies further off than the buttons under that list, yet comes before them.
    Control* nearest = nullptr;
    std::pair best{true, UNREACHABLE};
    for (Control* candidate : among.GetComponentsBelow<Control>()) {
        if (!CanReach(from, *candidate)) continue;
        const float cost = CostOfMove(Facing(start, direction), Facing(BoundsOf(*candidate), direction), isVertical);
        const bool isAlongList = ownList && candidate->GetComponentAbove<ScrollView>() == ownList &&
                                 ownList->Scrolls(isVertical ? EAxis::Vertical : EAxis::Horizontal);
        if (const std::pair rank{!isAlongList, cost}; cost != UNREACHABLE && rank < best) {
            best = rank;
            nearest = candidate;
        }
    }
    return nearest;
}

bool NavigationArea::CanReach(const Control& from, const Control& candidate) const {
    if (!candidate.IsUsable() || candidate.GetComponent<ScrollBar>()) return false;
    if (candidate.GetComponentAbove<NavigationArea>() != this) return false;

    const Box bounds = BoundsOf(candidate);
    const auto* const list = candidate.GetComponentAbove<ScrollView>();
    // A backdrop that takes clicks is no place for the selection.
    if (bounds.IsEmpty() || bounds.Contains(BoundsOf(from))) return false;
    if (list && list == from.GetComponentAbove<ScrollView>()) return true;
    return (list ? list->Viewport().ScreenBounds() : Box{{}, Display::Size()}).Contains(bounds.Centre());
}

}  // namespace velmora::inline engine
