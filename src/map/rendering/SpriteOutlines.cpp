/*
 * Reads the outlines of a renderer's current sprite and counts none when it has no sprite.
 */
#include "map/rendering/SpriteOutlines.h"

namespace velmora::SpriteOutlines {

int Count(const SpriteRenderer& renderer) {
    const AssetRef<Sprite>& sprite = renderer.CurrentSprite();
    return sprite ? static_cast<int>(sprite->Outlines().size()) : 0;
}

void Append(std::vector<Vec2>& points, const SpriteRenderer& renderer, int shapeIndex) {
    // This also covers a missing sprite: the count is then 0, so every index is refused before the
    // sprite is followed below.
    if (shapeIndex < 0 || shapeIndex >= Count(renderer)) return;
    const Vec2 move = Vec2(renderer.Object().LocalPosition()) * Vec2(renderer.IsFlipped() ? -1 : 1, 1);
    const auto& outline = renderer.CurrentSprite()->Outlines()[shapeIndex];
    points.reserve(points.size() + outline.size());
    for (const Vec2& point : outline) points.push_back(point + move);
}

}  // namespace velmora::SpriteOutlines
