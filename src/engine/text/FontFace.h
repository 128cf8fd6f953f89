#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/text/GlyphImage.h"

namespace velmora::inline engine {

/// One font file. Lengths are in ems and unhinted, so a text breaks into the same lines on every screen.
class FontFace final : public Asset {
public:
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace() override;

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    /// The glyph at that many pixels to the em, with `GlyphImage::PHASES` samples across each pixel.
    GlyphImage Rasterise(char32_t character, float pixelSize) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    mutable HashMap<char32_t, float> _advances;
    mutable HashMap<Vec2i, float> _kernings;
};

}  // namespace velmora::inline engine
