#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// Saved maps hold these by number.
enum class ELightKind { Freeform = 1, Sprite = 2, Point = 3, Global = 4 };

/// Adds its colour to the light that falls on the world while it is enabled. Without any global light, the world is lit
/// plain white.
class Light final : public Component {
public:
    /// The points of a shape beyond this many are left out.
    static constexpr std::size_t MOST_SHAPE_POINTS = 128;

    static void Describe(Fields<Light>& fields);

    ELightKind Kind() const { return _kind; }
    void SetKind(ELightKind kind) { Reshape(_kind, kind); }
    /// "colour" in content.
    const Colour& Tint() const { return _tint; }
    void SetTint(const Colour& tint) { _tint = tint; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// From 0, where the light carries far into its fading edge, to 1, where it drops at once.
    float Falloff() const { return _falloff; }
    void SetFalloff(float falloff) { Reshape(_falloff, falloff); }

    /// A point light is full within the first radius and gone at the second.
    Vec2 Radii() const { return _radii; }
    void SetRadii(Vec2 radii) { Reshape(_radii, radii); }
    /// The same for the opening of its cone, in degrees. The cone points up, and 360 is all round.
    Vec2 Angles() const { return _angles; }
    void SetAngles(Vec2 degrees) { Reshape(_angles, degrees); }

    /// A freeform light is full within its shape, and fades over its falloff size around that.
    const std::vector<Vec2>& Shape() const { return _shape; }
    void SetShape(std::vector<Vec2> shape) { Reshape(_shape, std::move(shape)); }
    float FalloffSize() const { return _falloffSize; }
    void SetFalloffSize(float size) { Reshape(_falloffSize, size); }

    const AssetRef<Sprite>& CurrentSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { Reshape(_sprite, std::move(sprite)); }

    /// Its colour at its intensity.
    Colour Emitted() const { return (_tint * (_intensity * _tint.a)).WithAlpha(1); }
    /// What a light that is not global reaches, in the world.
    Box Bounds();
    /// The texture holds the fading edge from left to right, for each falloff from top to bottom.
    void Draw(DrawList& list, Texture& falloffs);

private:
    template <class T>
    void Reshape(T& field, T value) {
        field = std::move(value);
        _isMeshStale = true;
    }

    void OnEnable() override;
    void OnDisable() override;
    void RefreshMesh();
    void BuildCone();
    void BuildShape();
    Vec2 FalloffUv(float faded) const { return {faded, Clamp01(_falloff)}; }

    ELightKind _kind = ELightKind::Point;
    Colour _tint;
    float _intensity = 1;
    float _falloff = 0.5f;
    Vec2 _radii{0, 1};
    Vec2 _angles{360, 360};
    std::vector<Vec2> _shape;
    float _falloffSize = 0.5f;
    AssetRef<Sprite> _sprite;

    Mesh _mesh;
    Box _extent;
    bool _isMeshStale = true;
};

}  // namespace velmora::inline engine
