/*
 * Lets a colour be tried on a live object without committing it. Hovering a swatch starts a
 * wind-up, hold and wind-down cycle that mixes the object's real colour with the hovered one, and
 * leaving the swatch, saving the map or being disabled puts the real colour back. The starting and
 * target colours are the shared state: a clear target means that nothing is being tried. Recolour
 * events from the object update the starting colour, the picker's selection and the small preview
 * picture, except while the class itself is recolouring the object.
 */
#include "editor/panels/colour/ColourPreviewSprite.h"

#include "editor/panels/colour/ColourOptionContent.h"
#include "engine/gui/graphics/Image.h"
#include "map/files/MapSerializer.h"
#include "ui/previews/UILayeredSpriteUtility.h"

namespace velmora {

void ColourPreviewSprite::Describe(Fields<ColourPreviewSprite>& fields) {
    fields.Inherit<WindUpAndDown>()
        .Add("_previewParent", &ColourPreviewSprite::_previewParent)
        .Add("_lineartColour", &ColourPreviewSprite::_lineartColour)
        .Add("_otherColourablesColour", &ColourPreviewSprite::_otherColourablesColour)
        .Add("_horizontalSpawnOffset", &ColourPreviewSprite::_horizontalSpawnOffset);
}

void ColourPreviewSprite::MountRecolourable(IIndividuallyRecolourable* recolourable, EColourGroupType colourGroup) {
    _recolourable = recolourable;
    _colourGroup = colourGroup;
    _startingColour = recolourable->GetColourFor(colourGroup);
    recolourable->AssignToRecolourEvent(this, &ColourPreviewSprite::ResetStartingColour);
    _colourOptionContent = RequireComponent<ColourOptionContent>();
    _colourOptionContent->OnColourHovered.Subscribe(this, &ColourPreviewSprite::OnColourHovered);
    _colourOptionContent->OnColourUnhovered.Subscribe(this, &ColourPreviewSprite::OnColourUnhovered);
    // A colour that is only being tried must not reach the file.
    MapSerializer::Instance()->OnMapSaveStarted.Subscribe(this, &ColourPreviewSprite::StopPreviewing);
}

// If the layers cannot be built, nothing is stored and any earlier mount stays as it was. Unlike
// the other mount, this one subscribes to no events.
void ColourPreviewSprite::MountAsPreviewImages(IIndividuallyRecolourable* recolourable, EColourGroupType colourGroup) {
    if (UILayeredSpriteUtility::CreateLayeredUISprite(recolourable, _previewParent) != EResultCode::Success) return;
    _recolourable = recolourable;
    _colourGroup = colourGroup;
    for (SceneObject* layer : _previewParent->Children()) {
        layer->SetLocalPosition(Vec2(layer->LocalPosition()) + Vec2(_horizontalSpawnOffset, 0));
    }
    TintPreviewImages();
}

void ColourPreviewSprite::StartPreviewingColour(Colour target) {
    if (target == _targetColour || !_recolourable) return;
    // The real colour is read just when a pulse begins. When the pointer moves to another swatch
    // mid-pulse the object already wears a mixed colour, which must not be taken for the real one.
    if (!IsEnabled()) {
        _startingColour = _recolourable->GetColourFor(_colourGroup);
        StartWindup();
    }
    _targetColour = target;
}

void ColourPreviewSprite::StopPreviewing() {
    if (IsEnabled()) Interrupt();
}

void ColourPreviewSprite::OnColourUnhovered(const AssetRef<PredefinedColour>& colour) {
    // The pointer may reach the next swatch before the old one reports that it was left. The
    // target is then already the new colour, and its pulse goes on.
    if (colour->IsColour(_targetColour)) StopPreviewing();
}

void ColourPreviewSprite::ResetStartingColour(EColourGroupType group, Colour colour) {
    // Without the flag, each step of the pulse would come back as a real change, overwrite the
    // starting colour and move the picker's selection.
    if (_isShowing || group != _colourGroup) return;
    _startingColour = colour;
    _colourOptionContent->SetSelectedColour(colour, true);
    TintPreviewImages();
}

void ColourPreviewSprite::OnDisable() {
    // The target is cleared as well as read, since a leftover one would make the next hover over
    // the same swatch look like no change. If it was already clear, the object is left alone.
    if (std::exchange(_targetColour, Colour::CLEAR) != Colour::CLEAR) Show(_startingColour);
}

void ColourPreviewSprite::ShowPulse() {
    // At 0 the object has its starting colour and at 1 the target, so a value of 0.5 shows an even
    // mix.
    Show(Lerp(_startingColour, _targetColour, ValueNow({.StartingValue = 0, .HoldValue = 1, .EndValue = 0})));
}

void ColourPreviewSprite::Show(Colour colour) {
    if (!_recolourable || _recolourable->GetColourFor(_colourGroup) == colour) return;
    _isShowing = true;
    _recolourable->SetColourFor(_colourGroup, colour);
    _isShowing = false;
}

void ColourPreviewSprite::TintPreviewImages() const {
    // Images are taken from the back while layers run from the front: with three of each, the
    // first layer tints the third image. Layers beyond the last image are ignored.
    std::vector<Image*> images = _previewParent->GetComponentsBelow<Image>();
    for (const LayeredSubSpriteData& layer : _recolourable->GetAsSpriteData()) {
        if (images.empty()) return;
        // White layers of other groups count as line art and get their own tint. The mounted group
        // keeps its colour even if that is white.
        const Colour other = layer.Color == Colour::WHITE ? _lineartColour : _otherColourablesColour;
        images.back()->SetTint(layer.ColourGroup == _colourGroup ? layer.Color : other);
        images.pop_back();
    }
}

}  // namespace velmora
