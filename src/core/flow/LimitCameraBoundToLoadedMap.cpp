/*
 * Draws a box round the map's objects and gives it to the camera as its limits. After a load the
 * box comes from the extents that the map serializer recorded. After a shift, or when a test play
 * starts from the editor, it is measured from where the objects now stand. Both ways end in Apply,
 * and disabling the component resets the camera's limits.
 */
#include "core/flow/LimitCameraBoundToLoadedMap.h"

#include "core/flow/PlaymodeChanger.h"
#include "editor/panels/catalogue/FilterSceneButton.h"
#include "engine/platform/Display.h"
#include "map/entities/TagSub.h"
#include "map/files/MapSerializer.h"
#include "map/shifts/Shift.h"
#include "play/camera/CameraController.h"

namespace velmora {

void LimitCameraBoundToLoadedMap::Describe(Fields<LimitCameraBoundToLoadedMap>& fields) {
    fields.Add("_offset", &LimitCameraBoundToLoadedMap::_offset)
        .Add("_maxZoomOffset", &LimitCameraBoundToLoadedMap::_maxZoomOffset)
        .Add("_zoomLowerLimit", &LimitCameraBoundToLoadedMap::_zoomLowerLimit)
        .Add("_filterSceneButton", &LimitCameraBoundToLoadedMap::_filterSceneButton);
}

float LimitCameraBoundToLoadedMap::CalculateMaxOrthographicSize(float width, float height) {
    // The size is half the visible height. With an aspect of 2, an area 40 wide and 12 high needs
    // a height of 40 / 2 = 20, so the result is 10.
    return std::max(width / Display::Aspect(), height) * 0.5f;
}

void LimitCameraBoundToLoadedMap::OnEnable() {
    MapSerializer::Instance()->OnEntitiesLoaded.Subscribe(this, &LimitCameraBoundToLoadedMap::OnEntitiesLoaded);
    Shift::Instance().OnPostShift.Subscribe(this, &LimitCameraBoundToLoadedMap::OnPostShift);
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &LimitCameraBoundToLoadedMap::OnPlaymodeChange);
}

void LimitCameraBoundToLoadedMap::OnDisable() {
    // The serializer and the camera may already be gone when a scene is torn down, hence the
    // checks.
    if (const auto reader = MapSerializer::Instance()) reader->OnEntitiesLoaded.Unsubscribe(this);
    Shift::Instance().OnPostShift.Unsubscribe(this);
    PlaymodeChanger::OnChangePlaymode.Unsubscribe(this);
    if (const auto camera = CameraController::Instance()) camera->ResetCameraLimts();
}

void LimitCameraBoundToLoadedMap::OnPostShift() {
    // Without the button there is no list of placed objects, and the limits from the last load
    // stay.
    if (_filterSceneButton) Apply(PlacedExtents());
}

void LimitCameraBoundToLoadedMap::OnPlaymodeChange(EGameState prevState, EGameState newState) {
    const bool isTesting = PlaymodeChanger::IsTestPlay(newState);
    // The author may have placed or moved objects since the load, so the box is measured again.
    if (prevState == EGameState::Architect && isTesting) OnPostShift();
}

std::optional<Box> LimitCameraBoundToLoadedMap::LoadedExtents() {
    const Box extents{MapSerializer::Instance()->MinPos(), MapSerializer::Instance()->MaxPos()};
    // A minimum to the right of the maximum means that there are no extents.
    return extents.min.x <= extents.max.x ? std::optional(extents) : std::nullopt;
}

std::optional<Box> LimitCameraBoundToLoadedMap::PlacedExtents() const {
    std::optional<Box> extents;
    for (const TagSub* placed : _filterSceneButton->GetObjectsInScene()) {
        // One object parked at the hidden position would stretch the box all the way out to it.
        if (!placed || placed->Position() == CameraController::OUTSIDE_VIEW_HIDDEN_POSITION) continue;
        const Vec2 position = placed->Position();
        // The first object starts a box of no size. Objects at (2, 3) and (-1, 5) give a box from
        // (-1, 3) to (2, 5).
        extents = extents.value_or(Box{position, position}).Including(position);
    }
    return extents;
}

void LimitCameraBoundToLoadedMap::Apply(const std::optional<Box>& extents) {
    const Ref<CameraController> camera = CameraController::Instance();
    if (!extents || !camera) return;
    const Box bounds = CreateBounds(*extents);
    const float fitting = CalculateMaxOrthographicSize(bounds.Size().x, bounds.Size().y) + _maxZoomOffset;
    Vec2 zoomExtends = camera->ZoomExtents();
    // With a lower limit of 6, a fitting size of 4 gives 6. A fitting size of 9 gives 9 if the
    // camera allows 20, but 8 if it allows only 8.
    zoomExtends.y = fitting < _zoomLowerLimit ? _zoomLowerLimit : std::min(fitting, zoomExtends.y);
    camera->OverrideCameraLimits(bounds, zoomExtends);
    camera->UpdateApplyZoom();
}

}  // namespace velmora
