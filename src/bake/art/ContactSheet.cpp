/*
 * Draws an overview picture of all the SVG files below a folder. Each file goes through ArtFile
 * and the cache, and each of its drawings becomes a cell of SVG markup with the tinted layers
 * embedded as PNG data. The cells are broken into rows of a fixed width, each row is rendered as
 * an SVG document of its own, and the strips are joined from top to bottom. Files and rows are
 * handled in parallel, with results stored by index so that the order stays that of the sources.
 */
#include "bake/art/ContactSheet.h"

#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "bake/art/ArtFile.h"
#include "bake/picture/Encoding.h"
#include "bake/picture/Svg.h"
#include "bake/support/Files.h"
#include "bake/support/Parallel.h"

namespace velmora::bake {

namespace {

namespace fs = std::filesystem;

constexpr int SHEET_WIDTH = 1600;
constexpr double MAX_PICTURE_SIDE = 500;
constexpr int SPACING = 16;
constexpr int LABEL_HEIGHT = 20;
constexpr int LETTER_WIDTH = 8;

/// One drawing, as SVG elements around the origin.
struct Cell {
    // The width is estimated from this text at a fixed number of pixels per byte: `chest.open`
    // counts as 80, so a narrower picture gets a cell of 80.
    std::string label;
    std::string markup;
    Area bounds;

