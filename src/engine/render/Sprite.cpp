/*
 * Builds sprites from baked data or from a whole texture, and picks the resolution to draw them
 * at. Each level notes its page, its place there and its density in pixels per unit; `LevelFor`
 * compares that density with the scale asked for. `ReadPixels` goes the other way, from texture
 * coordinates back to whole pixels of the page.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"

namespace velmora::inline engine {
namespace {

/// A slight enlargement is sharper than the next level shrunk to almost half.
constexpr float TOLERATED_ENLARGEMENT = 1.1f;

SpriteLevel ReadLevel(const DataNode& node, const Box& quad) {
    const auto page = Read<AssetRef<Texture>>(node.At("page"));
    const auto [x, y, width, height] = Read<std::array<int, 4>>(node.At("rect"));
    // Rounded to half an octave, so that all sprites change pages at the same zoom and stay in one batch.
    const float density = static_cast<float>(width + height) / (quad.Size().x + quad.Size().y);
    // A rect of 200 by 100 pixels on a quad of 2 by 1 units has density 100; twice its logarithm
    // is about 13.3, which rounds to 13, and so the level counts as 2^6.5, about 90.5 pixels per
    // unit.
    return {page, page->UvOf({x, y}, {width, height}), std::exp2(std::round(2 * std::log2(density)) / 2)};
}

std::vector<Vec2> ReadOutline(const DataNode& node) {
    // The numbers alternate between x and y, so eight of them make four points.
    std::vector<Vec2> points(node.Size() / 2);
    for (std::size_t index = 0; index < points.size(); ++index) {
        points[index] = {node.At(2 * index).AsFloat(), node.At(2 * index + 1).AsFloat()};
    }
    return points;
}

}  // namespace

Sprite::Sprite(const DataNode& baked) : _quad(Read<Box>(baked.At("quad"))), _frame(Read<Box>(baked.At("frame"))) {
    for (const DataNode& level : baked.At("levels").Items()) _levels.push_back(ReadLevel(level, _quad));
    // `LevelFor` and `ReadPixels` both rely on there being at least one level.
    if (_levels.empty()) baked.Fail("a sprite needs a level");
    if (const auto border = baked.Find("border")) {
        const auto [left, top, right, bottom] = Read<std::array<float, 4>>(*border);
        _border = {left, top, right, bottom};
    }
    if (const auto outlines = baked.Find("outlines")) {
        for (const DataNode& outline : outlines->Items()) _outlines.push_back(ReadOutline(outline));
    }
    if (const auto tint = baked.Find("tint")) {
        _defaultTint = Read<Colour>(*tint);
        _defaultTintName = tint->AsText();
    }
}

// A texture of 200 by 100 pixels becomes 2 by 1 units, with a single level at exactly that
// density.
Sprite::Sprite(const AssetRef<Texture>& whole)
    : _quad(Box::Around({}, Vec2(whole->Size()) / PIXELS_PER_UNIT)),
      _levels{{whole, whole->UvOf({}, whole->Size()), PIXELS_PER_UNIT}},
      _frame(_quad) {}

const SpriteLevel& Sprite::LevelFor(float pixelsPerUnit) const {
    // Goes from the coarsest level towards the finest. With levels of 200, 100 and 50, a scale of
    // 105 takes the 100 (enlarged, it reaches 110), and 120 takes the 200. Beyond the finest
    // level, the finest is used.
    std::size_t level = _levels.size() - 1;
    while (level > 0 && _levels[level].pixelsPerUnit * TOLERATED_ENLARGEMENT < pixelsPerUnit) --level;
    return _levels[level];
}

Pixels Sprite::ReadPixels() const {
    const SpriteLevel& level = _levels.front();
    const Pixels page = level.page->ReadPixels();
    // `uv.min` is the lower left corner and so has the greater y; the box is therefore built from
    // two opposite corners.
    const Box area = Box::Between(level.uv.min * Vec2(page.Size()), level.uv.max * Vec2(page.Size()));
    // Dividing by the page's size and multiplying again can land just beside a whole number, so
    // these are rounded, not cut off.
    const Vec2i topLeft = glm::round(area.min);
    Pixels cut(glm::round(area.Size()));
    for (int y = 0; y < cut.Size().y; ++y) std::copy_n(&page.At(topLeft + Vec2i(0, y)), cut.Size().x, &cut.At({0, y}));
    return cut;
}

}  // namespace velmora::inline engine
