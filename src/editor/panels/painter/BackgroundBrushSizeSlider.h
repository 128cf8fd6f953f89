#pragma once

#include "engine/gui/events/Targets.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Sets the size of the ground painter's brush. Painting rests while the pointer is on it.
class BackgroundBrushSizeSlider final : public Component, public IHoverTarget {
public:
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnCreate() override;
    void SetBrushSize(float value) const;
};

}  // namespace velmora
