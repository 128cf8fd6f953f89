#pragma once

#include "play/list/ObjectiveShiftHint.h"

namespace velmora {

inline namespace engine {
class Image;
}

/// Gives an image the sprite and the anchors of the object that stands for a type of shift.
void ShowShiftIcon(Image& image, const ShiftTypeSceneObjectDictionary& references, EShiftType type);

}  // namespace velmora