    glm::ivec2 Size() const {
        const glm::ivec2 picture = glm::ceil(bounds.Size());
        return {std::max(picture.x, static_cast<int>(label.size()) * LETTER_WIDTH), picture.y + LABEL_HEIGHT};
    }
};

// Climbs from the folder itself towards the root and takes the nearest palette. The loop ends at
// the root, which has no relative part, so the path should be absolute for the climb to reach
// every parent.
Palette FindPalette(const fs::path& folder) {
    for (auto above = folder; above.has_relative_path(); above = above.parent_path()) {
        if (fs::exists(above / "content/palette.json")) return ParsePalette(ReadFile(above / "content/palette.json"));
    }
    throw std::runtime_error("there is no content/palette.json above " + folder.string());
}

// Every three bytes, or a remainder of them, become four characters, and the encoder adds a
// closing zero. Four bytes thus need 8 + 1 places, and the zero is left out of the result.
std::string Base64(const std::string& bytes) {
    std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
    EVP_EncodeBlock(text.data(), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return {text.begin(), text.end() - 1};
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char letter : text) escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : std::string{letter};
    return escaped;
}

// A layer without a tint keeps its own colours. Otherwise each pixel takes the palette's colour
// and keeps just its alpha. The shifted values still carry the higher channels, so this relies on
// Pixel keeping the low eight bits: #e0218a gives e0, 21 and 8a.
Image Tinted(const Sprite& layer, const Palette& palette) {
    auto image = layer.ImageAt(0);
    if (layer.tint.empty()) return image;
    const auto rgb = std::stoul(palette.at(layer.tint).substr(1), nullptr, 16);
    for (auto& pixel : image.Pixels()) pixel = Pixel(rgb >> 16, rgb >> 8, rgb, pixel.a);
    return image;
}

Cell MakeCell(std::string label, std::span<const Sprite> layers, const Palette& palette) {
    Area world = layers.front().frame;
    for (const auto& layer : layers)
        world = {glm::min(world.min, layer.frame.min), glm::max(world.max, layer.frame.max)};
    // World units become pixels at the finest level's scale, or less if the longer side would pass
    // the limit: a drawing 10 units wide is drawn at 50 pixels per unit.
    const double scale = std::min<double>(LEVELS.front(), MAX_PICTURE_SIDE / std::max(world.Size().x, world.Size().y));
    // The world's y points up and SVG's points down, so the top edge, max.y, becomes the smaller
    // coordinate. The pivot stays at the origin.
    const auto onSheet = [&](const Area& area) {
        return Area{glm::dvec2(area.min.x, -area.max.y) * scale, glm::dvec2(area.max.x, -area.min.y) * scale};
    };

    Cell cell{.label = std::move(label), .bounds = onSheet(world)};
    for (const auto& layer : layers) {
        const auto quad = onSheet(layer.quad);
        cell.markup += fmt::format(
            "<image x='{}' y='{}' width='{}' height='{}' preserveAspectRatio='none' href='data:image/png;base64,{}'/>",
            quad.min.x, quad.min.y, quad.Size().x, quad.Size().y, Base64(EncodePng(Tinted(layer, palette))));
    }
    // The cross marks the pivot only if it lies inside the picture or less than SPACING pixels
    // from it on both axes. A picture that begins 20 pixels to the right of its pivot gets none,
    // as the cross could land on a neighbouring cell.
    const auto nearest = glm::clamp(glm::dvec2(0), cell.bounds.min, cell.bounds.max);
    if (glm::all(glm::lessThan(glm::abs(nearest), glm::dvec2(SPACING)))) {
        cell.markup += "<path d='M-4 0h8M0-4v8' stroke='#e0218a' stroke-width='1.5'/>";
    }
    return cell;
}

std::vector<Cell> MakeCells(const Source& source, const Palette& palette, const Cache& cache) try {
    // Only the whole path tells whether this is the interface's art.
    const ArtFile file({source.path, source.path.generic_string()}, palette, cache);
    const auto sprites = file.LoadSprites();
    std::vector<Cell> cells;
    for (const auto layers : GroupByDrawing(sprites)) {
        const auto label = fs::path(source.key).replace_filename(file.DrawingNameOf(layers.front()));
        cells.push_back(MakeCell(label, layers, palette));
    }
    return cells;
} catch (const std::exception& error) {
    throw std::runtime_error(source.path.string() + ": " + error.what());
}

/// Lays cells out like words, and returns each row.
std::vector<std::vector<Cell>> BreakIntoRows(std::vector<std::vector<Cell>> files) {
    std::vector<std::vector<Cell>> rows;
    // Starting at the full width makes the first cell open a row, so `rows.back()` is valid from
    // then on. Three cells 500 pixels wide end at 16 + 3 * 516 = 1564 and a fourth starts a new
    // row. A cell too wide for any row still gets one.
    int right = SHEET_WIDTH;
    for (auto& cells : files) {
        for (auto& cell : cells) {
            const int width = cell.Size().x + SPACING;
            if (right + width > SHEET_WIDTH) {
                rows.emplace_back();
                right = SPACING;
            }
            right += width;
            rows.back().push_back(std::move(cell));
        }
    }
    return rows;
}

Image DrawRow(const std::vector<Cell>& row) {
    const int foot = std::ranges::max(row, {}, [](const Cell& cell) { return cell.Size().y; }).Size().y;
    const glm::ivec2 size(SHEET_WIDTH, foot + SPACING);
    auto markup = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' font-family='Quicksand' font-weight='bold' "
        "font-size='14' text-anchor='middle' fill='#2b2233'><rect width='{0}' height='{1}' fill='#cfd3c8'/>",
        size.x, size.y);
    int left = SPACING;
    for (const auto& cell : row) {
        // Pictures are centred in their cells and stand on a common line just above the labels,
        // with the spare height over the shorter ones. Subtracting the bounds moves a picture
        // drawn around its pivot to that place, and rounding puts its left edge on a whole pixel.
        const int middle = left + cell.Size().x / 2;
        markup += fmt::format("<g transform='translate({} {})'>{}</g><text x='{}' y='{}'>{}</text>",
                              std::round(middle - cell.bounds.Size().x / 2) - cell.bounds.min.x,
                              size.y - LABEL_HEIGHT - cell.bounds.max.y, cell.markup, middle, size.y - 4,
                              Escaped(cell.label));
        left += cell.Size().x + SPACING;
    }
    return RenderSvg(markup + "</svg>", size, {{0, 0}, size});
}

// Every strip is exactly as wide as the sheet, so their pixels can be copied one after another
// without placing each line.
Image Stack(const std::vector<Image>& strips) {
    int height = 0;
    for (const auto& strip : strips) height += strip.Size().y;
    Image sheet({SHEET_WIDTH, height});
    auto next = sheet.Pixels().begin();
    for (const auto& strip : strips) next = std::ranges::copy(strip.Pixels(), next).out;
    return sheet;
}

}  // namespace

Image DrawContactSheet(const fs::path& folder, const Cache& cache) {
    // The full path is needed twice: to climb to the palette, and to recognise the interface's art
    // when the given folder lies inside it.
    const auto whole = fs::canonical(folder);
    const auto palette = FindPalette(whole);
    auto sources = FindSources({whole});
    std::erase_if(sources, [](const Source& source) { return !source.key.ends_with(".svg"); });
    if (sources.empty()) throw std::runtime_error("there are no drawings in " + folder.string());

    std::vector<std::vector<Cell>> files(sources.size());
    ParallelFor(sources.size(), [&](size_t i) { files[i] = MakeCells(sources[i], palette, cache); });
    const auto rows = BreakIntoRows(std::move(files));
    std::vector<Image> strips(rows.size());
    ParallelFor(rows.size(), [&](size_t i) { strips[i] = DrawRow(rows[i]); });
    return Stack(strips);
}

}  // namespace velmora::bake
