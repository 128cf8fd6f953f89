/*
 * Spreads sprites over page images, separately for each pack and level. LayOutPages decides where
 * everything goes from the sprites' sizes alone, and pixels are loaded only when a page is
 * composed. Placements point at the caller's files, which must therefore outlive the pages and
 * must not move. CheckFitsOnPages is meant to run on each file first, so that a drawing too large
 * for any page is reported by name.
 */
#include "bake/art/Pages.h"

#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "bake/picture/Packing.h"

namespace velmora::bake {

namespace {

constexpr const char* VERSION = "page 1";
constexpr int MAX_SIDE = 4096;

/// Without mipmaps, filtering reaches no further than this beyond a sprite.
constexpr int GUTTER = 1;

// The gutter is added on both sides, so 30 by 20 becomes 32 by 22, and a sprite can be at most
// 4094 pixels wide or high.
std::vector<glm::ivec2> SizesWithGutters(std::span<const Sprite> layers, size_t level) {
    std::vector<glm::ivec2> sizes;
    for (const auto& layer : layers) sizes.push_back(layer.SizeAt(level) + 2 * GUTTER);
    return sizes;
}

void LayOutLevel(const std::vector<ArtFile>& files, const std::string& pack, size_t level, std::vector<Page>& pages) {
    std::vector<Placement> placements;
    std::vector<std::vector<glm::ivec2>> sizes;
    for (const auto& file : files) {
        if (file.Pack() != pack) continue;
        for (size_t sprite = 0; sprite < file.Sprites().size(); ++sprite) placements.push_back({&file, sprite});
        for (const auto layers : GroupByDrawing(file.Sprites())) sizes.push_back(SizesWithGutters(layers, level));
    }

    // The corners are matched to the placements purely by order. Both lists above must run through
    // the same files and sprites in the same sequence, or sprites would get each other's places.
    auto next = placements.begin();
    int number = 0;
    for (const auto& layout : PackPages(std::vector<Bundle>(sizes.begin(), sizes.end()), MAX_SIDE)) {
        Page page{fmt::format("pages/{}-{}-{}.png", pack, LEVELS[level], number++), level, layout.size};
        // The packed corner belongs to the box with its gutter, so a box at (0, 0) puts its sprite
        // at (1, 1).
        for (const auto corner : layout.corners) page.placements.emplace_back(*next++).corner = corner + GUTTER;
        pages.push_back(std::move(page));
    }
}

}  // namespace

// Uses the digests of the files instead of their pixels, so the digest is found without loading a
// sprite. VERSION has to change when Compose would draw the same layout differently.
Digest Page::Inputs() const {
    auto contents = fmt::format("{} {} {}", level, size.x, size.y);
    for (const auto& [file, sprite, corner] : placements) {
        contents += fmt::format(" {} {} {} {}", file->Inputs().Hex(), sprite, corner.x, corner.y);
    }
    return {VERSION, contents};
}

Image Page::Compose() const {
    Image page(size);
    const ArtFile* loaded = nullptr;
    std::vector<Sprite> sprites;
    for (const auto& [file, sprite, corner] : placements) {
        // Loads sprites only when the file changes. A file's placements follow one another, so
        // each file is loaded once per page. The index stays valid because the loaded sprites have
        // the order of the summary.
        if (std::exchange(loaded, file) != file) sprites = file->LoadSprites();
        page.PasteExtruded(sprites.at(sprite).ImageAt(level), corner, GUTTER);
    }
    return page;
}

void CheckFitsOnPages(const ArtFile& file) {
    for (const auto layers : GroupByDrawing(file.Sprites())) {
        // Level 0 is the finest and so the largest, which makes it the only one to test. A
        // drawing's layers are tested together, as they are packed as one bundle.
        if (FitsOnPage(SizesWithGutters(layers, 0), MAX_SIDE)) continue;
        throw std::runtime_error(fmt::format("\"{}\" does not fit on a page of {} pixels; lower its data-density",
                                             file.DrawingNameOf(layers.front()), MAX_SIDE));
    }
}

std::vector<Page> LayOutPages(const std::vector<ArtFile>& files) {
    // The set gives each pack once and in a fixed order, so the order of the pages does not depend
    // on which file comes first.
    std::set<std::string> packs;
    for (const auto& file : files) packs.insert(file.Pack());

    std::vector<Page> pages;
    for (size_t level = 0; level < LEVELS.size(); ++level) {
        for (const auto& pack : packs) LayOutLevel(files, pack, level, pages);
    }
    return pages;
}

}  // namespace velmora::bake
