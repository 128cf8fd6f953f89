#pragma once

namespace velmora::inline engine {

/// How much of a sound reaches each ear, from 0 to 1.
struct StereoGain {
    float left = 1;
    float right = 1;

    StereoGain operator*(float factor) const { return {left * factor, right * factor}; }
    bool operator==(const StereoGain&) const = default;
};

}  // namespace velmora::inline engine
