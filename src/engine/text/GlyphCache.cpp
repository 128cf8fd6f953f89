#include "engine/text/GlyphCache.h"

namespace velmora::inline engine {
namespace {

constexpr int PAGE_SIDE = 1024;
/// Resizing the window leaves ever more sizes behind that nobody draws again.
constexpr int MOST_PAGES = 8;
/// A clear rim lets a turned or scaled glyph fade out instead of ending at its quad.
constexpr int RIM = 1;
constexpr Rgba CLEAR_WHITE{255, 255, 255, 0};

Pixels WithRim(const GlyphImage& image) {
    Pixels pixels(image.Size() + 2 * RIM, CLEAR_WHITE);
    for (int y = 0; y < image.Size().y; ++y) {
        for (int x = 0; x < image.Size().x; ++x) {
            pixels.At(Vec2i(x, y) + RIM).a = image.CoverageAt(image.Corner() + Vec2i(x, y));
        }
    }
    return pixels;
}

}  // namespace

const GlyphCache::Entry& GlyphCache::Find(const Request& request) {
    GlyphCache& self = Get();
    if (const auto found = self._entries.find(request); found != self._entries.end()) return found->second;
    if (self._pageCount > MOST_PAGES) {
        // What has been recorded for this frame holds on to its pages.
        self._entries.clear();
        self._pageCount = 1;
    }
    const GlyphImage fine = request.face->Rasterise(request.character, request.pixelSize);
    return self._entries[request] = self.Add(fine.Narrowed(request.phase).Spread(request.spread));
}

GlyphCache::Entry GlyphCache::Add(const GlyphImage& image) {
    const Pixels pixels = WithRim(image);
    const Vec2i size = pixels.Size();
    if (image.IsEmpty() || std::max(size.x, size.y) > PAGE_SIDE) return {};
    const Vec2i place = Reserve(size);
    _page->Update(place, pixels);
    const Vec2i topLeft = (image.Corner() - RIM) * Vec2i(1, -1);
    return {_page, Box::Between(topLeft, topLeft + Vec2i(size.x, -size.y)), _page->UvOf(place, size)};
}

Vec2i GlyphCache::Reserve(Vec2i size) {
    if (_nextPlace.x + size.x > PAGE_SIDE) _nextPlace = {0, _nextPlace.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _nextPlace.y + size.y > PAGE_SIDE) {
        _page = Texture::From(Pixels(Vec2i(PAGE_SIDE), CLEAR_WHITE));
        ++_pageCount;
        _nextPlace = {};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_nextPlace, _nextPlace + Vec2i(size.x, 0));
}

}  // namespace velmora::inline engine
