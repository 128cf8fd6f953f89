/*
 * Drives the SVG files from source to output: reads them with the palette, lays their sprites out
 * on pages, then writes the page images and one JSON sheet per folder. Pages hold pointers into
 * the vector of files, so that vector must stay in place until the sheets are written. Sheets are
 * filled in two passes, first with what is the same at every level, then with the page and
 * rectangle for each level.
 */
#include "bake/art/ArtStep.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "bake/Bake.h"
#include "bake/art/Pages.h"
#include "bake/picture/Encoding.h"
#include "bake/support/Parallel.h"

namespace velmora::bake {

namespace {

using nlohmann::json;

/// Finer than a pixel of any level, and short to write.
double Rounded(double length) {
    constexpr double STEPS = 100'000;
    return std::round(length * STEPS) / STEPS;
}

// Gives one flat list, so the corners (0, 1) and (2, 3) become [0,1,2,3]. It starts as an array
// because an empty json value would be written as null.
json Coordinates(const std::vector<glm::dvec2>& points) {
    auto numbers = json::array();
    for (const auto point : points) {
        numbers.push_back(Rounded(point.x));
        numbers.push_back(Rounded(point.y));
    }
    return numbers;
}

json Describe(const Sprite& sprite) {
    json entry;
    entry["frame"] = Coordinates({sprite.frame.min, sprite.frame.max});
    entry["quad"] = Coordinates({sprite.quad.min, sprite.quad.max});
    if (const auto& border = sprite.border) entry["border"] = {border->x, border->y, border->z, border->w};
    if (!sprite.tint.empty()) entry["tint"] = sprite.tint;
    for (const auto& outline : sprite.outlines) entry["outlines"].push_back(Coordinates(outline));
    return entry;
}

Palette ReadPalette(Bake& bake) {
    Palette palette;
    if (const auto* source = bake.Find("palette.json")) {
        bake.Attempt(source->path, [&] { palette = ParsePalette(source->Read()); });
    }
    return palette;
}

// The position of a source in the vector picks its slot, so the files keep the order of the
// sources whatever order they finish in. This needs `source` to refer to the vector's own element,
// not to a copy. A source that throws before the assignment leaves its slot empty and is dropped
// below.
std::vector<ArtFile> ReadFiles(Bake& bake, const std::vector<Source>& sources) {
    const auto palette = ReadPalette(bake);
    std::vector<std::optional<ArtFile>> slots(sources.size());
    bake.ForEach(sources, [&](const Source& source) {
        ArtFile file(source, palette, bake.Results());
        CheckFitsOnPages(file);
        slots[&source - sources.data()] = std::move(file);
    });

    std::vector<ArtFile> files;
    for (auto& slot : slots) {
        if (slot) files.push_back(std::move(*slot));
    }
    return files;
}

void EmitPages(Bake& bake, const std::vector<Page>& pages) {
    ParallelFor(pages.size(), [&](size_t i) {
        const auto& page = pages[i];
        bake.Attempt(page.key, [&] { bake.Emit(page.key, page.Inputs(), [&] { return EncodePng(page.Compose()); }); });
    });
}

void AddSprites(const ArtFile& file, json& sprites) {
    for (const auto& sprite : file.Sprites()) {
        const auto name = file.NameOf(sprite);
        // Two files can meet here without sharing a file name: `a.b.svg` without pieces and the
        // piece `b` of `a.svg` both give `a.b`.
        if (sprites.contains(name)) throw std::runtime_error("another file also gives the sprite \"" + name + '"');
        sprites[name] = Describe(sprite);
    }
}

void EmitSheets(Bake& bake, const std::vector<ArtFile>& files, const std::vector<Page>& pages) {
    std::map<std::string, json> sheets;
    for (const auto& file : files) bake.Attempt(file.Origin().path, [&] { AddSprites(file, sheets[file.Sheet()]); });

    for (const auto& page : pages) {
        for (const auto& [file, index, corner] : page.placements) {
            const auto& sprite = file->Sprites()[index];
            const auto size = sprite.SizeAt(page.level);
            // Indexing by level turns the missing entry into an array and grows it as needed, so a
            // sprite's position in `levels` is its level number. The rectangle is x, y, width and
            // height of the sprite alone, without its gutter.
            auto& level = sheets[file->Sheet()][file->NameOf(sprite)]["levels"][page.level];
            level["page"] = page.key;
            level["rect"] = {corner.x, corner.y, size.x, size.y};
        }
    }
    for (auto& [sheet, sprites] : sheets) {
        const json document = {{"type", "SpriteSheet"}, {"sprites", std::move(sprites)}};
        bake.Attempt(sheet, [&] { bake.Emit(sheet + ".json", document.dump()); });
    }
}

}  // namespace

std::vector<ArtFile> BakeArt(Bake& bake) {
    const auto sources = bake.Claim(".svg");
    auto files = ReadFiles(bake, sources);
    // After a fault the last good pages and sheets stay, since they still agree with each other.
    if (files.size() < sources.size()) return files;

    const auto pages = LayOutPages(files);
    EmitPages(bake, pages);
    EmitSheets(bake, files, pages);
    return files;
}

}  // namespace velmora::bake
