/*
 * Shapes a light as triangles and hands them to a draw list. The setters that go through Reshape
 * only mark the mesh stale; Bounds and Draw rebuild it when they next need it. Along the mesh, the
 * horizontal texture coordinate runs from 0 at full light to 1 where it is gone, while the
 * vertical one picks the falloff, so the fading itself comes from the texture given to Draw. While
 * enabled, a light is registered with Lighting.
 */
#include "engine/render/light/Light.h"

#include "engine/render/light/Lighting.h"

namespace velmora::inline engine {
namespace {

constexpr float FULL_CIRCLE = 360;
constexpr float DEGREES_PER_SPOKE = 15;
constexpr int FEWEST_SPOKES = 12;

Vec2 Turned(Vec2 direction, float degrees) {
    return Affine::From({}, degrees, {1, 1}).Direction(direction);
}

// Equal neighbours are dropped, and so is a last point that repeats the first, since a side
// without length has no direction to take a normal from. BuildShape relies on the anticlockwise
// order to tell outwards from inwards.
std::vector<Vec2> AnticlockwiseOutline(const std::vector<Vec2>& shape) {
    std::vector<Vec2> outline(shape.begin(), shape.begin() + std::min(shape.size(), Light::MOST_SHAPE_POINTS));
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (IsClockwise(outline)) std::ranges::reverse(outline);
    return outline;
}

}  // namespace

void Light::Describe(Fields<Light>& fields) {
    fields.Add("kind", &Light::_kind)
        .Add("colour", &Light::_tint)
        .Add("intensity", &Light::_intensity)
        .Add("falloff", &Light::_falloff)
        .Add("radii", &Light::_radii)
        .Add("angles", &Light::_angles)
        .Add("shape", &Light::_shape)
        .Add("falloffSize", &Light::_falloffSize)
        .Add("sprite", &Light::_sprite);
}

void Light::OnEnable() {
    Lighting::Get().Add(*this);
}

// Lighting holds only the light's address, so it has to be taken out again here.
void Light::OnDisable() {
    Lighting::Get().Remove(*this);
}

Box Light::Bounds() {
    RefreshMesh();
    return Object().LocalToWorld().Enclose(_extent);
}

void Light::Draw(DrawList& list, Texture& falloffs) {
    RefreshMesh();
    if (_kind == ELightKind::Sprite && _sprite) list.AddSprite(*_sprite, Object().LocalToWorld(), Emitted());
    list.AddTriangles(&falloffs, _mesh.vertices, _mesh.indices, Object().LocalToWorld(), Emitted());
}

// The extent is kept in the object's own space, so moving the object needs no rebuild. A sprite or
// global light ends up with an empty mesh.
void Light::RefreshMesh() {
    if (!std::exchange(_isMeshStale, false)) return;
    _mesh.Clear();
    if (_kind == ELightKind::Point) BuildCone();
    if (_kind == ELightKind::Freeform) BuildShape();
    _extent = _kind == ELightKind::Sprite && _sprite ? _sprite->Quad() : Box{};
    for (const Vertex& vertex : _mesh.vertices) _extent = _extent.Including(vertex.position);
}

void Light::BuildCone() {
    if (!(_angles.y > 0 && _radii.y > 0)) return;
    const float opening = std::min(_angles.y, FULL_CIRCLE);
    const float innerRadius = std::clamp(_radii.x, 0.0f, _radii.y);
    // A full circle gets 360 / 15 = 24 steps, while a cone of 90 degrees would get 6 and is raised
    // to 12.
    const int spokes = std::max(FEWEST_SPOKES, static_cast<int>(opening / DEGREES_PER_SPOKE));
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        const float degrees = opening * (static_cast<float>(spoke) / static_cast<float>(spokes) - 0.5f);
        // The angle is doubled because the angles measure whole openings. With angles of 60 and
        // 90, a spoke 37.5 degrees off the axis is (75 - 60) / 30 = 0.5 faded. The test also keeps
        // the two ends of the range from being equal.
        const float faded = _angles.x < opening ? InverseLerp(_angles.x, opening, 2 * std::abs(degrees)) : 0;
        const Rgba colour = Rgba::From(Colour::WHITE.WithAlpha(glm::smoothstep(0.0f, 1.0f, 1 - faded)));
        const Vec2 direction = Turned({0, 1}, degrees);
        // A row is centre, inner edge and outer edge. Without an inner radius the first two would
        // coincide, so the centre is left out, and JoinRows must be told the same width.
        if (innerRadius > 0) _mesh.vertices.push_back({{}, colour, FalloffUv(0)});
        _mesh.vertices.push_back({direction * innerRadius, colour, FalloffUv(0)});
        _mesh.vertices.push_back({direction * _radii.y, colour, FalloffUv(1)});
    }
    _mesh.JoinRows(0, innerRadius > 0 ? 3 : 2);
}

void Light::BuildShape() {
    const std::vector<Vec2> outline = AnticlockwiseOutline(_shape);
    const std::size_t count = outline.size();
    if (count < 3) return;
    _mesh.AddPolygon(outline, {}, FalloffUv(0));

    const int first = _mesh.NextIndex();
    const auto addSpoke = [&](Vec2 corner, Vec2 outwards) {
        _mesh.vertices.push_back({corner, {}, FalloffUv(0)});
        _mesh.vertices.push_back({corner + outwards * std::max(_falloffSize, 0.0f), {}, FalloffUv(1)});
    };
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 corner = outline[index];
        const Vec2 before = -NormalTo(corner - outline[(index + count - 1) % count]);
        const Vec2 after = -NormalTo(outline[(index + 1) % count] - corner);
        // The signed turn between the normals of both sides, positive at an outward corner. A
        // square's corner turns by 90 degrees, which makes 3 steps and thus 4 spokes, at 0, 30, 60
        // and 90.
        const float turn = glm::degrees(std::atan2(SideOf({}, before, after), glm::dot(before, after)));
        // An inward corner gets one spoke between its sides, since more would overlap and shine twice.
        const float steps = std::ceil(turn / (2 * DEGREES_PER_SPOKE));
        if (!(steps > 0)) addSpoke(corner, Turned(before, turn / 2));
        for (float step = 0; steps > 0 && step <= steps; ++step) addSpoke(corner, Turned(before, turn * step / steps));
    }
    // The first spoke is repeated at the end, so that joining neighbouring rows closes the ring.
    for (const int index : {first, first + 1}) _mesh.vertices.push_back(Vertex(_mesh.vertices[index]));
    _mesh.JoinRows(first, 2);
}

}  // namespace velmora::inline engine
