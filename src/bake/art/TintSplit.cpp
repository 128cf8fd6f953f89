#include "bake/art/TintSplit.h"

namespace velmora::bake {

namespace {

constexpr int OPAQUE = 255;

/// Less than this of a pixel, out of 255, is rounding noise.
constexpr int FAINT = 2;

/// How much of a pixel one fill must supply, and how much the layers above leave to it and all that is behind it.
struct Share {
    int own = 0;
    int available = 0;
};

uint8_t Ratio(int portion, int whole) {
    return static_cast<uint8_t>(std::min((portion * OPAQUE + whole / 2) / whole, OPAQUE));
}

template <class ShareAt>
Image Fill(glm::ivec2 size, ShareAt shareAt) {
    Image fill(size);
    ForEachPixel(size, [&](glm::ivec2 at) {
        Share share = shareAt(at);
        if (share.available < FAINT) {
            // Any alpha is right where the fill is covered. Carrying on from the neighbours keeps filtering seamless.
            share = {};
            ForEachAround(at, size, [&](glm::ivec2 neighbour) {
                share.own += shareAt(neighbour).own;
                share.available += shareAt(neighbour).available;
            });
        }
        fill[at] = Pixel(OPAQUE, OPAQUE, OPAQUE, share.own > 0 ? Ratio(share.own, share.available) : 0);
    });
    return fill;
}

/// Filtering mixes in the colour of transparent pixels, so they take that of the visible ones beside them.
void BleedColours(Image& image) {
    ForEachPixel(image.Size(), [&](glm::ivec2 at) {
        if (image[at].a > 0) return;
        glm::ivec3 sum(0);
        int weight = 0;
        ForEachAround(at, image.Size(), [&](glm::ivec2 neighbour) {
            sum += glm::ivec3(image[neighbour]) * int{image[neighbour].a};
            weight += image[neighbour].a;
        });
        if (weight > 0) image[at] = Pixel(sum / weight, 0);
    });
}

}  // namespace

TintRenderings TintRenderings::Halved() const {
    TintRenderings half{black.Halved()};
    for (const auto& white : whites) half.whites.push_back(white.Halved());
    return half;
}

std::vector<Image> SplitByTints(const TintRenderings& renderings) {
    const auto& black = renderings.black;
    const auto size = black.Size();
    const auto index = [&](glm::ivec2 at) { return static_cast<size_t>(at.y) * size.x + at.x; };

    // What shows of the background and of the fills so far.
    std::vector<int> behind(black.Pixels().size());
    ForEachPixel(size, [&](glm::ivec2 at) { behind[index(at)] = OPAQUE - black[at].a; });

    std::vector<Image> layers;
    for (const auto& white : renderings.whites) {
        const auto coverage = [&](glm::ivec2 at) { return std::max(white[at].g - black[at].g, 0); };
        ForEachPixel(size, [&](glm::ivec2 at) { behind[index(at)] += coverage(at); });
        layers.push_back(Fill(size, [&](glm::ivec2 at) { return Share{coverage(at), behind[index(at)]}; }));
    }

    Image& ink = layers.emplace_back(size);
    ForEachPixel(size, [&](glm::ivec2 at) {
        const int alpha = OPAQUE - behind[index(at)];
        if (alpha < FAINT) return;
        ink[at] = Pixel(Ratio(black[at].r, alpha), Ratio(black[at].g, alpha), Ratio(black[at].b, alpha), alpha);
    });
    BleedColours(ink);
    return layers;
}

}  // namespace velmora::bake
