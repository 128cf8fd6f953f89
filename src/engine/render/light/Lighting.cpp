/*
 * Works out how light changes a camera's picture, in two calls: Prepare before the picture's pass,
 * then Apply with its result once the world is drawn. Prepare collects the visible lights and
 * either settles for one flat colour or paints the light map. Both read the profile of the latest
 * grading.
 */
#include "engine/render/light/Lighting.h"

#include "engine/render/Camera.h"
#include "engine/render/light/Grading.h"
#include "engine/render/light/Light.h"

namespace velmora::inline engine {
namespace {

// Stretched over a picture of any shape.
constexpr Vec2i MAP_SIZE{384, 216};
constexpr int RAMP_SIDE = 64;
// Multiplying by this with the doubling blend changes nothing, as 0.5 * 2 = 1. A stored 1 doubles
// the brightness.
constexpr Colour HALF{0.5f, 0.5f, 0.5f, 1};

const GradingProfile NO_GRADING;

/// A white texture whose alpha is a function of the place in it, from (0, 0) to (1, 1).
AssetRef<Texture> Ramp(float (*alphaAt)(Vec2)) {
    Pixels pixels({RAMP_SIDE, RAMP_SIDE});
    for (Vec2i place; place.y < RAMP_SIDE; ++place.y) {
        for (place.x = 0; place.x < RAMP_SIDE; ++place.x) {
            // Dividing by 63 rather than 64 makes the last pixel exactly 1.
            pixels.At(place) = Rgba::From(Colour::WHITE.WithAlpha(alphaAt(Vec2(place) / (RAMP_SIDE - 1.0f))));
        }
    }
    return Texture::From(std::move(pixels));
}

float FalloffAt(Vec2 place) {
    // The exponent runs from 0.5 at the top to 4 at the bottom. Halfway through the fade, that
    // leaves about 0.71 or 0.06 of the light.
    return std::pow(glm::smoothstep(0.0f, 1.0f, 1 - place.x), std::exp2(3 * place.y - 1));
}

float VignetteAt(Vec2 place) {
    return glm::smoothstep(0.3f, 0.75f, glm::distance(place, Vec2(0.5f)));
}

}  // namespace

Lighting::Exposure Lighting::Prepare(DrawList& list, const Camera& camera, Vec2i pictureSize) {
    const Affine view = camera.ViewFor(pictureSize);
    FindVisible(view.Inverse().Enclose({{}, pictureSize}), camera.LayerMask());
    if (_visible.empty() && Profile().vignette.a <= 0) return {GlobalLight() * Profile().multiply.WithAlpha(1) * HALF};
    // Scales picture pixels to map pixels, each axis by itself: a width of 1920 is scaled by 384 /
    // 1920 = 0.2.
    PaintMap(list, Affine::From({}, 0, Vec2(MAP_SIZE) / Vec2(pictureSize)) * view);
    return {Colour::WHITE, _map.Get()};
}

void Lighting::Apply(DrawList& list, const Exposure& exposure) const {
    list.SetBlend(EBlend::DoubleMultiply);
    if (exposure.map || exposure.colour != HALF) list.Fill(exposure.colour, exposure.map);
    list.SetBlend(EBlend::Add);
    if (Profile().add.WithAlpha(1) != Colour::BLACK) list.Fill(Profile().add);
    list.SetBlend(EBlend::Normal);
}

const GradingProfile& Lighting::Profile() const {
    // If the latest grading has no profile, earlier ones are not asked.
    return !_gradings.empty() && _gradings.back()->Profile() ? *_gradings.back()->Profile() : NO_GRADING;
}

Colour Lighting::GlobalLight() const {
    // Stays unset without global lights, which differs from global lights that add up to black.
    std::optional<Colour> sum;
    for (const Light* light : _lights) {
        if (light->Kind() == ELightKind::Global) sum = sum.value_or(Colour::BLACK) + light->Emitted();
    }
    return sum.value_or(Colour::WHITE).WithAlpha(1);
}

void Lighting::FindVisible(const Box& area, unsigned layerMask) {
    _visible.clear();
    for (Light* light : _lights) {
        const bool shines = light->Kind() != ELightKind::Global && light->Emitted() != Colour::BLACK;
        // Bounds comes last, so the mesh of a light that is dark or masked out is not rebuilt for
        // nothing.
        if (shines && layerMask >> light->Object().Layer() & 1 && light->Bounds().Overlaps(area))
            _visible.push_back(light);
    }
    // Light adds up in any order, and this one needs the fewest batches.
    std::ranges::partition(_visible, [](const Light* light) { return light->Kind() == ELightKind::Sprite; });
}

void Lighting::PaintMap(DrawList& list, const Affine& view) {
    if (!_map) {
        _map = Texture::Target(MAP_SIZE);
        _falloffs = Ramp(FalloffAt);
        _vignette = Ramp(VignetteAt);
    }
    const Colour scale = Profile().multiply.WithAlpha(1) * HALF;
    list.BeginPass(_map, GlobalLight() * scale);
    list.SetView(view);
    // The lamps factor is left out of the pass's starting colour, so global light keeps its
    // strength.
    list.SetTint((scale * Profile().lamps).WithAlpha(1));
    list.SetBlend(EBlend::Add);
    for (Light* light : _visible) light->Draw(list, *_falloffs);
    // The vignette has to be at half strength like the rest of the map.
    list.SetTint(HALF);
    list.SetBlend(EBlend::Normal);
    list.Fill(Profile().vignette, _vignette.Get());
}

}  // namespace velmora::inline engine
