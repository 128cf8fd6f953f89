/*
 * Reads the tree of groups by ReadGroups and ReadGroup calling each other, one level deeper for
 * each "groups" field. Each group becomes a sub-asset of the mixer, whatever its depth. Those with
 * a parameter are also listed, and setting or reading a parameter searches that list alone.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace velmora::inline engine {

// Groups may share a parameter. All of them are set together, so Parameter can answer with the
// first.
bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    for (const auto& group : _groupsWithParameters) {
        // The logarithm of a negative volume is not a number, which fmax takes for silence too.
        if (group->_parameter == name) group->_parameterDecibels = std::fmax(decibels, SILENT_DECIBELS);
    }
    return Parameter(name).has_value();
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    for (const auto& group : _groupsWithParameters) {
        if (group->_parameter == name) return group->_parameterDecibels;
    }
    return std::nullopt;
}

void AudioMixer::ReadFrom(const DataNode& node, const FieldTable&) {
    ReadGroups(node.At("groups"), nullptr);
}

void AudioMixer::ReadGroups(const DataNode& groups, const AssetRef<AudioGroup>& parent) {
    for (const auto& [name, node] : groups.Members()) {
        // Names must differ across the whole mixer, not just among siblings, because nested groups
        // are stored side by side.
        if (SubAssets().Find(name)) node.Fail("another group has the same name");
        const auto group = std::make_shared<AudioGroup>();
        // Added before its contents are read, so that a group inside it with the same name is
        // caught.
        AddSubAsset(name, group);
        group->_parent = parent;
        ReadGroup(node, group);
    }
}

void AudioMixer::ReadGroup(const DataNode& node, const AssetRef<AudioGroup>& group) {
    for (const auto& [field, value] : node.Members()) {
        if (field == "decibels") {
            group->_decibels = value.AsFloat();
        } else if (field == "parameter") {
            group->_parameter = value.AsText();
            _groupsWithParameters.push_back(group);
        } else if (field == "groups") {
            ReadGroups(value, group);
        } else {
            value.Fail("unknown field");
        }
    }
}

}  // namespace velmora::inline engine
