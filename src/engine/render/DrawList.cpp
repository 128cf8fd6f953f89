/*
 * Turns sprites, quads and triangles into vertices and indices in pixels with y down, grouped into
 * batches and passes. A pass or a segment has to begin before anything is drawn, since it settles
 * the target's size, on which the flip, the clip and the cutting at the edges rely. What is added
 * runs through its placement and the flipped view, is tinted, cut to the target and written to the
 * last batch; `BatchFor` opens another when texture, blend, clip or pass has changed. Segments
 * recorded apart are joined in two steps: batches and room first, contents afterwards.
 */
#include "engine/render/DrawList.h"

#include <array>
#include <tuple>

#include "engine/platform/Display.h"

namespace velmora::inline engine {
namespace {

// Between these scales a sprite is taken from the page of its unscaled neighbours, so that it shares their batch.
constexpr float SMALLEST_PLAIN_SCALE = 0.6f;
constexpr float LARGEST_PLAIN_SCALE = 1.4f;

// The length of the longer of the two transformed axes, so a rotation alone leaves it at 1.
// Squares are compared to need only one root.
float LargestScale(const Affine& placement) {
    const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
    return std::sqrt(std::max(squared(placement.x), squared(placement.y)));
}

/// Moves both ends of a span onto [0, limit], which it overlaps, and the texture's coordinates with them.
void ClipSpan(float& from, float& to, float& uvFrom, float& uvTo, float limit) {
    // The start and lengths are kept from before the loop, because its first round may overwrite
    // `from` and `uvFrom`, which the second still needs. A span from -10 to 30 with coordinates 0
    // to 1 and a limit of 20 becomes 0 to 20 with 0.25 to 0.75. A mirrored span, with `to` below
    // `from`, works too, as its length is then negative.
    const float start = from;
    const float length = to - start;
    const float uvStart = uvFrom;
    const float uvLength = uvTo - uvStart;
    for (auto [end, uv] : {std::tie(from, uvFrom), std::tie(to, uvTo)}) {
        const float clipped = std::clamp(end, 0.0f, limit);
        if (clipped == end) continue;
        uv = uvStart + uvLength * ((clipped - start) / length);
        end = clipped;
    }
}

/// What is left of a triangle that is cut by the four edges of a target.
struct Polygon {
    // A cut adds at most one corner to a convex shape, so a triangle has at most 3 + 4 = 7 after
    // four cuts.
    std::array<Vertex, 8> corners;
    int count = 0;
};

Vertex Between(const Vertex& from, const Vertex& to, float fraction) {
    const Colour colour = from.colour.ToColour() + (to.colour.ToColour() - from.colour.ToColour()) * fraction;
    return {from.position + (to.position - from.position) * fraction, Rgba::From(colour),
            from.uv + (to.uv - from.uv) * fraction};
}

/// Keeps the part on one side of the line where the axis has the value `limit`.
void Cut(Polygon& polygon, int axis, float limit, bool keepsBelow) {
    // Walks round the outline, keeps the corners on the wanted side and adds one wherever an edge
    // crosses the line. A corner exactly on the line counts as kept. The order of the corners is
    // preserved, which the fan in `CutTriangles` needs.
    const auto isKept = [=](const Vertex& corner) {
        return keepsBelow ? corner.position[axis] <= limit : corner.position[axis] >= limit;
    };
    Polygon kept;
    for (int index = 0; index < polygon.count; ++index) {
        const Vertex& from = polygon.corners[index];
        const Vertex& to = polygon.corners[(index + 1) % polygon.count];
        if (isKept(from)) kept.corners[kept.count++] = from;
        if (isKept(from) != isKept(to)) {
            // The two ends lie on different sides here, so the divisor is never zero. From -10 to
            // 30 with a limit of 0 the fraction is 0.25.
            const float fraction = (limit - from.position[axis]) / (to.position[axis] - from.position[axis]);
            Vertex& cut = kept.corners[kept.count++] = Between(from, to, fraction);
            // Interpolation may miss the line by a rounding error, so the coordinate is set to it
            // exactly.
            cut.position[axis] = limit;
        }
    }
    polygon = kept;
}

/// Lengthens the vector by that many elements, with room to grow as `push_back` does, and gives the first of them.
template <class Items>
auto* Append(Items& items, std::size_t count) {
    // Reserving just what is needed would move the whole vector on nearly every call, hence the
    // doubling: 90 elements with a capacity of 100 and 20 more reserve 200. The new elements hold
    // nothing meaningful until the caller writes them, and the pointer lasts only until the vector
    // next grows.
    const std::size_t size = items.size();
    if (size + count > items.capacity()) items.reserve(std::max(size + count, 2 * items.capacity()));
    items.resize(size + count);
    return items.data() + size;
}

}  // namespace

void DrawList::Clear() {
    _passes.clear();
    _batches.clear();
    _vertices.clear();
    _indices.clear();
    _needsNewBatch = true;
}

void DrawList::BeginSegment(const DrawList& list) {
    Clear();
    // The pass is only there to count the batches, which `Join` adds to the list's own.
    _passes.emplace_back();
    // These are the recorded state only; the view is copied already flipped, so the segment's
    // vertices come out in the list's own pixels.
    _targetSize = list._targetSize;
    _flip = list._flip;
    _flippedView = list._flippedView;
    _pixelsPerUnit = list._pixelsPerUnit;
    _clip = list._clip;
    _blend = list._blend;
    _tint = list._tint;
    // Only a change of blend or clip from here on breaks the batch that the list has open.
    _needsNewBatch = false;
    _opensWithBreak = false;
}

DrawList::Joint DrawList::Join(const DrawList& segment) {
    Joint joint{_vertices.size(), _indices.size()};
    if (segment._batches.empty()) {
        // A segment that drew nothing may still have changed the blend or clip, and that must
        // break the batch for whatever follows.
        _needsNewBatch |= segment._needsNewBatch;
        return joint;
    }
    if (_passes.empty()) throw std::logic_error("Something was drawn before a pass had begun");
    std::span<const Batch> added = segment._batches;
    const Batch& first = added.front();
    // The segment's first batch goes on with the list's last if neither side asks for a break and
    // the texture is the same. With 40 vertices in the last batch and 8 vertices and 12 indices in
    // the first, the shift is 40, the 12 indices are to be shifted, and the last batch grows to 48
    // vertices.
    if (!_needsNewBatch && !segment._opensWithBreak && _batches.back().texture.Get() == first.texture.Get()) {
        Batch& last = _batches.back();
        joint.shift = last.vertexCount;
        joint.shiftedIndices = first.indexCount;
        last.vertexCount += first.vertexCount;
        last.indexCount += first.indexCount;
        added = added.subspan(1);
    }
    // Indices count from their batch's first vertex, so these batches only need their starting
    // places moved, not their indices changed.
    for (const Batch& batch : added) {
        Batch& joined = _batches.emplace_back(batch);
        joined.firstVertex += joint.firstVertex;
        joined.firstIndex += joint.firstIndex;
    }
    // A batch that was merged above has left `added` and is not counted a second time.
    _passes.back().batchCount += added.size();
    _needsNewBatch = segment._needsNewBatch;
    Append(_vertices, segment._vertices.size());
    Append(_indices, segment._indices.size());
    return joint;
}

// Writes only to the ranges that `Join` set aside for this segment, which is why several copies
// can run at once. Only the indices of a merged first batch get the shift; the rest are copied as
// they are.
void DrawList::CopySegment(const DrawList& segment, const Joint& joint) {
    std::ranges::copy(segment._vertices, _vertices.data() + joint.firstVertex);
    int* const indices = _indices.data() + joint.firstIndex;
    const std::span<const int> from = segment._indices;
    const auto shifted = static_cast<std::size_t>(joint.shiftedIndices);
    for (std::size_t index = 0; index < shifted; ++index) indices[index] = from[index] + joint.shift;
    std::copy(from.begin() + static_cast<std::ptrdiff_t>(shifted), from.end(), indices + shifted);
}

void DrawList::BeginPass(const AssetRef<Texture>& target, const Colour& background) {
    _passes.push_back({target, background, _batches.size()});
    _targetSize = target ? target->Size() : Display::Size();
    // Turns y round within the target: at a height of 600, y 100 becomes 500. It has to be set
    // before `SetView`, which multiplies by it.
    _flip = {{1, 0}, {0, -1}, {0, _targetSize.y}};
    SetView({});
    _clip.reset();
    _blend = EBlend::Normal;
    _tint = Colour::WHITE;
    _needsNewBatch = true;
}

void DrawList::SetView(const Affine& toPixels) {
    _flippedView = _flip * toPixels;
    _pixelsPerUnit = LargestScale(toPixels);
}

void DrawList::SetClip(const std::optional<Box>& clip) {
    std::optional<Box> flipped;
    // The clip is turned over like the vertices. Every empty result is stored as the same box, so
    // that going from one empty clip to another breaks no batch. An empty clip remains set and
    // differs from having none.
    if (clip) {
        const Box inside = clip->ClippedTo({{}, _targetSize});
        flipped = inside.IsEmpty() ? Box{} : _flip.Enclose(inside);
    }
    // Compares the former clip with the new one, so setting the same clip again leaves the batch
    // open.
    if (std::exchange(_clip, flipped) != flipped) _needsNewBatch = true;
}

void DrawList::SetBlend(EBlend blend) {
    if (std::exchange(_blend, blend) != blend) _needsNewBatch = true;
}

Box DrawList::VisibleArea() const {
    // Takes the target's corners back through the view; under a rotated view the box encloses them
    // and so covers more than is seen.
    return _flippedView.Inverse().Enclose({{}, _targetSize});
}

const SpriteLevel& DrawList::LevelFor(const Sprite& sprite, const Affine& placement) const {
    const float scale = LargestScale(placement);
    // At 20 pixels per unit, a sprite scaled by 1.2 uses the level for 20, and one scaled by 2 the
    // level for 40.
    const bool isPlain = scale > SMALLEST_PLAIN_SCALE && scale < LARGEST_PLAIN_SCALE;
    return sprite.LevelFor(isPlain ? _pixelsPerUnit : _pixelsPerUnit * scale);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& placement, const Colour& colour) {
    const SpriteLevel& level = LevelFor(sprite, placement);
    AddQuad(level.page.Get(), sprite.Quad(), level.uv, placement, colour);
}

void DrawList::AddQuad(Texture* texture, const Box& quad, const Box& uv, const Affine& placement,
                       const Colour& colour) {
    AddQuadInPixels(texture, quad, uv, _flippedView * placement, colour);
}

void DrawList::Fill(const Colour& colour, Texture* texture) {
    // The quad is already in the target's pixels, so it bypasses the view and its flip; tint, clip
    // and blend still apply.
    AddQuadInPixels(texture, {{}, _targetSize}, {{0, 0}, {1, 1}}, {}, colour);
}

void DrawList::AddQuadInPixels(Texture* texture, const Box& quad, const Box& uv, const Affine& toPixels,
                               const Colour& colour) {
    const Rgba rgba = Rgba::From(Tinted(colour, texture));
    // Leaves before `BatchFor`, so that an invisible quad cannot break up a batch.
    if (rgba.a == 0) return;
    std::array points{toPixels.Point(quad.min), toPixels.Point({quad.max.x, quad.min.y}), toPixels.Point(quad.max),
                      toPixels.Point({quad.min.x, quad.max.y})};
    Box clippedUv = uv;
    // The rasteriser clips a triangle that crosses the target's edge at great cost, so the list cuts it itself: an
    // upright quad as a whole, and any other by its triangles.
    const Box target{{}, _targetSize};
    // No rotation or shear. The corners may still be mirrored, and the flip alone does that, hence
    // `Box::Between` to put them in order.
    const bool isUpright = toPixels.x.y == 0 && toPixels.y.x == 0;
    const bool isInside = isUpright ? target.Contains(Box::Between(points[0], points[2]))
                                    : std::ranges::all_of(points, [&](Vec2 point) { return target.Contains(point); });
    if (isUpright && !isInside) {
        Vec2& from = points[0];
        Vec2& to = points[2];
        const Box pixels = Box::Between(from, to);
        if (pixels.IsEmpty() || !pixels.Overlaps(target)) return;
        for (const int axis : {0, 1}) {
            ClipSpan(from[axis], to[axis], clippedUv.min[axis], clippedUv.max[axis], target.max[axis]);
        }
        // The diagonal corners have been clipped; the other two follow from them.
        points[1] = {to.x, from.y};
        points[3] = {from.x, to.y};
    }
    Batch& batch = BatchFor(texture);
    // Read before the counts are updated below: the batch's vertices so far are the offset of this
    // quad's indices.
    const int first = batch.vertexCount;
    _vertices.resize(_vertices.size() + 4);
    const auto corners = std::span(_vertices).last<4>();
    corners[0] = {points[0], rgba, clippedUv.min};
    corners[1] = {points[1], rgba, {clippedUv.max.x, clippedUv.min.y}};
    corners[2] = {points[2], rgba, clippedUv.max};
    corners[3] = {points[3], rgba, {clippedUv.min.x, clippedUv.max.y}};
    static constexpr int QUAD[] = {0, 1, 2, 0, 2, 3};
    if (isUpright || isInside) {
        for (const int index : QUAD) _indices.push_back(first + index);
    } else {
        CutTriangles(batch, _vertices.size() - corners.size(), QUAD);
    }
    // Cutting may have added any number of vertices and indices, so the counts are taken from the
    // vectors' ends. This holds because the batch is the last one.
    batch.vertexCount = static_cast<int>(_vertices.size() - batch.firstVertex);
    batch.indexCount = static_cast<int>(_indices.size() - batch.firstIndex);
}

void DrawList::AddTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            const Affine& placement, const Colour& colour) {
    if (indices.empty()) return;
    Batch& batch = BatchFor(texture);
    const Affine toPixels = _flippedView * placement;
    // With white throughout and no target as texture, the colours can be copied as bytes, without
    // the way through `Colour`.
    const bool keepsColours = colour * _tint == Colour::WHITE && !(texture && texture->IsTarget());
    const Box target{{}, _targetSize};
    const std::size_t first = _vertices.size();
    Vertex* const added = Append(_vertices, vertices.size());
    bool isInside = true;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Vertex& vertex = vertices[index];
        const Vec2 position = toPixels.Point(vertex.position);
        isInside &= target.Contains(position);
        added[index] = {position, vertex.colour, vertex.uv};
    }
    if (!keepsColours) {
        for (std::size_t index = 0; index < vertices.size(); ++index) {
            added[index].colour = Rgba::From(Tinted(vertices[index].colour.ToColour() * colour, texture));
        }
    }
    if (isInside) {
        // Given indices count from the shape's first vertex, recorded ones from the batch's: with
        // 40 vertices there already, 2 becomes 42.
        const int offset = batch.vertexCount;
        int* const indexed = Append(_indices, indices.size());
        for (std::size_t index = 0; index < indices.size(); ++index) indexed[index] = offset + indices[index];
    } else {
        CutTriangles(batch, first, indices);
    }
    batch.vertexCount = static_cast<int>(_vertices.size() - batch.firstVertex);
    batch.indexCount = static_cast<int>(_indices.size() - batch.firstIndex);
}

