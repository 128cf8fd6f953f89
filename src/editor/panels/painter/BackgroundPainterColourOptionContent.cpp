/*
 * Keeps a colour palette and the background painter in step. At creation it takes the painter's
 * colours, selected colour and visited tilemap, and then follows the painter's events. The other
 * way round, a pick sets the painter's colour and activates it. A negative tilemap index means the
 * background, which can take a colour but cannot be erased.
 */
#include "editor/panels/painter/BackgroundPainterColourOptionContent.h"

#include "map/background/BackgroundPainter.h"

namespace velmora {

using Self = BackgroundPainterColourOptionContent;

void BackgroundPainterColourOptionContent::Describe(Fields<Self>& fields) {
    fields.Inherit<ColourOptionContent>().Add("_clearOption", &Self::_clearOption);
}

void BackgroundPainterColourOptionContent::OnCreate() {
    BackgroundPainter& painter = *BackgroundPainter::Instance();
    _allowedColours = painter.GetPredefinedColours();
    SetSelectedColour(painter.GetCurrentSelectedColour());
    // A pre-selection is a pick, so on the background it has to be the colour that is already there.
    OnVisitedTilemapChanged(painter.CurrentlyVisitedTilemap());
    painter.OnVisitedTilemapChanged.Subscribe(this, &Self::OnVisitedTilemapChanged);
    painter.OnCloseBackgroundPainter.Subscribe(this, &Self::DeselectEraser);
}

void BackgroundPainterColourOptionContent::OnStart() {
    ColourOptionContent::OnStart();
    _selectButtonIdentifier.Add(*_clearOption);
    _clearOption->ColourChange.Subscribe(this, &Self::OnSelectedColourChange);
    _clearOption->ReselectColour.Subscribe(this, &Self::OnSelectedColourChange);
    // A repeated pick goes to the same handler as a new one, so clicking the swatch that is
    // already chosen also wakes a painter that was put to rest.
    for (const Ref<ColourOption>& swatch : _options)
        swatch->ReselectColour.Subscribe(this, &Self::OnSelectedColourChange);
}

void BackgroundPainterColourOptionContent::OnDisable() {
    // While the panel animates away, the pointer may still leave the slider and so wake the brush.
    if (const Ref<BackgroundPainter> painter = BackgroundPainter::Instance()) painter->Deactivate();
}

// The colour is set before the painter wakes, so it does not start with the previous one. The next
// option must not be null, while the previous one is not looked at.
void BackgroundPainterColourOptionContent::OnSelectedColourChange(ColourOption*, ColourOption* next) {
    BackgroundPainter& painter = *BackgroundPainter::Instance();
    painter.SetCurrentlySelectedColour(next->Colour);
    painter.Activate();
}

void BackgroundPainterColourOptionContent::OnVisitedTilemapChanged(int index) {
    // Index 0 is already a layer, so the eraser works there, and -1 locks it.
    _clearOption->RequireComponent<UIButton>()->SetInteractable(index >= 0);
    if (index < 0) SetSelectedColour(BackgroundPainter::Instance()->GetCurrentBackgroundColour());
}

void BackgroundPainterColourOptionContent::DeselectEraser() const {
    _clearOption->RequireComponent<SelectButton>()->Deselect();
}

}  // namespace velmora
