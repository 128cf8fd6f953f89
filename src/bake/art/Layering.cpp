#include "bake/art/Layering.h"

#include <cctype>
#include <stdexcept>

#include "bake/art/TintSplit.h"
#include "bake/picture/Encoding.h"
#include "bake/picture/Outlines.h"
#include "bake/picture/Svg.h"

namespace velmora::bake {

namespace {

/// One pixel of the coarsest level, in pixels of the finest.
constexpr int COARSE_PIXEL = LEVELS.front() / LEVELS.back();

/// A quad's own edge is not smoothed, so it keeps this many pixels away from the picture's.
constexpr int MARGIN = 2;

constexpr double MAX_CANVAS_SIDE = 16384;

/// The viewBox in pixels of the finest level. It is stretched a trifle to a whole number of the coarsest level's, so
/// that a picture which fills its frame does so at every level.
class Canvas {
public:
    explicit Canvas(const Drawing& drawing) : _viewBox(drawing.viewBox), _pivot(drawing.pivot) {
        const auto coarse = _viewBox.Size() * (LEVELS.back() * drawing.density) / Drawing::UNITS_PER_WORLD_UNIT;
        const auto size = glm::ceil(coarse) * double{COARSE_PIXEL};
        if (std::max(size.x, size.y) > MAX_CANVAS_SIDE) throw std::runtime_error("the viewBox is too large");
        _size = size;
    }

    PixelBox Whole() const { return {{0, 0}, _size}; }

    glm::dvec2 ToWorld(glm::ivec2 corner) const {
        const auto point = _viewBox.min + glm::dvec2(corner) * _viewBox.Size() / glm::dvec2(_size);
        return glm::dvec2(point.x - _pivot.x, _pivot.y - point.y) / Drawing::UNITS_PER_WORLD_UNIT;
    }

    Area ToWorld(PixelBox box) const {
        return {ToWorld(glm::ivec2(box.min.x, box.max.y)), ToWorld(glm::ivec2(box.max.x, box.min.y))};
    }

private:
    Area _viewBox;
    glm::dvec2 _pivot;
    glm::ivec2 _size;
};

/// The box of whole coarse pixels that holds `visible` and its margin, as far as a picture of `size` reaches.
PixelBox Trim(PixelBox visible, glm::ivec2 size) {
    return {glm::max(visible.min - MARGIN, 0) / COARSE_PIXEL * COARSE_PIXEL,
            glm::min((visible.max + MARGIN + COARSE_PIXEL - 1) / COARSE_PIXEL * COARSE_PIXEL, size)};
}

/// Paints the tint `white` white and all others black.
std::string Repaint(std::string markup, const std::vector<Tint>& tints, const Tint* white) {
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    for (size_t at = markup.find('#'); at != markup.npos; at = markup.find('#', at + 1)) {
        const auto tint = std::ranges::find_if(tints, [&](const Tint& candidate) {
            const auto written = std::string_view(markup).substr(at, candidate.colour.size());
            return std::ranges::equal(written, candidate.colour, {}, lowerCase);
        });
        if (tint != tints.end()) markup.replace(at, tint->colour.size(), &*tint == white ? "#ffffff" : "#000000");
    }
    return markup;
}

/// The part of the canvas that a drawing takes up, and its renderings there.
struct Rendered {
    PixelBox window;
    TintRenderings renderings;
};

Rendered Render(const std::string& markup, const Drawing& drawing, const Canvas& canvas) {
    const auto render = [&](const Tint* white, PixelBox window) {
        return RenderSvg(Repaint(markup, drawing.tints, white), canvas.Whole().Size(), window);
    };
    const auto whole = render(nullptr, canvas.Whole());
    const auto visible = whole.VisibleBounds();
    if (visible.IsEmpty()) return {};

    const auto window = drawing.border ? canvas.Whole() : Trim(visible, whole.Size());
    // Rendered afresh, since renderings that are to be subtracted must be rasterised alike.
    Rendered rendered{window, {drawing.tints.empty() ? whole.Cropped(window) : render(nullptr, window)}};
    for (const auto& tint : drawing.tints) rendered.renderings.whites.push_back(render(&tint, window));
    return rendered;
}

using Levels = std::array<Image, LEVELS.size()>;

std::vector<Levels> SplitEveryLevel(TintRenderings renderings) {
    std::vector<Levels> layers(renderings.whites.size() + 1);
    for (size_t level = 0; level < LEVELS.size(); ++level) {
        if (level > 0) renderings = renderings.Halved();
        auto split = SplitByTints(renderings);
        for (size_t layer = 0; layer < layers.size(); ++layer) layers[layer][level] = std::move(split[layer]);
    }
    return layers;
}

Sprite NameLayer(const Drawing& drawing, size_t layer) {
    if (drawing.tints.empty()) return {.piece = drawing.piece};
    if (layer == drawing.tints.size()) return {.piece = drawing.piece, .layer = "ink"};
    return {.piece = drawing.piece, .layer = std::to_string(layer + 1), .tint = drawing.tints[layer].name};
}

void StorePixels(Sprite& sprite, const Levels& levels, PixelBox box) {
    sprite.size = box.Size();
    for (const auto& image : levels) {
        sprite.pixels.push_back(Compress(image.Cropped(box)));
        box = {box.min / 2, box.max / 2};
    }
}

void StoreOutlines(Sprite& sprite, const Rendered& rendered, const Canvas& canvas) {
    for (const auto& contour : TraceOutlines(rendered.renderings.black)) {
        auto& outline = sprite.outlines.emplace_back();
        for (const auto corner : contour) outline.push_back(canvas.ToWorld(rendered.window.min + corner));
    }
}

}  // namespace

std::vector<Sprite> RenderLayers(const std::string& svg, const Drawing& drawing, EArtUse use) {
    const Canvas canvas(drawing);
    const auto rendered = Render(IsolateDrawing(svg, drawing), drawing, canvas);
    const auto layers = SplitEveryLevel(rendered.renderings);
    const auto& window = rendered.window;

    std::vector<Sprite> sprites;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        const auto visible = layers[layer].front().VisibleBounds();
        if (visible.IsEmpty()) continue;
        const auto box = drawing.border ? window : Trim(visible, window.Size());

        auto& sprite = sprites.emplace_back(NameLayer(drawing, layer));
        sprite.quad = canvas.ToWorld(PixelBox{window.min + box.min, window.min + box.max});
        sprite.frame = use == EArtUse::Interface ? canvas.ToWorld(canvas.Whole()) : sprite.quad;
        if (drawing.border) sprite.border = *drawing.border / Drawing::UNITS_PER_WORLD_UNIT;
        StorePixels(sprite, layers[layer], box);
    }
    if (sprites.empty()) {
        const auto subject = drawing.piece.empty() ? "the drawing" : "the piece \"" + drawing.piece + '"';
        throw std::runtime_error(subject + " shows nothing inside the viewBox");
    }
    if (use == EArtUse::World) StoreOutlines(sprites.back(), rendered, canvas);
    return sprites;
}

}  // namespace velmora::bake
