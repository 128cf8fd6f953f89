#pragma once

#include "map/rendering/PredefinedColours.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Image;
}

/// Shows the colour of one layer of a part or a building, and asks for a picker when it is pressed.
class AttachmentColourLayerOption final : public ButtonAction {
public:
    /// The layer's id, and the row.
    using ColourPickerRequestEvent = Event<int, AttachmentColourLayerOption*>;

    static void Describe(Fields<AttachmentColourLayerOption>& fields);

    void LinkColour(const AssetRef<PredefinedColour>& colour);
    void LinkColour(const Colour& colour);
    const Colour& CurrentlySelectedRawColour() const { return _rawColour; }
    /// The number of an `EColourGroupType`.
    void SetLayer(int id) { _layerId = id; }
    /// Marks it as the one that the picker is open for.
    void ShowAsOpen(bool isOpen) const;

    void OpenColourPicker() { OnColourPickerRequest.Raise(_layerId, this); }
    void OnPressed() override { OpenColourPicker(); }

    ColourPickerRequestEvent OnColourPickerRequest;
    /// None while its colour is not in the palette.
    AssetRef<PredefinedColour> CurrentlySelectedColour;

private:
    Ref<Image> _image;
    Colour _rawColour;
    int _layerId = -1;
};

}  // namespace velmora
