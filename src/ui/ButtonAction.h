#pragma once

#include "ui/UIButton.h"

namespace velmora {

/// What a press of the `UIButton` on the same object does. The button finds it, so it has nothing to subscribe to.
class ButtonAction : public Component {
public:
    virtual void OnPressed() = 0;

protected:
    UIButton& OwnButton() const { return *RequireComponent<UIButton>(); }
};

}  // namespace velmora
