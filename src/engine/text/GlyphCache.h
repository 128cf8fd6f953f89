#pragma once

#include <map>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace velmora::inline engine {

/// Keeps each glyph that has been drawn, at exactly the size at which it was drawn, on shared white pages.
class GlyphCache : public Service<GlyphCache> {
public:
    struct Request {
        const FontFace* face = nullptr;
        char32_t character = 0;
        float pixelSize = 0;
        /// By how many pixels it is thickened all round.
        float spread = 0;
        /// Where within a pixel it begins, up to `GlyphImage::PHASES`.
        int phase = 0;

        auto operator<=>(const Request&) const = default;
    };

    struct Entry {
        /// None for a glyph that shows nothing.
        AssetRef<Texture> page;
        /// In pixels from the pen, with y up.
        Box quad;
        Box uv;
    };

    /// Good until the next call.
    static const Entry& Find(const Request& request);

private:
    Entry Add(const GlyphImage& image);
    Vec2i Reserve(Vec2i size);

    std::map<Request, Entry> _entries;
    AssetRef<Texture> _page;
    int _pageCount = 0;
    Vec2i _nextPlace;
    int _shelfHeight = 0;
};

}  // namespace velmora::inline engine
