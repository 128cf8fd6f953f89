#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace velmora::inline engine {

/// A smooth-edged polyline with round joins. Its points are in the world, wherever its object is.
class LineRenderer final : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(const std::vector<Vec2>& points);
    void SetWidth(float width);
    /// Whether the last point is joined to the first.
    void SetClosed(bool closed);

    Box Bounds() const override { return _extent.Grown(Vec2(_width)); }
    void Draw(DrawList& list) override;

private:
    void Rebuild(float pixelWidth);

    std::vector<Vec2> _points;
    float _width = 0.05f;
    bool _closed = false;
    Box _extent;
    std::vector<LinePoint> _course;
    Mesh _mesh;
    /// Nothing while the mesh is out of date.
    std::optional<float> _meshPixelWidth;
};

}  // namespace velmora::inline engine
