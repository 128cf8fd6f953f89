/*
 * Holds the parts of the touchpoint that do more than forward one call.
 */
#include "map/rendering/SpriteRendererTouchpoint.h"

#include "engine/render/SortingLayers.h"
#include "map/rendering/SpriteOutlines.h"

namespace velmora {

int SpriteRendererTouchpoint::GetPhysicsShapeCount(int) const {
    return SpriteOutlines::Count(*_spriteRenderer);
}

void SpriteRendererTouchpoint::GetPhysicsShape(std::vector<Vec2>& points, int shapeIndex, int) const {
    SpriteOutlines::Append(points, *_spriteRenderer, shapeIndex);
}

void SpriteRendererTouchpoint::SendToRenderLayer(std::string_view layerName) {
    SetSortingLayerID(SortingLayers::IdOf(layerName));
    // SetSortingLayerID alone raises nothing. The ID passed on is read back from the renderer.
    OnSortingLayerChanged.Raise(GetSortingLayerID());
}

void SpriteRendererTouchpoint::Flip() {
    _spriteRenderer->SetFlipped(!GetIsFlipped());
    // Raised after the change, so listeners already see the new orientation.
    _onMirrored.Raise(this);
}

}  // namespace velmora
