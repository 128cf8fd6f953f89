/*
 * Plays the clips of a graph of states, easing from one to the next. Each frame, OnFrame advances
 * the clock, takes at most one transition and then poses the objects named by the clip's tracks. A
 * clip with a rig of its own moves bones instead, when ApplyTo is called with a skeleton. Bones
 * and objects share the clip, its time and the fade, but each keep their own shown and starting
 * poses.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Skeleton.h"
#include "engine/base/Random.h"

namespace velmora::inline engine {
namespace {

/// How long it takes to ease into a clip that replaces the one being played.
constexpr float OVERRIDE_FADE_SECONDS = 0.15f;

}  // namespace

// Setting the graph clears the bools, so "graph" has to come before "bools".
void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("graph", &Animator::SetGraph)
        .Add("overrides", &Animator::SetOverrides)
        .Add("bools", &Animator::_bools)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

// _state points into the old graph, so it is cleared before that graph is let go. Without a new
// graph it stays null, and OnFrame does nothing.
void Animator::SetGraph(const AssetRef<AnimatorGraph>& graph) {
    _state = nullptr;
    _graph = graph;
    Restart();
}

// Puppets are put back to the default pose before they are dropped, or they would stay as the last
// clip left them. Overrides are kept. A graph needs at least one state, since the first is entered
// without a check.
void Animator::Restart() {
    _triggers.Clear();
    _bools.Clear();
    for (Puppet& puppet : _puppets) puppet.Show({});
    _puppets.clear();
    _objects = {};
    _clip = nullptr;
    if (_graph) Enter(_graph->States().begin()->first, 0);
}

// The replacement is stored even if the current state does not use it, ready for a later one. The
// clip restarts only if the state's choice of clip has changed.
void Animator::Override(std::string_view placeholder, const AssetRef<MotionClip>& clip) {
    _overrides.Set(placeholder, clip);
    if (!_state || ClipOfState() == _clip) return;
    BeginFade(OVERRIDE_FADE_SECONDS);
    StartClip();
}

void Animator::SetOverrides(const OrderedMap<std::string, AssetRef<MotionClip>>& overrides) {
    for (const auto& [placeholder, clip] : overrides) Override(placeholder, clip);
}

std::string_view Animator::StateName() const {
    return _state ? std::string_view(_state->first) : std::string_view();
}

void Animator::ApplyTo(Skeleton& skeleton) {
    if (!skeleton.OwnRig()) return;
    // Bones that the clip does not move get the default pose. The blended result stays in shown,
    // where the next fade picks it up.
    _bones.shown.assign(skeleton.Poses().size(), {});
    if (_clip) _clip->Sample(_time, *skeleton.OwnRig(), _bones.shown);
    Blend(_bones);
    skeleton.SetPoses(_bones.shown);
}

void Animator::OnFrame() {
    if (!_state) return;
    const bool isAtEnd = AdvanceClock();
    for (const AnimatorGraph::Transition& transition : _graph->Transitions()) {
        if (!Allows(transition, isAtEnd)) continue;
        // A trigger is used up only by the transition that is taken; until then it stays set for
        // later frames.
        if (!transition.trigger.empty()) _triggers[transition.trigger] = false;
        Enter(transition.to, transition.fadeSeconds);
        // Entering has changed the state, so the remaining transitions wait for the next frame.
        break;
    }
    MoveObjects();
}

bool Animator::AdvanceClock() {
    _fadeLeft = std::max(0.0f, _fadeLeft - Time::Delta());
    // A state without a clip counts as ended, so its atEnd transitions are open at once.
    if (!_clip) return true;
    const float played = _time + Time::Delta();
    _time = _clip->TimeAfter(played, _state->second.loops);
    // The time is compared as it was before TimeAfter adjusted it, so a looping clip also reports
    // its end: at 0.95 of a clip of length 1, a frame of 0.1 gives 1.05 and thus true.
    return played >= _clip->Length();
}

bool Animator::Allows(const AnimatorGraph::Transition& transition, bool isAtEnd) const {
    if (transition.atEnd && !isAtEnd) return false;
    if (!transition.from.empty() && transition.from != StateName()) return false;
    // Without a trigger, a transition into the current state is refused, or it would restart the
    // state on every frame that allows it. With a trigger, a state may be entered again.
    if (transition.trigger.empty() ? transition.to == StateName() : !_triggers.ValueOr(transition.trigger))
        return false;
    return std::ranges::all_of(transition.when,
                               [&](const auto& wanted) { return Bool(wanted.first) == wanted.second; });
}

// The name must be one of the graph's states, as the entry found is dereferenced directly. _state
// is set before StartClip, which chooses the clip by it.
void Animator::Enter(std::string_view state, float fadeSeconds) {
    _state = &*std::ranges::find(_graph->States(), state, &NamedState::first);
    BeginFade(fadeSeconds);
    StartClip();
}

// Overrides are looked up by the name of the state's own clip, so a state without one cannot be
// overridden. A null replacement falls back to the own clip.
AssetRef<MotionClip> Animator::ClipOfState() const {
    const AssetRef<MotionClip>& own = _state->second.clip;
    const AssetRef<MotionClip> replacement = own ? _overrides.ValueOr(own->AssetName()) : nullptr;
    return replacement ? replacement : own;
}

void Animator::StartClip() {
    _clip = ClipOfState();
    _time = _clip && _state->second.startsAnywhere ? Random::Float(0, _clip->Length()) : 0;
}

// Fading from what was last shown, and not from the old clip, keeps even an interrupted fade free of jumps.
void Animator::BeginFade(float seconds) {
    _fadeSeconds = _fadeLeft = seconds;
    _bones.fadingFrom = _bones.shown;
    _objects.fadingFrom = _objects.shown;
}

void Animator::Blend(Posing& posing) const {
    // This also keeps smoothstep from dividing by a fade length of 0. The comparison can be exact
    // because AdvanceClock clamps at 0.
    if (_fadeLeft == 0) return;
    // The weight of the old pose falls from 1 to 0: in a fade of 0.15 seconds it is 0.5 with 0.075
    // left, and about 0.16 with 0.0375 left.
    const float weight = glm::smoothstep(0.0f, _fadeSeconds, _fadeLeft);
    for (std::size_t index = 0; index < std::min(posing.shown.size(), posing.fadingFrom.size()); ++index)
        posing.shown[index] = posing.shown[index].Towards(posing.fadingFrom[index], weight);
}

void Animator::MoveObjects() {
    // Objects that the present clip does not name ease back to the default pose instead of keeping
    // their last one.
    std::ranges::fill(_objects.shown, Pose{});
    if (_clip && !_clip->OwnRig()) {
        for (const MotionClip::Track& track : _clip->Tracks()) {
            const std::size_t puppet = PuppetNamed(track.target);
            _objects.shown[puppet] = track.At(_time);
        }
    }
    Blend(_objects);
    for (std::size_t index = 0; index < _puppets.size(); ++index) _puppets[index].Show(_objects.shown[index]);
}

// Adds the puppet on first use. _puppets, shown and fadingFrom must stay equally long, because one
// index serves all three; the new entry fades in from the default pose.
std::size_t Animator::PuppetNamed(const std::string& name) {
    const std::size_t index = std::ranges::find(_puppets, name, &Puppet::Name) - _puppets.begin();
    if (index < _puppets.size()) return index;
    _puppets.emplace_back(Object(), name);
    _objects.shown.emplace_back();
    _objects.fadingFrom.resize(_puppets.size());
    return index;
}

}  // namespace velmora::inline engine
