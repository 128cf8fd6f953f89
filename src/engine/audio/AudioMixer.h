#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioGroup.h"

namespace velmora::inline engine {

/// A tree of named groups. Each may have a fixed level ("decibels"), a "parameter" through which the game changes its
/// level, and "groups" inside it, which follow it.
class AudioMixer final : public Asset {
public:
    /// The lowest level of a parameter, at which nothing is heard.
    static constexpr float SILENT_DECIBELS = -80;

    /// Anything below silence, minus infinity included, is silence. Returns whether there is such a parameter.
    bool SetParameter(std::string_view name, float decibels);
    /// In decibels; 0 until it is set.
    std::optional<float> Parameter(std::string_view name) const;

protected:
    void ReadFrom(const DataNode& node, const FieldTable& fields) override;

private:
    void ReadGroups(const DataNode& groups, const AssetRef<AudioGroup>& parent);
    void ReadGroup(const DataNode& node, const AssetRef<AudioGroup>& group);

    std::vector<AssetRef<AudioGroup>> _groupsWithParameters;
};

}  // namespace velmora::inline engine
