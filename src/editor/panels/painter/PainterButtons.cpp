/*
 * Button actions for the background painter and its colour pickers. A layer button only writes its
 * index to the painter, and its look follows from the painter's event, so the button that loses
 * the selection is redrawn in the same way as the one that gains it.
 */
#include "editor/panels/painter/PainterButtons.h"

#include "core/util/Log.h"
#include "engine/gui/graphics/Image.h"
#include "map/background/BackgroundPainter.h"
#include "ui/tweens/ShowAndHideTweens.h"

namespace velmora {

void LayerSelectionButton::Describe(Fields<LayerSelectionButton>& fields) {
    fields.Add("_layerIndex", &LayerSelectionButton::_layerIndex)
        .Add("_defaultBackground", &LayerSelectionButton::_defaultBackground)
        .Add("_selectedBackground", &LayerSelectionButton::_selectedBackground);
}

void LayerSelectionButton::OnCreate() {
    // ShowState uses both images without a test, so a button that lacks one must go before it
    // subscribes.
    if (!_defaultBackground || !_selectedBackground) {
        Log::PostLog(ESeverity::Warning,
                     "Layer selection button on {0} did not have the proper images assigned, self destructing!",
                     Object().Name());
        return DestroyComponent();
    }
    BackgroundPainter& painter = *BackgroundPainter::Instance();
    // The event only tells of later changes, so the first state is shown by hand.
    ShowState(painter.CurrentlyVisitedTilemap());
    painter.OnVisitedTilemapChanged.Subscribe(this, &LayerSelectionButton::ShowState);
}

void LayerSelectionButton::OnPressed() {
    BackgroundPainter::Instance()->SetCurrentlyVisitedTilemap(_layerIndex);
}

void LayerSelectionButton::ShowState(int visitedLayer) const {
    // One image is on and the other off. A button for layer 1 shows the selected image when layer
    // 1 is visited, and the default one for layer 0 or -1.
    _selectedBackground->Object().SetActive(visitedLayer == _layerIndex);
    _defaultBackground->Object().SetActive(visitedLayer != _layerIndex);
}

void BackgroundPainterConfirmButton::OnPressed() {
    BackgroundPainter& painter = *BackgroundPainter::Instance();
    // With -1 the background is visited, and the painter stays as it is.
    if (painter.CurrentlyVisitedTilemap() >= 0) painter.Activate();
}

void CloseColourPickerButton::Describe(Fields<CloseColourPickerButton>& fields) {
    fields.Add("_colourPickerParent", &CloseColourPickerButton::_colourPickerParent);
}

void CloseColourPickerButton::OnPressed() {
    // A picker is found by its ScaleTween, so one without that component stays open.
    for (ScaleTween* picker : _colourPickerParent->GetComponentsBelow<ScaleTween>()) picker->Destroy();
}

}  // namespace velmora
