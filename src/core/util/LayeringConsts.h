/*
 * Names the layers in one place, with the sorting layers as strings and the object layers as bit
 * numbers from which the masks are built.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The sorting layers and object layers that the game gives a meaning.
namespace velmora::LayeringConsts {

inline constexpr std::string_view DEFAULT_SORTING_LAYER = "Default";
inline constexpr std::string_view PRESET_CAPTURE_SORTING_LAYER = "PresetCaptureLayer";
inline constexpr std::string_view HIGHLIGHT_SORTING_LAYER = "HighlightObjectLayer";
inline constexpr std::string_view HIDDEN_SORTING_LAYER = "HiddenObjectLayer";

// These are positions, not masks; pass a `_MASK` constant where a set of layers is wanted.
inline constexpr int DEFAULT_OBJECT_LAYER = 0;
inline constexpr int IGNORE_RAYCAST_OBJECT_LAYER = 2;
inline constexpr int PRESET_CAPTURE_OBJECT_LAYER = 3;
inline constexpr int CONTAINER_OUTSIDE_OBJECT_LAYER = 6;
inline constexpr int CONTAINER_INSIDE_OBJECT_LAYER = 7;

// Layer 0 gives mask 1, layer 6 gives 64 and layer 7 gives 128, so the container mask is 192.
inline constexpr std::uint32_t DEFAULT_OBJECT_MASK = 1 << DEFAULT_OBJECT_LAYER;
inline constexpr std::uint32_t CONTAINER_OUTSIDE_OBJECT_MASK = 1 << CONTAINER_OUTSIDE_OBJECT_LAYER;
inline constexpr std::uint32_t CONTAINER_INSIDE_OBJECT_MASK = 1 << CONTAINER_INSIDE_OBJECT_LAYER;
inline constexpr std::uint32_t CONTAINER_OBJECT_MASK = CONTAINER_OUTSIDE_OBJECT_MASK | CONTAINER_INSIDE_OBJECT_MASK;

}  // namespace velmora::LayeringConsts
