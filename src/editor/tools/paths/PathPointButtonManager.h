#pragma once

#include <vector>

#include "editor/tools/paths/PathPointButton.h"

namespace velmora {

inline namespace engine {
class Rect;
}

/// The panel of a point. It shows the buttons that suit the point, and keeps those for waiting and for an animation
/// from being active together.
class PathPointButtonManager final : public Component {
public:
    static void Describe(Fields<PathPointButtonManager>& fields);

    void Link(const PathPointLinks& links);
    void RefreshButtons() const;
    /// Lifts the buttons above the point for as long as the tutorial's window is where they usually are.
    void KeepClearOfTutorial() const;

private:
    void OnEnable() override { RefreshButtons(); }

    void ButtonActiveChanged(PathPointButton* button, bool active) const;
    template <class Button>
    void DeactivateFirst() const;

    std::vector<Ref<PathPointButton>> _pathPointButtons;
    Ref<Rect> _bar;
    Vec2 _usualBarPosition{0};
    bool _isLinked = false;
};

}  // namespace velmora
