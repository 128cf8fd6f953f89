/*
 * Multiplies the factors up the tree: -6 decibels inside a parent at -6 leaves about 0.25.
 */
#include "engine/audio/AudioGroup.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace velmora::inline engine {

float AudioGroup::Gain() const {
    // The formula would still give 0.0001 at -80, which the device's rounding up would make
    // audible.
    if (_parameterDecibels <= AudioMixer::SILENT_DECIBELS) return 0;
    const float own = std::pow(10.0f, (_decibels + _parameterDecibels) / 20);
    return _parent ? own * _parent->Gain() : own;
}

}  // namespace velmora::inline engine
