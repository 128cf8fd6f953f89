#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/common.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace velmora::bake {

/// A rectangle from `min` up to, but not including, `max`.
template <class Point>
struct Box {
    Point min{0};
    Point max{0};

    Point Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
};

using PixelBox = Box<glm::ivec2>;
using Area = Box<glm::dvec2>;
using Pixel = glm::u8vec4;

/// RGBA pixels in rows from the top. Whether they are premultiplied is for the owner to say.
class Image {
public:
    Image() = default;
    explicit Image(glm::ivec2 size) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, Pixel(0)) {}

    glm::ivec2 Size() const { return _size; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel& operator[](glm::ivec2 at) { return _pixels[static_cast<size_t>(at.y) * _size.x + at.x]; }
    const Pixel& operator[](glm::ivec2 at) const { return _pixels[static_cast<size_t>(at.y) * _size.x + at.x]; }

    /// The smallest box around all pixels that are not wholly transparent.
    PixelBox VisibleBounds() const;

    Image Cropped(PixelBox box) const;

    /// Averages blocks of two by two, which is only right for premultiplied pixels.
    Image Halved() const;

    /// Copies `image` to `at`, and repeats its edge pixels for `gutter` more on every side.
    void PasteExtruded(const Image& image, glm::ivec2 at, int gutter);

private:
    glm::ivec2 _size{0};
    std::vector<Pixel> _pixels;
};

template <class Visit>
void ForEachPixel(glm::ivec2 size, Visit visit) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) visit(glm::ivec2(x, y));
    }
}

/// Visits a pixel and those of the eight around it that lie within `size`.
template <class Visit>
void ForEachAround(glm::ivec2 at, glm::ivec2 size, Visit visit) {
    for (int y = std::max(at.y - 1, 0); y < std::min(at.y + 2, size.y); ++y) {
        for (int x = std::max(at.x - 1, 0); x < std::min(at.x + 2, size.x); ++x) visit(glm::ivec2(x, y));
    }
}

}  // namespace velmora::bake
