#include "editor/tools/grid/GridRenderer.h"

#include "core/flow/PlaymodeChanger.h"
#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "core/util/Log.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "engine/render/LineRenderer.h"
#include "play/camera/CameraController.h"

namespace velmora {
namespace {

/// A diamond is this many cells wide and high.
constexpr int GRID_STEPS = 2;
/// The lines pass between the cells at the diamonds' centres.
constexpr float OFFSET_MULTIPLIER = 0.5f;
/// The line's width as a share of the view's height, so that it looks the same at every zoom.
constexpr float LINE_WIDTH = 0.0014f;

}  // namespace

void GridRenderer::SetEnabled(bool enabled) {
    if (!_instance) {
        return Log::PostLog(
            ESeverity::Warning,
            "GridRenderer.SetEnabled :: Attempted to set grid renderer enabled to {0} but instance did not exist!",
            enabled);
    }
    SaveData::SetBool(EToggleOptions::GridVisual, enabled);
    _instance->ApplyStoredOption();
    OnGridEnabledChanged.Raise(enabled);
}

void GridRenderer::Toggle() {
    if (_instance) return SetEnabled(!GridEnabled());
    Log::PostLog(ESeverity::Warning,
                 "GridRenderer.Toggle :: Attempted to toggle grid renderer but instance did not exist!");
}

void GridRenderer::OnCreate() {
    // The grid on the same object removes an older one, and that one's renderer with it.
    _instance = this;
    _lineRenderer = RequireComponent<LineRenderer>();
    _grid = RequireComponent<ArchitectGrid>();
    ApplyStoredOption();
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &GridRenderer::ApplyStoredOption);
}

void GridRenderer::OnAfterFrame() {
    const auto camera = CameraController::MainCamera();
    if (!camera || !_lineRenderer->IsEnabled()) return;
    if (const Box view = camera->VisibleArea(); view != _bufferedView) Rebuild(view);
}

void GridRenderer::ApplyStoredOption() {
    _gridEnabled = SaveData::GetBool(EToggleOptions::GridVisual);
    _lineRenderer->SetEnabled(_gridEnabled && PlaymodeChanger::IsIn(EGameState::Architect));
}

void GridRenderer::Rebuild(const Box& view) {
    _bufferedView = view;
    const auto round = [&](Vec2 corner, ERoundMode mode) {
        return Vec2(_grid->GetXPositionFor(corner.x, mode, GRID_STEPS),
                    _grid->GetYPositionFor(corner.y, mode, GRID_STEPS));
    };
    const Box lattice{round(view.min, ERoundMode::Floor), round(view.max, ERoundMode::Ceil)};
    const Box area = lattice.Grown(_grid->CellSize() * OFFSET_MULTIPLIER);
    _points.clear();
    AddDiagonals(area.min, area.max);
    // The line gets from the one set of diagonals to the other along the top edge, out of sight.
    _points.push_back(area.max);
    _points.emplace_back(area.min.x, area.max.y);
    AddDiagonals({area.min.x, area.max.y}, {area.max.x, area.min.y});
    _lineRenderer->SetWidth(view.Size().y * LINE_WIDTH);
    _lineRenderer->SetPoints(_points);
}

// Two points walk from the corner to its opposite, one round each side of the area, and are joined at every step.
void GridRenderer::AddDiagonals(Vec2 corner, Vec2 opposite) {
    const Vec2 cell = _grid->CellSize() * glm::sign(opposite - corner);
    const Vec2 cells = (opposite - corner) / cell;
    const auto pointAt = [&](float across, float up) { return corner + Vec2(across, up) * cell; };

    bool flip = false;
    for (float walked = GRID_STEPS; walked < cells.x + cells.y; walked += GRID_STEPS) {
        const Vec2 start = pointAt(std::max(walked - cells.y, 0.0f), std::min(walked, cells.y));
        const Vec2 end = pointAt(std::min(walked, cells.x), std::max(walked - cells.x, 0.0f));
        _points.push_back(flip ? end : start);
        _points.push_back(flip ? start : end);
        flip = !flip;
    }
}

}  // namespace velmora
