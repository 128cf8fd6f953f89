#pragma once

#include "editor/tools/toolbar/ToolbarButton.h"

namespace velmora {

/// Reflects the selection as a whole across its own centre line.
class MirrorButton final : public SelectionButton {
public:
    static void MirrorSelection();

    void OnPressed() override { MirrorSelection(); }
};

/// Turns the selected characters between their front view and their back view.
class FlipButton final : public SelectionButton {
public:
    void OnPressed() override;

private:
    bool IsAvailableWithout(Selectable* leaving) const override;
};

}  // namespace velmora
