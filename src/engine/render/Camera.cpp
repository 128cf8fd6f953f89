/*
 * Turns an object's position and half a view's height into the transform from world to pixels, and
 * keeps the world painter informed of which cameras are enabled. A capture has the painter record
 * a list, submits it and reads the picture back.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Display.h"
#include "engine/render/Gpu.h"
#include "engine/render/WorldPainter.h"

namespace velmora::inline engine {
namespace {

// `ViewFor` divides by the size, so it has to stay above zero.
constexpr float SMALLEST_SIZE = 0.001f;
constexpr int OBJECT_LAYERS = 32;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("size", &Camera::SetSize)
        .Add("background", &Camera::_background)
        .Add("layers", &Camera::SetLayers)
        .Add("lit", &Camera::_lit)
        .Add("targetSize", &Camera::SetTargetSize);
}

Camera* Camera::Main() {
    return WorldPainter::Get().MainCamera();
}

void Camera::SetSize(float size) {
    _size = std::max(SMALLEST_SIZE, size);
}

// The list replaces the whole mask, so an empty one sees no layer; layers 0 and 3 give the bits
// 1001.
void Camera::SetLayers(const std::vector<int>& layers) {
    _layerMask = 0;
    for (const int layer : layers) {
        if (layer < 0 || layer >= OBJECT_LAYERS)
            throw ContentError(fmt::format("{}: there is no layer {}", Object().Path(), layer));
        _layerMask |= 1u << layer;
    }
}

Vec2i Camera::PixelSize() const {
    return _target ? _target->Size() : Display::Size();
}

float Camera::Aspect() const {
    const Vec2 pixels = PixelSize();
    return pixels.x / pixels.y;
}

Box Camera::VisibleArea() const {
    return Box::Around(Position(), Vec2(Aspect(), 1) * (2 * _size));
}

// With size 5, position (2, 1) and 1920 by 1080 pixels, the scale is 108 and the offset (744,
// 432), which puts the object at the middle, (960, 540).
Affine Camera::ViewFor(Vec2i pixels) const {
    const float scale = static_cast<float>(pixels.y) / (2 * _size);
    return {{scale, 0}, {0, scale}, Vec2(pixels) * 0.5f - Vec2(Position()) * scale};
}

Pixels Camera::Capture(Vec2i pixels) const {
    const AssetRef<Texture> picture = _target && _target->Size() == pixels ? _target : Texture::Target(pixels);
    DrawList list;
    WorldPainter::Get().Paint(list, *this, picture);
    Gpu::Get().Submit(list);
    return picture->ReadPixels();
}

void Camera::OnEnable() {
    WorldPainter::Get().Add(*this);
}

void Camera::OnDisable() {
    WorldPainter::Get().Remove(*this);
}

}  // namespace velmora::inline engine
