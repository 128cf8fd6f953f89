#pragma once

#include <optional>

#include "engine/animation/MotionClip.h"

namespace velmora::inline engine {

/// The states that an `Animator` can be in, of which the first is its start, and what takes it from one to another.
class AnimatorGraph final : public Asset {
public:
    struct State {
        static void Describe(Fields<State>& fields);

        /// May be an empty placeholder, which each animator overrides by its name.
        AssetRef<MotionClip> clip;
        bool loops = false;
        /// Begins at a random moment of the clip, so that a crowd does not move as one.
        bool startsAnywhere = false;
    };

    struct Transition {
        static void Describe(Fields<Transition>& fields);

        /// Nothing stands for any state; only a trigger leads from a state to itself.
        std::string from;
        std::string to;
        std::string trigger;
        /// The values that bools must have.
        OrderedMap<std::string, bool> when;
        /// Waits for the end of the clip.
        bool atEnd = false;
        float fadeSeconds = 0;
    };

    static void Describe(Fields<AnimatorGraph>& fields);

    const OrderedMap<std::string, State>& States() const { return _states; }
    /// The first that applies is taken.
    std::span<const Transition> Transitions() const { return _transitions; }
    /// The states' clips, each once.
    std::vector<AssetRef<MotionClip>> Clips() const;

private:
    void ReadFrom(const DataNode& node, const FieldTable& fields) override;

    OrderedMap<std::string, State> _states;
    std::vector<Transition> _transitions;
};

}  // namespace velmora::inline engine
