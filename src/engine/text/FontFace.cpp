#include "engine/text/FontFace.h"

#include <SDL_ttf.h>

#include "engine/base/Console.h"
#include "engine/platform/Sdl.h"
#include "engine/text/Utf8.h"

namespace velmora::inline engine {
namespace {

/// The library measures in whole pixels, so it is asked about very large type.
constexpr int MEASURING_SIZE = 1000;

// The library takes whole points, and at this resolution a point is a quarter of a pixel.
constexpr int POINTS_PER_PIXEL = 4;
constexpr int DOTS_PER_INCH = 72 / POINTS_PER_PIXEL;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// The library counts its users.
struct LibraryUse {
    LibraryUse() {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Fonts are unavailable: {}", TTF_GetError()));
    }
    ~LibraryUse() { TTF_Quit(); }
};

FontHandle Open(const std::filesystem::path& file, int hinting) {
    FontHandle font(TTF_OpenFont(file.c_str(), MEASURING_SIZE), TTF_CloseFont);
    if (!font) throw ContentError(fmt::format("{}: {}", file.string(), TTF_GetError()));
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// Between bars, which nothing kerns against, so that overhanging strokes do not count.
int ShapedWidth(TTF_Font* font, const std::u32string& characters) {
    int width = 0;
    TTF_SizeUTF8(font, Utf8::Encode(U'|' + characters + U'|').c_str(), &width, nullptr);
    return width;
}

}  // namespace

struct FontFace::Handles {
    explicit Handles(const std::filesystem::path& file)
        : measuring(Open(file, TTF_HINTING_NONE)), drawing(Open(file, TTF_HINTING_LIGHT)) {}

    LibraryUse library;
    FontHandle measuring;
    FontHandle drawing;
    int drawingPoints = 0;
};

FontFace::FontFace(const std::filesystem::path& file) : _handles(std::make_unique<Handles>(file)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(_handles->measuring.get(), character) != 0;
}

float FontFace::Advance(char32_t character) const {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (!isNew) return entry->second;
    int advance = 0;
    TTF_GlyphMetrics32(_handles->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return entry->second = static_cast<float>(advance) / MEASURING_SIZE;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    const auto [entry, isNew] = _kernings.try_emplace(Vec2i(left, right));
    if (!isNew) return entry->second;
    // The library's own kerning query reads only a table that modern fonts lack, but its shaper knows them all.
    const auto width = [&](const std::u32string& text) { return ShapedWidth(_handles->measuring.get(), text); };
    const int kerning = width({left, right}) - width({left}) - width({right}) + width({});
    // A larger change means that the shaper merged the two, which glyphs drawn one by one cannot follow.
    constexpr float LARGEST = 0.2f;
    const float ems = static_cast<float>(kerning) / MEASURING_SIZE;
    return entry->second = std::abs(ems) < LARGEST ? ems : 0;
}

GlyphImage FontFace::Rasterise(char32_t character, float pixelSize) const {
    TTF_Font* const font = _handles->drawing.get();
    const int points = static_cast<int>(std::lround(pixelSize * POINTS_PER_PIXEL));
    if (std::exchange(_handles->drawingPoints, points) != points) {
        TTF_SetFontSizeDPI(font, points, DOTS_PER_INCH * GlyphImage::PHASES, DOTS_PER_INCH);
    }
    // There is no surface for a glyph without any width.
    const SdlPointer<SDL_Surface> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    GlyphImage image({std::min(left, 0), -std::max(top, TTF_FontAscent(font))}, {surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        std::copy_n(row, surface->w, &image.At(image.Corner() + Vec2i(0, y)));
    }
    return image.Trimmed();
}

}  // namespace velmora::inline engine
