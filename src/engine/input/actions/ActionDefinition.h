#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/actions/Binding.h"

namespace velmora::inline engine {

class DataNode;

enum class EActionType {
    /// Started and performed on the press, cancelled on the release.
    Button,
    /// Performed on each change of its value, cancelled at rest.
    Value,
    /// Performed on each control's own change, even a release, until the last comes to rest, which cancels it.
    PassThrough,
};

enum class EControlType { Button, Axis, Vector2, Vector3, Quaternion };

/// What a button has to do to perform its action.
enum class EInteraction {
    Press,
    /// Be released within the duration; the action is cancelled when that has passed.
    Tap,
    /// Stay down for the duration.
    Hold,
};

/// Maps a range onto -1 to 1, or onto 0 to 1 if it has no negative side. What lies outside is clamped.
struct NormalisingProcessor {
    float operator()(float value) const;

    float min = 0;
    float max = 1;
};

/// An action as it is written down; see docs/input.md.
struct ActionDefinition {
    static ActionDefinition Read(std::string_view map, std::string_view name, const DataNode& node);

    std::string id;
    std::string name;
    EActionType type = EActionType::Button;
    EControlType expectedControlType = EControlType::Button;
    EInteraction interaction = EInteraction::Press;
    double duration = 0;
    std::optional<NormalisingProcessor> processor;
    /// Whether controls that are not at rest when the action is enabled count at once.
    bool initialStateCheck = false;
    std::vector<Binding> bindings;
};

}  // namespace velmora::inline engine
