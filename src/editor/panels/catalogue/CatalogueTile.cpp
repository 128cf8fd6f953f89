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

Vec2 OffsetOf(const EntityData& data, std::size_t layer) {
    return layer < data.SpriteOffsets.size() ? data.SpriteOffsets[layer] : Vec2();
}

Box DrawnExtent(const EntityData& data) {
    std::optional<Box> extent;
    for (std::size_t layer = 0; layer < data.Sprites.size(); ++layer) {
        const Box& quad = data.Sprites[layer]->Quad();
        const Box drawn = Box::Around(quad.Centre() + OffsetOf(data, layer), quad.Size());
        extent = extent ? extent->Including(drawn) : drawn;
    }
    return extent.value_or(Box());
}

}  // namespace

void CatalogueTile::OnPointerEnter(const PointerEvent&) {
    if (AssetPicker) AssetPicker->NameDisplay()->SetTextNonLocalized(DisplayName());
}

void CatalogueTile::OnPointerExit(const PointerEvent&) {
    if (AssetPicker) AssetPicker->NameDisplay()->ClearText();
}

bool CatalogueTile::BuildIcon(const EntityData& data, SceneObject& parent) {
    if (data.Sprites.empty()) {
        Log::PostLog(
            ESeverity::Warning,
            "This asset picker entry does not have any UISprite linked in the entity data, object will be disabled");
        return false;
    }
    const Box extent = DrawnExtent(data);
    const float scale = std::min(Canvas::PIXELS_PER_UNIT, MAX_SPRITE_SIZE / std::max(extent.Size().x, extent.Size().y));

    // The first layer is the one in front.
    for (std::size_t layer = data.Sprites.size(); layer-- > 0;) {
        const AssetRef<Sprite>& sprite = data.Sprites[layer];
        SceneObject* object = Scene::CreateObject(sprite->AssetName(), &parent);
        Rect& rect = Rect::Of(*object);
        rect.SetAnchor(EAnchor::Centre);
        rect.SetSizeOffset(sprite->Frame().Size() * scale);
        rect.SetAnchoredPosition((sprite->Frame().Centre() + OffsetOf(data, layer) - extent.Centre()) * scale);

        auto* image = object->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetTakesPointer(false);
        if (layer < data.SpriteColours.size()) image->SetTint(data.SpriteColours[layer]);
    }
    return true;
}

}  // namespace velmora
