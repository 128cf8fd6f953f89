/*
 * Gives catalogue tiles their hover name and their layered icon. The name goes into the
 * catalogue's name box when the pointer enters and is cleared when it leaves. An icon is built in
 * two passes: the first measures the box around all layers, the second creates one image per layer
 * at a common scale, so the layers keep their places relative to each other.
 */
#include "editor/panels/catalogue/CatalogueTile.h"

#include "core/util/Log.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/layout/Rect.h"
#include "engine/scene/Scene.h"
#include "ui/text/TextHelpers.h"

namespace velmora {
namespace {

// A layer without an offset of its own sits in the middle.
Vec2 OffsetOf(const EntityData& data, std::size_t layer) {
    return layer < data.SpriteOffsets.size() ? data.SpriteOffsets[layer] : Vec2();
}

}  // namespace

void CatalogueTile::OnPointerEnter(const PointerEvent&) {
    if (AssetPicker) AssetPicker->NameDisplay()->SetTextNonLocalized(DisplayName());
}

void CatalogueTile::OnPointerExit(const PointerEvent&) {
    if (AssetPicker) AssetPicker->NameDisplay()->ClearText();
}

bool CatalogueTile::BuildIcon(const EntityData& data, SceneObject& parent, float square) {
    if (data.Sprites.empty()) {
        Log::PostLog(
            ESeverity::Warning,
            "This asset picker entry does not have any UISprite linked in the entity data, object will be disabled");
        return false;
    }
    // Each layer's middle lies at its offset, in reference pixels; the picture spans them all and its tile's middle.
    const float unit = Canvas::PIXELS_PER_UNIT;
    // Starts as a point at the tile's middle, which therefore always counts: a layer 60 wide at
    // offset 80 reaches from 50 to 110, but the width is 110 and the scale 80 / 110, about 0.73.
    Box extent{Vec2(0), Vec2(0)};
    for (std::size_t layer = 0; layer < data.Sprites.size(); ++layer)
        extent =
            extent.Including(Box::Around(OffsetOf(data, layer) * unit, data.Sprites[layer]->Frame().Size() * unit));
    const Vec2 fit = square / extent.Size();
    const float scale = std::min({1.0f, fit.x, fit.y});

    // The first layer is the one in front.
    for (std::size_t layer = data.Sprites.size(); layer-- > 0;) {
        const AssetRef<Sprite>& sprite = data.Sprites[layer];
        SceneObject* object = Scene::CreateObject(sprite->AssetName(), &parent);
        Rect& rect = Rect::Of(*object);
        rect.SetAnchor(EAnchor::Centre);
        rect.SetSizeOffset(sprite->Frame().Size() * unit * scale);
        rect.SetAnchoredPosition(OffsetOf(data, layer) * unit * scale);

        auto* image = object->AddComponent<Image>();
        image->SetSprite(sprite);
        // The pointer has to reach the tile beneath, not the icon's layers.
        image->SetTakesPointer(false);
        if (layer < data.SpriteColours.size()) image->SetTint(data.SpriteColours[layer]);
    }
    return true;
}

}  // namespace velmora
