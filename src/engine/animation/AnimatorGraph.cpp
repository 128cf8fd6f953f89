/*
 * Reads a graph of animation states from data and refuses one that could not run. The base class
 * fills the described fields first, and only then are the states and transitions checked against
 * each other. After that, a transition's target can be looked up without a further test.
 */
#include "engine/animation/AnimatorGraph.h"

namespace velmora::inline engine {

void AnimatorGraph::State::Describe(Fields<State>& fields) {
    fields.Add("clip", &State::clip).Add("loops", &State::loops).Add("startsAnywhere", &State::startsAnywhere);
}

void AnimatorGraph::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("from", &Transition::from)
        .Add("to", &Transition::to)
        .Add("trigger", &Transition::trigger)
        .Add("when", &Transition::when)
        .Add("atEnd", &Transition::atEnd)
        .Add("fade", &Transition::fadeSeconds);
}

void AnimatorGraph::Describe(Fields<AnimatorGraph>& fields) {
    fields.Add("states", &AnimatorGraph::_states).Add("transitions", &AnimatorGraph::_transitions);
}

std::vector<AssetRef<MotionClip>> AnimatorGraph::Clips() const {
    std::vector<AssetRef<MotionClip>> clips;
    for (const auto& [name, state] : _states) {
        // The search keeps a clip that two states share from being listed twice, and states
        // without a clip add nothing.
        if (state.clip && std::ranges::find(clips, state.clip) == clips.end()) clips.push_back(state.clip);
    }
    return clips;
}

void AnimatorGraph::ReadFrom(const DataNode& node, const FieldTable& fields) {
    Asset::ReadFrom(node, fields);
    if (_states.empty()) node.Fail("a graph needs a state");
    for (std::size_t index = 0; index < _transitions.size(); ++index) {
        const Transition& transition = _transitions[index];
        // An empty `from` passes because it stands for any state, but `to` must always name one.
        if (!_states.Contains(transition.to) || !(transition.from.empty() || _states.Contains(transition.from)))
            node.At("transitions").At(index).Fail("unknown state");
    }
}

}  // namespace velmora::inline engine
