#pragma once

#include <vector>

#include "editor/tools/paths/PathPointButton.h"

namespace velmora {

/// The panel of a point. It shows the buttons that suit the point, and keeps those for waiting and for an animation
/// from being active together.
class PathPointButtonManager final : public Component {
public:
    static void Describe(Fields<PathPointButtonManager>& fields);

    void Link(const PathPointLinks& links);
    void RefreshButtons() const;

private:
    void OnEnable() override { RefreshButtons(); }

    void ButtonActiveChanged(PathPointButton* button, bool active) const;
    template <class Button>
    void DeactivateFirst() const;

    std::vector<Ref<PathPointButton>> _pathPointButtons;
    bool _isLinked = false;
};

}  // namespace velmora
