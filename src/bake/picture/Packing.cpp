/*
 * Packs rectangles onto pages by setting them, tallest first, against a skyline of what is already
 * placed. PackPages cuts the bundles into consecutive runs, whose length CountThatFit finds by
 * trial packing at full width. PackSnugly then packs the chosen run again for a smaller page, and
 * relies on that run having passed FitsOnPage.
 */
#include "bake/picture/Packing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <glm/common.hpp>

namespace velmora::bake {

namespace {

/// The lower edge of all that has been placed in a strip, as ledges from left to right.
class Skyline {
public:
    explicit Skyline(int width) : _ledges{{0, 0}, {width, 0}} {}

    /// Puts a rectangle that is no wider than the strip as near to the top as it will go.
    glm::ivec2 Place(glm::ivec2 size) {
        glm::ivec2 best(0, INT_MAX);
        for (auto first = _ledges.begin(); first->x + size.x <= _ledges.back().x; ++first) {
            int y = 0;
            // The deepest ledge above the rectangle decides its y, and the walk stops once it
            // cannot beat the best. Ties go to the left.
            for (auto ledge = first; ledge->x < first->x + size.x && y < best.y; ++ledge) y = std::max(y, ledge->y);
            if (y < best.y) best = {first->x, y};
        }
        Cover(best.x, best.x + size.x, best.y + size.y);
        return best;
    }

private:
    void Cover(int left, int right, int y) {
        const auto first = std::ranges::find(_ledges, left, &glm::ivec2::x);
        const auto beyond = std::find_if(first, _ledges.end(), [&](glm::ivec2 ledge) { return ledge.x > right; });
        // What is left of the last covered ledge keeps its old depth. In a strip of width 10,
        // placing 4 x 3 turns (0,0), (10,0) into (0,3), (4,0), (10,0). At the strip's right edge
        // the remainder restores the end marker.
        const glm::ivec2 remainder(right, std::prev(beyond)->y);
        _ledges.insert(_ledges.erase(first, beyond), {{left, y}, remainder});
    }

    /// The left end of each ledge. The last only marks the strip's right edge.
    std::vector<glm::ivec2> _ledges;
};

PageLayout PackStrip(Bundle sizes, int width) {
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // The index settles equal heights, so that the same sizes give the same layout.
    std::ranges::sort(tallestFirst, {}, [&](size_t i) { return std::pair(-sizes[i].y, i); });

    Skyline skyline(width);
    PageLayout page{.corners = std::vector<glm::ivec2>(sizes.size())};
    for (const size_t i : tallestFirst) {
        page.corners[i] = skyline.Place(sizes[i]);
        page.size = glm::max(page.size, page.corners[i] + sizes[i]);
    }
    return page;
}

double AreaOf(Bundle sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0.0,
                           [](double sum, glm::dvec2 size) { return sum + size.x * size.y; });
}

int WidestOf(Bundle sizes) {
    return std::ranges::max(sizes, {}, &glm::ivec2::x).x;
}

PageLayout PackSnugly(Bundle sizes, int maxSide) {
    const int squareSide = static_cast<int>(std::sqrt(AreaOf(sizes)));
    // Four sizes of 10 x 10 have an area of 400, so this tries a width of 20 and gets a page of 20
    // x 20.
    const auto square = PackStrip(sizes, std::clamp(squareSide, WidestOf(sizes), maxSide));
    const auto wide = PackStrip(sizes, maxSide);
    const bool isSmaller = AreaOf({&square.size, 1}) <= AreaOf({&wide.size, 1});
    // The narrower strip may outgrow the page's height, but the wide one is the packing that
    // FitsOnPage approved.
    return isSmaller && square.size.y <= maxSide ? square : wide;
}

std::vector<glm::ivec2> Join(std::span<const Bundle> bundles) {
    std::vector<glm::ivec2> sizes;
    for (const auto bundle : bundles) sizes.insert(sizes.end(), bundle.begin(), bundle.end());
    return sizes;
}

size_t CountThatFit(std::span<const Bundle> bundles, int maxSide) {
    if (FitsOnPage(Join(bundles), maxSide)) return bundles.size();
    size_t fitting = 0;
    // A run of `fitting` fits and one of `tooMany` does not. With 5 bundles the first trial is 2,
    // then 3 if those fit or 1 if not. Zero remains when the first bundle fails alone.
    for (size_t tooMany = bundles.size(); fitting + 1 < tooMany;) {
        const size_t count = std::midpoint(fitting, tooMany);
        (FitsOnPage(Join(bundles.first(count)), maxSide) ? fitting : tooMany) = count;
    }
    return fitting;
}

}  // namespace

bool FitsOnPage(Bundle bundle, int maxSide) {
    // The width is tested before packing because Place finds no spot for a rectangle wider than
    // its strip. The bundle must not be empty, as WidestOf takes a maximum.
    return AreaOf(bundle) <= std::pow(maxSide, 2) && WidestOf(bundle) <= maxSide &&
           PackStrip(bundle, maxSide).size.y <= maxSide;
}

std::vector<PageLayout> PackPages(std::span<const Bundle> bundles, int maxSide) {
    std::vector<PageLayout> pages;
    while (!bundles.empty()) {
        const size_t count = CountThatFit(bundles, maxSide);
        if (count == 0) throw std::runtime_error("a picture is too large for a page");
        pages.push_back(PackSnugly(Join(bundles.first(count)), maxSide));
        bundles = bundles.subspan(count);
    }
    return pages;
}

}  // namespace velmora::bake
