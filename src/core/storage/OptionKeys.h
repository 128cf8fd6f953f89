#pragma once

#include <cstdint>

// Each option is stored under its number, in the table of its type, so the numbers never change.

namespace velmora {

enum class EDropdownOptions : std::uint8_t { Language, Resolution, WindowMode };

enum class EToggleOptions : std::uint8_t { GridSnap, GridVisual, Vsync, AutoSave, ToolTips };

enum class ESliderOptions : std::uint8_t {
    MasterVolume,
    FXVolume,
    MusicVolume,
    CameraMoveSpeed,
    CameraZoomSpeed,
    UIVolume,
    SpeechVolume,
    InteractionRange
};

}  // namespace velmora
