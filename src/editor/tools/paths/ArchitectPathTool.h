#pragma once

#include <optional>
#include <vector>

#include "editor/tools/paths/EPathToolMode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

inline namespace engine {
class LineRenderer;
}
class PathPointDrawer;
class PathSub;
class Selectable;

/// Draws one character's path with a marker on each point, and lets the player add, insert, drag and delete points.
/// While a click would add a point, no other tool hears it.
class ArchitectPathTool final : public Component {
public:
    static void Describe(Fields<ArchitectPathTool>& fields);

    /// Draws the path, or begins one if there is none.
    void Link(PathSub& owner);

    EPathToolMode GetMode() const { return _mode; }
    void SetMode(EPathToolMode mode);
    void LockOwnerSelectable(bool locked) const;
    /// In the order of the path.
    const std::vector<Ref<PathPointDrawer>>& PathPoints() const { return _pathPoints; }
    bool IsAdding() const { return _initialPointAdd; }

    /// From now on each click adds a point at the end.
    void AddPoint();
    /// Destroys the tool if no path has come of it.
    void StopMouseBasedAdding();
    void UpdateLineRenderer() const;

private:
    static constexpr int NO_SEGMENT = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    static Vec2 GetPosition(Vec2 pointer);
    Vec2 PointAt(int id) const;
    PathPointDrawer* InstantiateMarker() const;
    void CreatePathPoint(int id);
    void RenumberPoints() const;

    void StretchRubberBand(Vec2 pointer);
    void AddPointAtEnd(Vec2 click);

    /// The place on that segment that is nearest the pointer, if the pointer is close to it and clear of its ends.
    std::optional<Vec2> HoveredPlace(int segment, Vec2 pointer) const;
    int FindHoveredSegment(Vec2 pointer) const;
    void SetHoveredSegment(int segment);
    void AddPointAtId(Vec2 click);

    void MovePoint(int id, Vec2 oldPosition, Vec2 newPosition);
    void MoveFirstPoint(Vec2 position);
    void DeletePathPoint(SceneObject* deleted);
    void DisablePathUI();

    AssetRef<Template> _pointTemplate;
    Ref<LineRenderer> _pathLineRenderer;
    /// A wider, dark line behind it, so that the path shows on any ground.
    Ref<LineRenderer> _pathOutlineRenderer;
    float _minDistanceFromEndPointsToShowHover = 0.5f;
    float _minDistanceFromLineToShowHover = 0.2f;
    AssetRef<Sprite> _addPointIcon;
    Colour _addPointColour{0, 0, 1, 1};
    /// Nearer than this to the first point, a click closes the loop.
    float _snapRange = 0.5f;

    Ref<PathSub> _ownerPathSub;
    Ref<Selectable> _ownerSelectable;
    std::vector<Ref<PathPointDrawer>> _pathPoints;
    /// Shows where a click would add a point.
    Ref<PathPointDrawer> _mouseBoundPathPoint;
    EPathToolMode _mode = EPathToolMode::Edit;
    /// Segment i runs from point i to the next.
    int _hoverLineId = NO_SEGMENT;
    bool _initialPointAdd = false;
    bool _snappedForLoop = false;
    Vec2 _rubberBandEnd;
};

}  // namespace velmora
