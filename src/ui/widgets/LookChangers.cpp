/*
 * Changes an image's sprite or a graphic's alpha on request. The target is looked up on the first
 * call if it is not known yet, so neither change relies on a start method having run.
 */
#include "ui/widgets/LookChangers.h"

#include "engine/gui/graphics/Image.h"
#include "engine/render/Sprite.h"

namespace velmora {

void SwapImage::Describe(Fields<SwapImage>& fields) {
    fields.Add("_otherIcon", &SwapImage::_otherIcon).Operation("SwapIcon", &SwapImage::SwapIcon);
}

void SwapImage::SwapIcon(bool isSwapped) {
    if (!_image) {
        // The original icon is whatever the image shows at the first call, even if that call asks
        // for the original.
        _image = RequireComponent<Image>();
        _originalIcon = _image->CurrentSprite();
    }
    _image->SetSprite(isSwapped ? _otherIcon : _originalIcon);
}

void AlphaChanger::Describe(Fields<AlphaChanger>& fields) {
    fields.Add("_alphaOnDisable", &AlphaChanger::_alphaOnDisable)
        .Add("_alphaOnEnable", &AlphaChanger::_alphaOnEnable)
        .Operation("ChangeAlpha", &AlphaChanger::ChangeAlpha);
}

void AlphaChanger::ChangeAlpha(bool enabled) {
    if (!_graphic) _graphic = RequireComponent<Graphic>();
    _graphic->SetAlpha(enabled ? _alphaOnEnable : _alphaOnDisable);
}

void TextAlphaChanger::Describe(Fields<TextAlphaChanger>& fields) {
    // The field belongs to the base, which leaves it out of its own description so that each
    // subclass can list it under its own name.
    fields.Inherit<AlphaChanger>().Add("_text", &TextAlphaChanger::_graphic);
}

void ImageAlphaChanger::Describe(Fields<ImageAlphaChanger>& fields) {
    fields.Inherit<AlphaChanger>().Add("_image", &ImageAlphaChanger::_graphic);
}

}  // namespace velmora
