#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace velmora::inline engine {

/// Draws one sprite, or none, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const AssetRef<Sprite>& CurrentSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Mirrors the sprite about its pivot, and leaves children and colliders alone.
    bool IsFlipped() const { return _flipped; }
    void SetFlipped(bool flipped) { _flipped = flipped; }

    Box Bounds() const override;
    void Draw(DrawList& list) override;

private:
    Affine FlippedToWorld() const;

    AssetRef<Sprite> _sprite;
    bool _flipped = false;
};

}  // namespace velmora::inline engine
