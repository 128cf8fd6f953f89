#pragma once

#include "editor/tools/paths/EPathToolMode.h"
#include "editor/tools/selection/Selectable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

inline namespace engine {
class SpriteRenderer;
}
class ArchitectPathTool;
class PathPointButtonManager;
class PathSub;

/// The marker of one point of a path. It is selected and dragged like any object, and has a badge and a panel of
/// buttons that follow it across the screen.
class PathPointDrawer final : public Component, public IListenToArchitectMove {
public:
    /// The point's index, where it was and where it is.
    using MovePathPointEvent = Event<int, Vec2, Vec2>;

    static void Describe(Fields<PathPointDrawer>& fields);

    /// Makes it stand for the point that has that index.
    void Initialize(int id, PathSub& owner, ArchitectPathTool& tool);
    /// Makes it the marker that only shows where a point would go.
    void SwapIcon(const AssetRef<Sprite>& sprite, Colour colour);
    void SetMode(EPathToolMode mode);
    int Id() const { return _id; }
    void SetId(int id);

    void OnMoveStart() override;
    void OnMoveEnd() override;

    MovePathPointEvent OnMovePathPointStarted;
    MovePathPointEvent OnMovePathPointEnded;

private:
    void OnEnable() override { ShowInterface(); }
    void OnDisable() override;
    void OnAfterFrame() override { PlaceInterface(); }
    void OnDestroy() override;

    bool IsSelected() const;
    void ShowOptionUI();
    void ShowInterface() const;
    void PlaceInterface() const;

    AssetRef<Template> _uiTemplate;
    AssetRef<Template> _alwaysActiveUiTemplate;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteRenderer> _spriteRendererCenterPathPoint;

    Ref<PathSub> _owningPathSub;
    Ref<PathPointButtonManager> _uiInstance;
    Ref<SceneObject> _alwaysActiveUiInstance;
    int _id = -1;
    /// Where it stood before it was last moved.
    Vec2 _position;
    EPathToolMode _toolMode = EPathToolMode::Edit;
};

}  // namespace velmora
