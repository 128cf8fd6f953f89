#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace velmora::inline engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>().Add("sprite", &SpriteRenderer::_sprite).Add("flipped", &SpriteRenderer::_flipped);
}

Box SpriteRenderer::Bounds() const {
    return SpriteToWorld().Enclose(_sprite ? _sprite->Frame() : Box{});
}

void SpriteRenderer::Draw(DrawList& list) {
    if (_sprite) list.AddSprite(*_sprite, SpriteToWorld(), Tint());
}

Affine SpriteRenderer::SpriteToWorld() const {
    Affine placement = Object().LocalToWorld();
    if (_flipped) placement.x = -placement.x;
    return placement;
}

}  // namespace velmora::inline engine
