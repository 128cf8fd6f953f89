#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace velmora::inline engine {

/// Sounds whose volume is set together. Its key is its mixer's and its name, as in "audio/mixer#Music".
class AudioGroup final : public Asset {
public:
    /// The factor by which this group and those around it scale a sound.
    float Gain() const;

private:
    friend class AudioMixer;

    AssetRef<AudioGroup> _parent;
    /// Set by content, to balance the group against the others.
    float _decibels = 0;
    std::string _parameter;
    float _parameterDecibels = 0;
};

}  // namespace velmora::inline engine