// As with quads, a triangle that crosses the target's edge is cut here.
void DrawList::CutTriangles(const Batch& batch, std::size_t firstVertex, std::span<const int> indices) {
    // Expects the shape's vertices to be the last in the list, from `firstVertex` on, and the
    // indices to count from there.
    const Vec2 size = _targetSize;
    // A bit for each edge that a corner lies beyond, worked out once for the corners that triangles share.
    _sidesBeyond.resize(_vertices.size() - firstVertex);
    for (std::size_t index = 0; index < _sidesBeyond.size(); ++index) {
        const Vec2 corner = _vertices[firstVertex + index].position;
        // In a target of 800 by 600, a corner at (-5, 700) gets 1 for the left edge and 8 for the
        // largest y, so 9.
        _sidesBeyond[index] = static_cast<std::uint8_t>((corner.x < 0) | (corner.x > size.x) << 1 |
                                                        (corner.y < 0) << 2 | (corner.y > size.y) << 3);
    }
    const int offset = static_cast<int>(firstVertex - batch.firstVertex);
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const std::array triangle{indices[corner], indices[corner + 1], indices[corner + 2]};
        const std::array beyond{_sidesBeyond[triangle[0]], _sidesBeyond[triangle[1]], _sidesBeyond[triangle[2]]};
        // All three corners lie beyond the same edge, so nothing of the triangle can show.
        if (beyond[0] & beyond[1] & beyond[2]) continue;
        const int crossed = beyond[0] | beyond[1] | beyond[2];
        if (!crossed) {
            for (const int index : triangle) _indices.push_back(offset + index);
            continue;
        }
        // Cutting adds corners, so the vertices may have moved since the last triangle.
        const Vertex* corners = &_vertices[firstVertex];
        Polygon polygon{{corners[triangle[0]], corners[triangle[1]], corners[triangle[2]]}, 3};
        // The edges run in the order of the bits: 0 and 1 are the ends of x, 2 and 3 those of y,
        // and the odd ones are the far ends, where the part below is kept.
        for (int edge = 0; edge < 4; ++edge) {
            const int axis = edge / 2;
            if (crossed >> edge & 1) Cut(polygon, axis, edge % 2 ? size[axis] : 0, edge % 2);
        }
        const int start = static_cast<int>(_vertices.size() - batch.firstVertex);
        for (int index = 0; index < polygon.count; ++index) _vertices.push_back(polygon.corners[index]);
        // A convex shape splits into a fan from its first corner: five corners give three
        // triangles. If the cuts left nothing, no index is added.
        for (int index = 2; index < polygon.count; ++index) {
            for (const int fan : {start, start + index - 1, start + index}) _indices.push_back(fan);
        }
    }
}

