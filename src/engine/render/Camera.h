#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// An upright, orthographic view of the world, centred on its object. It draws to the screen or, given a target size,
/// into a texture with alpha; in both cases on every drawn frame while it is enabled.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The camera of the screen: of those without a target, the one enabled last. There may be none.
    static Camera* Main();

    /// Half the view's height, in world units.
    float Size() const { return _size; }
    void SetSize(float size);
    const Colour& Background() const { return _background; }
    void SetBackground(const Colour& colour) { _background = colour; }
    /// A bit for each object layer that it sees; "layers" in content, as a list.
    unsigned LayerMask() const { return _layerMask; }
    void SetLayerMask(unsigned mask) { _layerMask = mask; }
    /// Whether lights and grading apply.
    bool IsLit() const { return _lit; }

    const AssetRef<Texture>& Target() const { return _target; }
    void SetTargetSize(Vec2i pixels) { _target = Texture::Target(pixels); }
    /// Of the target, or else of the screen.
    Vec2i PixelSize() const;
    float Aspect() const;

    Box VisibleArea() const;
    Vec2 ScreenToWorld(Vec2 screen) const { return ViewFor(PixelSize()).Inverse().Point(screen); }
    Vec2 WorldToScreen(Vec2 world) const { return ViewFor(PixelSize()).Point(world); }
    /// From the world to the pixels of a picture of that size.
    Affine ViewFor(Vec2i pixels) const;

    /// Draws what it sees at this moment, without the interface, and reads it back. It need not be enabled.
    Pixels Capture() const { return Capture(PixelSize()); }
    Pixels Capture(Vec2i pixels) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetLayers(const std::vector<int>& layers);

    float _size = 5;
    Colour _background = Colour::CLEAR;
    unsigned _layerMask = ~0u;
    bool _lit = true;
    AssetRef<Texture> _target;
};

}  // namespace velmora::inline engine
