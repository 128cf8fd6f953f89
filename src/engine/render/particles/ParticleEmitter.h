#pragma once

#include <vector>

#include "engine/render/particles/ParticleRecipe.h"

namespace velmora::inline engine {

class DrawList;
class SceneObject;

/// The particles of a component, whether that draws them in the world or in the interface. The recipe's fields are the
/// component's own, and may be changed while it plays. Playing, stopping, clearing and being alive take in the emitters
/// below its object.
class ParticleEmitter : public ParticleRecipe {
public:
    static void Describe(Fields<ParticleEmitter>& fields);

    virtual ~ParticleEmitter() = default;

    /// Does nothing to an emitter that is emitting already.
    void Play();
    /// Ends the emitting, and lets the particles live out their time.
    void Stop();
    void Clear();

    bool IsEmitting() const { return _isEmitting; }
    /// Whether anything is emitting or has particles left.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Mirrors the whole effect about its object.
    void SetFlipped(bool flipped) { _flipped = flipped; }

protected:
    virtual SceneObject& Owner() const = 0;

    void OnEmitterEnabled();
    void OnEmitterDisabled();
    void Advance(float seconds);

    /// In the object's own space.
    Box ParticleBounds() const;
    /// The placement starts from the object's own space, in which a world unit is `unit` long.
    void DrawParticles(DrawList& list, const Affine& placement, float unit, const Colour& tint) const;

private:
    struct Particle {
        AssetRef<Sprite> sprite;
        Colour colour;
        Vec2 position;
        Vec2 velocity;
        Vec2 size;
        float rotation = 0;
        float spin = 0;
        float phase = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Begin();
    void Move(Particle& particle, float seconds) const;
    void Emit(float seconds);
    void Spawn(float age);
    Vec2 Birthplace() const;
    void MeasureExtent();
    Affine Mirror() const { return {{_flipped ? -1 : 1, 0}}; }
    Affine PlacementOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    Box _extent;
    Vec2 _lastPosition;
    /// Within the round; negative during the delay.
    float _time = 0;
    float _owedParticles = 0;
    bool _isBurstDue = false;
    bool _isWarmUpDue = false;
    bool _isEmitting = false;
    bool _flipped = false;
};

}  // namespace velmora::inline engine
