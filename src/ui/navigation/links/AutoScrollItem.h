#pragma once

#include "engine/gui/controls/ScrollView.h"

namespace velmora {

/// Scrolls its entry into view when the gamepad selects it.
class AutoScrollItem final : public Component, public ISelectionTarget {
public:
    static void Describe(Fields<AutoScrollItem>& fields);

    void OnSelect() override;

private:
    void OnStart() override;

    /// How much further to scroll, as a fraction of the entry's height.
    float _marginPercent = 0.1f;
    Ref<ScrollView> _scrollRect;
};

}  // namespace velmora
