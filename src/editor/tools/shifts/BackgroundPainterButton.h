#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

/// Opens the ground painter, or closes it if it is open.
class BackgroundPainterButton final : public ButtonAction {
public:
    void OnPressed() override { OpenBackgroundPainterWindow(); }
    void OpenBackgroundPainterWindow() const;
};

}  // namespace velmora
