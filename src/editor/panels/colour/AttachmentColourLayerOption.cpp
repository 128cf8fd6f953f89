/*
 * Shows a layer's colour as a tint and keeps the raw colour and its palette entry in step with it.
 */
#include "editor/panels/colour/AttachmentColourLayerOption.h"

#include "engine/gui/controls/Control.h"
#include "engine/gui/graphics/Image.h"

namespace velmora {

void AttachmentColourLayerOption::Describe(Fields<AttachmentColourLayerOption>& fields) {
    fields.Add("_image", &AttachmentColourLayerOption::_image);
}

void AttachmentColourLayerOption::LinkColour(const AssetRef<PredefinedColour>& colour) {
    LinkColour(colour->Value());
    // Assigned after the call, since the other overload looks an entry up by value and would
    // otherwise replace the one given.
    CurrentlySelectedColour = colour;
}

void AttachmentColourLayerOption::LinkColour(const Colour& colour) {
    CurrentlySelectedColour = PredefinedColourDatabase::Instance()->GetPredefinedColourForColour(colour);
    _rawColour = colour;
    _image->SetTint(colour);
}

void AttachmentColourLayerOption::ShowAsOpen(bool isOpen) const {
    RequireComponent<Control>()->SetShowsAsOn(isOpen);
}

}  // namespace velmora
