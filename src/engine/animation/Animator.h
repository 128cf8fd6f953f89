#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Puppet.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

class Skeleton;

/// Runs an `AnimatorGraph`. Its clock goes on every frame, but a skeleton takes its pose only on request. Clips that
/// belong to no rig move this object and those below it.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    const AssetRef<AnimatorGraph>& Graph() const { return _graph; }
    /// Restarts it. Overrides are kept.
    void SetGraph(const AssetRef<AnimatorGraph>& graph);
    /// Goes back to the first state, clears triggers and bools, and puts back the objects that it moved.
    void Restart();

    /// Plays the clip wherever the graph has one of that name. With no clip, the graph's own is played again.
    void Override(std::string_view placeholder, const AssetRef<MotionClip>& clip);

    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _triggers[name] = true; }
    void SetBool(std::string_view name, bool value) { _bools[name] = value; }
    bool Bool(std::string_view name) const { return _bools.ValueOr(name); }

    /// Empty without a graph.
    std::string_view StateName() const;
    const AssetRef<MotionClip>& CurrentClip() const { return _clip; }
    float ClipTime() const { return _time; }

    void ApplyTo(Skeleton& skeleton);

private:
    using NamedState = std::pair<const std::string, AnimatorGraph::State>;

    /// The poses of some bones or objects: the last that were shown, and those at which the present fade began.
    struct Posing {
        std::vector<Pose> shown;
        std::vector<Pose> fadingFrom;
    };

    void OnFrame() override;

    void SetOverrides(const OrderedMap<std::string, AssetRef<MotionClip>>& overrides);
    /// Whether the clip has reached its end.
    bool AdvanceClock();
    bool Allows(const AnimatorGraph::Transition& transition, bool isAtEnd) const;
    void Enter(std::string_view state, float fadeSeconds);
    AssetRef<MotionClip> ClipOfState() const;
    void StartClip();
    void BeginFade(float seconds);
    void Blend(Posing& posing) const;
    void MoveObjects();
    std::size_t PuppetNamed(const std::string& name);

    AssetRef<AnimatorGraph> _graph;
    OrderedMap<std::string, AssetRef<MotionClip>> _overrides;
    OrderedMap<std::string, bool> _triggers;
    OrderedMap<std::string, bool> _bools;

    const NamedState* _state = nullptr;
    AssetRef<MotionClip> _clip;
    float _time = 0;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;

    Posing _bones;
    Posing _objects;
    std::vector<Puppet> _puppets;
};

}  // namespace velmora::inline engine
