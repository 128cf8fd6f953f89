#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class ScrollBar;
}  // namespace engine

/// Keeps the handle of a scroll view's bar from getting too small.
class UIScrollHandle final : public Component {
public:
    static void Describe(Fields<UIScrollHandle>& fields);

    void SetHandleSize();

private:
    void OnStart() override;

    Ref<ScrollBar> _scrollbar;
    float _minimumSize = 0.2f;
};

}  // namespace velmora
