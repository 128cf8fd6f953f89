#pragma once

#include <optional>

#include "core/flow/GameState.h"
#include "engine/scene/Component.h"

namespace velmora {

class FilterSceneButton;

/// While it is enabled, keeps the camera from straying or zooming out far beyond the map's objects.
class LimitCameraBoundToLoadedMap final : public Component {
public:
    static void Describe(Fields<LimitCameraBoundToLoadedMap>& fields);

    /// The camera size that just shows an area of that size.
    static float CalculateMaxOrthographicSize(float width, float height);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEntitiesLoaded() { Apply(LoadedExtents()); }
    void OnPostShift();
    void OnPlaymodeChange(EGameState prevState, EGameState newState);

    static std::optional<Box> LoadedExtents();
    std::optional<Box> PlacedExtents() const;
    Box CreateBounds(const Box& extents) const { return extents.Grown(_offset / 2.0f); }
    void Apply(const std::optional<Box>& extents);

    Vec2 _offset;
    float _maxZoomOffset = 0;
    float _zoomLowerLimit = 6;
    Ref<FilterSceneButton> _filterSceneButton;
};

}  // namespace velmora
