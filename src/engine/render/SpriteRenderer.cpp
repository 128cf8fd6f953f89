/*
 * Places a sprite by its object's transform, mirrored if it is flipped, and hands it to the draw
 * list. `Bounds` and `Draw` must choose the same placement, or a flipped sprite could be left out
 * while it is in view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace velmora::inline engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>().Add("sprite", &SpriteRenderer::_sprite).Add("flipped", &SpriteRenderer::_flipped);
}

Box SpriteRenderer::Bounds() const {
    const Box frame = _sprite ? _sprite->Frame() : Box{};
    return _flipped ? FlippedToWorld().Enclose(frame) : Object().LocalToWorld().Enclose(frame);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    if (_flipped) {
        list.AddSprite(*_sprite, FlippedToWorld(), Tint());
    } else {
        list.AddSprite(*_sprite, Object().LocalToWorld(), Tint());
    }
}

Affine SpriteRenderer::FlippedToWorld() const {
    Affine placement = Object().LocalToWorld();
    // Turning only the x axis round sends a point one unit right of the pivot to one unit left of
    // it; the pivot itself stays where it is.
    placement.x = -placement.x;
    return placement;
}

}  // namespace velmora::inline engine
