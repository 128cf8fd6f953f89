#pragma once

#include <span>
#include <vector>

#include "engine/gui/controls/Control.h"

namespace velmora {

enum class ELinkDirection { Up = 1, Down = 2, Left = 4, Right = 8 };

/// A control, and the directions in which it may be given a target.
struct DirectionsByUiElement {
    static void Describe(Fields<DirectionsByUiElement>& fields);

    Ref<Control> Selectable;
    ELinkDirection DirectionFlags = ELinkDirection{15};
};

/// Marks an entry of a list for the gamepad. Unless content says otherwise, neighbours lead to the entry's first
/// control, and that leads on in every direction.
class ControllerNavigationLinkItem final : public Component {
public:
    using EnableChangeEvent = Event<bool>;
    using List = std::vector<Ref<ControllerNavigationLinkItem>>;

    static void Describe(Fields<ControllerNavigationLinkItem>& fields);

    Control* SelfTarget() const;
    void LinkElementsToDirectionTarget(Control* target, ELinkDirection direction);
    /// Links to the nearest of them, and among equally near ones to the first.
    void LinkItemToClosest(std::span<const Ref<ControllerNavigationLinkItem>> targets, ELinkDirection direction);

    EnableChangeEvent OnEnabledChanged;

private:
    void OnCreate() override;
    void OnEnable() override { OnEnabledChanged.Raise(true); }
    void OnDisable() override { OnEnabledChanged.Raise(false); }

    Ref<Control> _selfTarget;
    std::vector<DirectionsByUiElement> _elementsToLink;
};

}  // namespace velmora
