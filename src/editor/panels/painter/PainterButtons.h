#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Image;
}

/// Chooses the layer of the ground that is painted, or with -1 the background colour.
class LayerSelectionButton final : public ButtonAction {
public:
    static void Describe(Fields<LayerSelectionButton>& fields);

    void OnPressed() override;

private:
    void OnCreate() override;
    void ShowState(int visitedLayer) const;

    int _layerIndex = -1;
    Ref<Image> _defaultBackground;
    Ref<Image> _selectedBackground;
};

/// Takes the brush up again after a click on the interface has put it down.
class BackgroundPainterConfirmButton final : public ButtonAction {
public:
    void OnPressed() override;
};

/// Closes every picker in or below an object.
class CloseColourPickerButton final : public ButtonAction {
public:
    static void Describe(Fields<CloseColourPickerButton>& fields);

    void OnPressed() override;

private:
    Ref<SceneObject> _colourPickerParent;
};

}  // namespace velmora
