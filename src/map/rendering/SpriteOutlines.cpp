#include "map/rendering/SpriteOutlines.h"

namespace velmora::SpriteOutlines {

int Count(const SpriteRenderer& renderer) {
    const AssetRef<Sprite>& sprite = renderer.CurrentSprite();
    return sprite ? static_cast<int>(sprite->Outlines().size()) : 0;
}

void Append(std::vector<Vec2>& points, const SpriteRenderer& renderer, int shapeIndex) {
    if (shapeIndex < 0 || shapeIndex >= Count(renderer)) return;
    const Vec2 move = Vec2(renderer.Object().LocalPosition()) * Vec2(renderer.IsFlipped() ? -1 : 1, 1);
    for (const Vec2& point : renderer.CurrentSprite()->Outlines()[shapeIndex]) points.push_back(point + move);
}

}  // namespace velmora::SpriteOutlines
