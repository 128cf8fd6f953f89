#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/text/Term.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Image;
}
class ArchitectPathTool;
class PathPoint;
class PathPointDrawer;
class PathSub;

/// The point that a panel works on, and what it belongs to.
struct PathPointLinks {
    std::shared_ptr<PathPoint> point;
    Ref<PathSub> pathSub;
    Ref<ArchitectPathTool> tool;
    Ref<PathPointDrawer> drawer;
};

/// A button of the panel of a point. It is dimmed while inactive, but can be pressed all the same.
class PathPointButton : public ButtonAction {
public:
    using ActiveEvent = Event<PathPointButton*, bool>;

    static void Describe(Fields<PathPointButton>& fields);

    virtual void Link(const PathPointLinks& links);
    /// Shows or hides it for the place that its point now has in the path.
    void RefreshVisibility() const { Object().SetActive(SuitsPoint()); }

    bool GetActiveState() const { return _active; }
    void Activate();
    void Deactivate();

    void OnPressed() final { PathPointButtonPressed(); }

    ActiveEvent OnActive;

protected:
    virtual void PathPointButtonPressed() = 0;
    virtual bool SuitsPoint() const { return true; }

    bool IsFirstPoint() const;
    bool IsLastPoint() const;
    void ShowLook(Image& image, const AssetRef<Sprite>& sprite, const Term& tooltip) const;

    PathPointLinks _linked;

private:
    void SetActiveState(bool active);

    float _colourMultiplierWhenDisabled = 0.5f;
    bool _alwaysActive = false;
    bool _active = true;
};

}  // namespace velmora
