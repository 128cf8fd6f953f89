#pragma once

#include "engine/gui/controls/Button.h"

namespace velmora {

/// Turns a push to the left or the right into a click on that arrow of the level select.
class LevelSelectControllerNavigation final : public Component {
public:
    static void Describe(Fields<LevelSelectControllerNavigation>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnNavigation(Vec2 input);
    /// Whether a pop-up or another window has the gamepad.
    bool IsCovered() const;

    Ref<Button> _navigateLeftButton;
    Ref<Button> _navigateRightButton;
    float _selectTreshold = 0.1f;
    /// A stick reports every step of its way, and one push must turn one card.
    int _pushedSide = 0;
};

}  // namespace velmora