std::size_t DrawList::FirstBatchReadingTarget() const {
    for (std::size_t pass = 1; pass < _passes.size(); ++pass) {
        const auto drawnBefore = std::span(_passes).first(pass);
        for (const Batch& batch : Batches().subspan(_passes[pass].firstBatch, _passes[pass].batchCount)) {
            const Texture* texture = batch.texture.Get();
            const auto drawsInto = [&](const Pass& earlier) { return earlier.target.Get() == texture; };
            // Without the check for a texture, a plain batch would match an earlier pass to the
            // screen, as both are null.
            if (texture && texture->IsTarget() && std::ranges::any_of(drawnBefore, drawsInto))
                return static_cast<std::size_t>(&batch - _batches.data());
        }
    }
    return _batches.size();
}

DrawList::Batch& DrawList::BatchFor(Texture* texture) {
    // The flag stays up until a batch opens, so a blend that is changed and changed back still
    // starts a new one.
    if (_needsNewBatch || _batches.empty() || _batches.back().texture.Get() != texture) {
        if (_passes.empty()) throw std::logic_error("Something was drawn before a pass had begun");
        // Noted for the first batch only: `Join` may merge it if nothing but the lack of a batch
        // or another texture opened it.
        if (_batches.empty()) _opensWithBreak = _needsNewBatch;
        _batches.push_back({texture, _blend, _clip, _vertices.size(), _indices.size()});
        ++_passes.back().batchCount;
        _needsNewBatch = false;
    }
    return _batches.back();
}

Colour DrawList::Tinted(const Colour& colour, const Texture* texture) const {
    const Colour tinted = colour * _tint;
    // A target's pixels already hold their colour multiplied by alpha, so the tint has to be
    // multiplied as well: white at alpha 0.5 becomes 0.5 in all four channels. `BlendModeOf`
    // relies on this.
    return texture && texture->IsTarget() ? tinted.WithAlpha(1) * Clamp01(tinted.a) : tinted;
}

}  // namespace velmora::inline engine
