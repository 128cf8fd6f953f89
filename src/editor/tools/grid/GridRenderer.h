#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class LineRenderer;
}

class ArchitectGrid;

/// Draws the lattice over the camera's view as one zigzag line, in the editor only.
class GridRenderer final : public Component {
public:
    static bool IsInstatiated() { return _instance; }
    /// The player's choice, whether or not the lines show at present.
    static bool GridEnabled() { return _instance && _instance->_gridEnabled; }
    static void SetEnabled(bool enabled);
    static void Toggle();

    static inline Event<bool> OnGridEnabledChanged;

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    void ApplyStoredOption();
    void Rebuild(const Box& view);
    void AddDiagonals(Vec2 corner, Vec2 opposite);

    static inline Ref<GridRenderer> _instance;

    Ref<LineRenderer> _lineRenderer;
    Ref<ArchitectGrid> _grid;
    /// The view for which the line was last built.
    Box _bufferedView;
    std::vector<Vec2> _points;
    bool _gridEnabled = true;
};

}  // namespace velmora
