#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

/// A sprite renderer's click outlines, in the form in which a touchpoint hands them out.
namespace velmora::SpriteOutlines {

int Count(const SpriteRenderer& renderer);
/// Appends one, moved by the renderer's local position, whose x is negated while it is flipped.
void Append(std::vector<Vec2>& points, const SpriteRenderer& renderer, int shapeIndex);

}  // namespace velmora::SpriteOutlines
