#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Rect;
}  // namespace engine

/// Keeps a row of buttons within the width of its parent at every shape of the window: when the row would be wider, the
/// `UniformlyResizeChildren` beside it shrinks the buttons alike, and they take their own size again once there is
/// room.
class FitRowToWidth final : public Component {
public:
    void Fit();

private:
    void OnStart() override;

    std::vector<std::pair<Ref<Rect>, Vec2>> _ownSizes;
};

}  // namespace velmora
