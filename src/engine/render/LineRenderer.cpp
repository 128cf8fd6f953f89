#include "engine/render/LineRenderer.h"

namespace velmora::inline engine {
namespace {

constexpr float SHORTEST_SEGMENT = 1e-5f;
constexpr float LARGEST_TURN_STEP = glm::radians(30.0f);

/// Swings the line's cross-section round the corner, which leaves no spike however sharp that is.
void AddJoin(std::vector<LinePoint>& course, LinePoint from, Vec2 toNormal) {
    const float start = std::atan2(from.normal.y, from.normal.x);
    const float turn = std::atan2(SideOf({}, from.normal, toNormal), glm::dot(from.normal, toNormal));
    const float steps = std::ceil(std::abs(turn) / LARGEST_TURN_STEP);
    for (float step = 1; step <= steps; ++step) {
        const float angle = start + turn * step / steps;
        course.push_back({from.position, {std::cos(angle), std::sin(angle)}});
    }
}

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Add("points", &LineRenderer::SetPoints)
        .Add("width", &LineRenderer::_width)
        .Add("closed", &LineRenderer::_closed);
}

void LineRenderer::SetPoints(const std::vector<Vec2>& points) {
    _points = points;
    _extent = _points.empty() ? Box{} : Box{_points[0], _points[0]};
    for (const Vec2& point : _points) _extent = _extent.Including(point);
    _meshPixelWidth.reset();
}

void LineRenderer::SetWidth(float width) {
    if (std::exchange(_width, width) != width) _meshPixelWidth.reset();
}

void LineRenderer::SetClosed(bool closed) {
    if (std::exchange(_closed, closed) != closed) _meshPixelWidth.reset();
}

void LineRenderer::Draw(DrawList& list) {
    const float pixelWidth = SteppedPixelWidth(list.PixelsPerUnit());
    if (std::exchange(_meshPixelWidth, pixelWidth) != pixelWidth) Rebuild(pixelWidth);
    list.AddTriangles(nullptr, _mesh.vertices, _mesh.indices, {}, Tint());
}

void LineRenderer::Rebuild(float pixelWidth) {
    _course.clear();
    for (std::size_t index = 1; index < _points.size() + (_closed ? 1 : 0); ++index) {
        const Vec2 from = _points[index - 1];
        const Vec2 to = _points[index % _points.size()];
        if (!(glm::distance(from, to) > SHORTEST_SEGMENT)) continue;
        const Vec2 normal = NormalTo(to - from);
        _course.empty() ? _course.push_back({from, normal}) : AddJoin(_course, _course.back(), normal);
        _course.push_back({to, normal});
    }
    if (_closed && !_course.empty()) AddJoin(_course, _course.back(), _course.front().normal);
    _mesh.Clear();
    _mesh.AddLine(_course, _width, pixelWidth, Colour::WHITE);
}

}  // namespace velmora::inline engine
