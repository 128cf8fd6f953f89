/*
 * Measures, crops, shrinks and pastes pictures through an indexing operator that does no bounds
 * check, so boxes and positions must lie within the image.
 */
#include "bake/picture/Image.h"

namespace velmora::bake {

PixelBox Image::VisibleBounds() const {
    // The bounds start inside out, so a picture without a visible pixel yields a box that is
    // empty.
    PixelBox bounds{_size, {0, 0}};
    ForEachPixel(_size, [&](glm::ivec2 at) {
        if ((*this)[at].a > 0) bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at + 1)};
    });
    return bounds;
}

Image Image::Cropped(PixelBox box) const {
    Image cropped(box.Size());
    for (int y = box.min.y; y < box.max.y; ++y) {
        std::copy_n(&(*this)[{box.min.x, y}], box.Size().x, &cropped[{0, y - box.min.y}]);
    }
    return cropped;
}

Image Image::Halved() const {
    Image half(_size / 2);
    ForEachPixel(half.Size(), [&](glm::ivec2 at) {
        const auto sample = [&](int x, int y) { return glm::ivec4((*this)[2 * at + glm::ivec2(x, y)]); };
        // Adding 2 rounds to the nearest value: 1, 1, 1 and 0 give 5 / 4 = 1 rather than 0.
        half[at] = (sample(0, 0) + sample(1, 0) + sample(0, 1) + sample(1, 1) + 2) / 4;
    });
    return half;
}

void Image::PasteExtruded(const Image& image, glm::ivec2 at, int gutter) {
    const auto size = image.Size();
    for (int y = -gutter; y < size.y + gutter; ++y) {
        // Rows in the gutter repeat the nearest edge row, so the image needs at least one pixel.
        const Pixel* from = &image[{0, std::clamp(y, 0, size.y - 1)}];
        Pixel* to = std::fill_n(&(*this)[at + glm::ivec2(-gutter, y)], gutter, from[0]);
        std::fill_n(std::copy_n(from, size.x, to), gutter, from[size.x - 1]);
    }
}

}  // namespace velmora::bake
