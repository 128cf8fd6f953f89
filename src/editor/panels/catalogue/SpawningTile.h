#pragma once

#include <optional>

#include "editor/panels/catalogue/CatalogueTile.h"
#include "editor/tools/history/TrackedAction.h"

namespace velmora {

inline namespace engine {
class ScrollView;
}

/// A tile that puts something on the map when it is clicked, or dragged up onto the map. A sideways drag is
/// passed on to the strip, which scrolls.
class SpawningTile : public CatalogueTile, public IDragTarget {
public:
    static constexpr double MINIMUM_HOLD_TIME_TO_SPAWN = 0.005;

    virtual void OnClick() = 0;

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

protected:
    void OnCreate() override;

    /// Records the new objects, after whatever gave way to them, as one step, and has the pointer carry them.
    /// With where things were held before what was displaced gave way, when that is not now.
    static void HandToPlayer(const std::vector<SceneObject*>& objects, ActionList displaced,
                             std::shared_ptr<const ContainerLinks> linksBefore = {});

private:
    void OnCursorClick();

    /// When the press began that may still become a spawn.
    std::optional<double> _clickStartedTime;
    /// The strip, while a drag scrolls it.
    Ref<ScrollView> _scrolled;
};

}  // namespace velmora
