/*
 * Reads the painter's brush size into a slider once, and afterwards passes each change of the
 * slider on to the painter. While the pointer is over the slider, the painter is inactive and the
 * cursor shows as interactable.
 */
#include "editor/panels/painter/BackgroundBrushSizeSlider.h"

#include <cmath>

#include "engine/gui/controls/Slider.h"
#include "input/pointer/CursorManager.h"
#include "map/background/BackgroundPainter.h"

namespace velmora {

void BackgroundBrushSizeSlider::OnCreate() {
    Slider& slider = *RequireComponent<Slider>();
    // Done quietly and before subscribing, so that taking over the painter's size does not send it
    // back as a change.
    slider.SetValueQuietly(static_cast<float>(BackgroundPainter::Instance()->CurrentBrushSize()));
    slider.OnValueChanged.Subscribe(this, &BackgroundBrushSizeSlider::SetBrushSize);
}

void BackgroundBrushSizeSlider::SetBrushSize(float value) const {
    // Halves go to the even neighbour.
    BackgroundPainter::Instance()->SetBrushSize(static_cast<int>(std::lrint(value)));
}

void BackgroundBrushSizeSlider::OnPointerEnter(const PointerEvent&) {
    BackgroundPainter::Instance()->Deactivate();
    CursorManager::Instance()->SetCursorInteractable(true, true);
}

// Wakes the painter whether or not it was active before the pointer came in. The palette's
// OnDisable relies on knowing this and puts it to rest once more.
void BackgroundBrushSizeSlider::OnPointerExit(const PointerEvent&) {
    BackgroundPainter::Instance()->Activate();
    CursorManager::Instance()->SetCursorInteractable(false, true);
}

}  // namespace velmora
