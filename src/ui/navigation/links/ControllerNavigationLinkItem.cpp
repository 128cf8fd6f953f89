/*
 * Sets the navigation links of a list entry's controls. An entry offers one control as the target
 * for its neighbours, and holds a list of controls that lead outwards, each with the directions it
 * may be linked in. Callers pass a target and a single direction, or a set of entries from which
 * the nearest is picked.
 */
#include "ui/navigation/links/ControllerNavigationLinkItem.h"

#include "core/util/Log.h"

namespace velmora {
namespace {

ENavigation MoveOf(ELinkDirection direction) {
    switch (direction) {
        case ELinkDirection::Up: return ENavigation::Up;
        case ELinkDirection::Down: return ENavigation::Down;
        case ELinkDirection::Left: return ENavigation::Left;
        // Right leaves the switch, and so does a value that combines several flags; both give
        // Right.
        case ELinkDirection::Right: break;
    }
    return ENavigation::Right;
}

}  // namespace

void DirectionsByUiElement::Describe(Fields<DirectionsByUiElement>& fields) {
    fields.Add("Selectable", &DirectionsByUiElement::Selectable)
        .Add("DirectionFlags", &DirectionsByUiElement::DirectionFlags);
}

void ControllerNavigationLinkItem::Describe(Fields<ControllerNavigationLinkItem>& fields) {
    fields.Add("_selfTarget", &ControllerNavigationLinkItem::_selfTarget)
        .Add("_elementsToLink", &ControllerNavigationLinkItem::_elementsToLink);
}

void ControllerNavigationLinkItem::OnCreate() {
    // An entry with no list of its own gets its target control, with the default flags of 15,
    // which is 1 + 2 + 4 + 8 and so allows all four directions.
    if (_elementsToLink.empty() && SelfTarget()) _elementsToLink.push_back({.Selectable = SelfTarget()});
}

Control* ControllerNavigationLinkItem::SelfTarget() const {
    return _selfTarget ? _selfTarget.Get() : GetComponentBelow<Control>();
}

void ControllerNavigationLinkItem::LinkElementsToDirectionTarget(Control* target, ELinkDirection direction) {
    if (_elementsToLink.empty()) {
        return Log::PostLog(ESeverity::Warning,
                            "trying to link elements to an object in a direction, but no such elements are set to be "
                            "linked in that direction");
    }
    for (const auto& [control, directions] : _elementsToLink) {
        // Flags of 3 allow up and down: 3 & 2 is not zero, so Down is linked, while 3 & 4 is zero,
        // so Left is skipped.
        const bool leadsThatWay = (static_cast<int>(directions) & static_cast<int>(direction)) != 0;
        if (control && leadsThatWay) control->SetLink(MoveOf(direction), target);
    }
}

void ControllerNavigationLinkItem::LinkItemToClosest(std::span<const Ref<ControllerNavigationLinkItem>> targets,
                                                     ELinkDirection direction) {
    const auto distanceTo = [this](const ControllerNavigationLinkItem* other) {
        return glm::distance(Vec2(Position()), Vec2(other->Position()));
    };
    const ControllerNavigationLinkItem* closest = nullptr;
    for (const ControllerNavigationLinkItem* target : targets) {
        // Null entries are skipped, and this entry itself is not, so it must not be among the
        // targets.
        if (target && (!closest || distanceTo(target) < distanceTo(closest))) closest = target;
    }
    if (closest) LinkElementsToDirectionTarget(closest->SelfTarget(), direction);
}

}  // namespace velmora
