#pragma once

#include <cstdint>

namespace velmora {

/// What the player can do to have a step of the tutorial evaluated. The flags that an editor's component reports, which
/// are those from `AttachToContainer` on except for the selection and the camera, only work when they stand alone.
enum class ETutorialEventsToSubscribe : std::uint32_t {
    None = 0,
    ObjectSpawned = 1 << 0,
    FilterObjects = 1 << 1,
    WindowOpened = 1 << 2,
    WindowClosed = 1 << 3,
    PathEditorOpened = 1 << 4,
    StopEditingPath = 1 << 5,
    BackgroundPainterOpened = 1 << 6,
    BackgroundPainterClosed = 1 << 7,
    GameModeChanged = 1 << 8,
    ObjectiveAdded = 1 << 9,
    LayerChanged = 1 << 10,
    MirrorObjects = 1 << 11,
    PresetAdded = 1 << 12,
    AnimationStart = 1 << 13,
    Shift = 1 << 14,
    AttachToContainer = 1 << 15,
    CloseContainer = 1 << 16,
    Recolour = 1 << 17,
    SelectObject = 1 << 18,
    CameraMoved = 1 << 19,
    CameraZoom = 1 << 20,
    OpenContainer = 1 << 21,
    OpenRecolour = 1 << 22,
    EnableInOtherShift = 1 << 23
};

}  // namespace velmora
