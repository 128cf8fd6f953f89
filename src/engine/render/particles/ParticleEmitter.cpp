/*
 * Runs a particle effect from birth to drawing. Begin only sets up a round; Advance then moves the
 * living particles, emits new ones, removes the expired and measures the extent that
 * ParticleBounds reports. Particles are kept in the object's own space before mirroring, so they
 * follow the object and can be flipped as a whole when drawn. Play, Stop, Clear and IsAlive reach
 * every emitter on the active objects from the owner downwards.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <numbers>

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr int PREWARM_STEPS = 30;

float Roll(ParticleRecipe::Range range) {
    return Lerp(range.x, range.y, Random::Float());
}

float FactorAt(const Curve& curve, float time) {
    return curve.Keys().empty() ? 1 : curve.Evaluate(time);
}

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

template <class Visitor>
void VisitEmitters(SceneObject& object, const Visitor& visit) {
    // An inactive object cuts off everything below it, even children that are active themselves.
    if (!object.IsActive()) return;
    object.ForEachComponent<ParticleEmitter>(visit);
    object.ForEachChild([&](SceneObject& child) { VisitEmitters(child, visit); });
}

}  // namespace

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Inherit<ParticleRecipe>()
        .Operation("Play", &ParticleEmitter::Play)
        .Operation("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::Play() {
    VisitEmitters(Owner(), [](ParticleEmitter& emitter) { emitter.Begin(); });
}

void ParticleEmitter::Stop() {
    VisitEmitters(Owner(), [](ParticleEmitter& emitter) { emitter._isEmitting = false; });
}

// Emitting goes on, so new particles can follow at the next Advance.
void ParticleEmitter::Clear() {
    VisitEmitters(Owner(), [](ParticleEmitter& emitter) { emitter._particles.clear(); });
}

bool ParticleEmitter::IsAlive() const {
    bool isAlive = false;
    VisitEmitters(Owner(),
                  [&](ParticleEmitter& emitter) { isAlive |= emitter._isEmitting || !emitter._particles.empty(); });
    return isAlive;
}

void ParticleEmitter::OnEmitterEnabled() {
    if (playOnEnable) Begin();
}

void ParticleEmitter::OnEmitterDisabled() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleEmitter::Begin() {
    if (std::exchange(_isEmitting, true)) return;
    // The delay is counted up from below zero: a delay of 2 starts at -2, and Emit waits until 0
    // is reached.
    _time = -delay;
    _owedParticles = 0;
    _isBurstDue = true;
    // Particles left over from an earlier play rule out a warm-up, which would age them as well.
    _isWarmUpDue = prewarm && _particles.empty();
}

void ParticleEmitter::Advance(float seconds) {
    if (!_isEmitting && _particles.empty()) return;
    // Not done on playing, so that an effect which is stopped or resized at once leaves no trace of its first state.
    if (std::exchange(_isWarmUpDue, false) && _isEmitting) {
        // The flag is already cleared here, or these nested calls would never end. With a longest
        // lifetime of 3 seconds, this makes 30 steps of 0.1. A delay uses up part of that time.
        for (int step = 0; step < PREWARM_STEPS; ++step) Advance(lifetime.y / PREWARM_STEPS);
    }
    const Vec2 position = Owner().Position();
    const Vec2 moved = position - std::exchange(_lastPosition, position);
    // The object's own movement is undone in particle space, which keeps the particles where they
    // were in the world. After an idle spell the last position may be old, but then there are no
    // particles to shift.
    const Vec2 leftBehind = trails ? (Mirror() * Owner().WorldToLocal()).Direction(-moved) : Vec2();
    for (Particle& particle : _particles) {
        particle.position += leftBehind;
        Move(particle, seconds);
    }
    // Emitting follows the moving, since Spawn has already moved the newborn by their age. Removal
    // comes after both, so that one born past its lifetime is never drawn.
    if (_isEmitting) Emit(seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    MeasureExtent();
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Dividing, rather than subtracting a share, keeps a long frame from reversing the velocity: a
    // drag of 2 over 0.5 seconds halves it.
    particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.phase += FULL_TURN * swayRate * seconds;
}

// Only time since the delay ended earns particles. If the time goes from -0.1 to 0.2, a rate of 10
// owes 2, not 3. With 2.5 owed, two are born, 0.15 and 0.05 seconds old, and 0.5 is carried over.
// Capping the debt at the limit bounds the loop after a long frame.
void ParticleEmitter::Emit(float seconds) {
    _time += seconds;
    if (_time < 0) return;
    if (std::exchange(_isBurstDue, false)) {
        for (int count = 0; count < burst; ++count) Spawn(0);
    }
    // Each is born as long ago as it was due, so that a slow frame makes no clumps.
    _owedParticles = std::min(_owedParticles + rate * std::min(seconds, _time), static_cast<float>(limit));
    while (_owedParticles >= 1) Spawn(--_owedParticles / rate);

    if (_time < duration) return;
    _time = 0;
    // The next round, if there is one, brings its burst with the next Advance.
    _isEmitting = _isBurstDue = looping;
}

void ParticleEmitter::Spawn(float age) {
    // At the limit a birth is dropped, not postponed, as the caller has already counted it.
    if (ParticleCount() >= limit) return;
    Particle particle{.position = Birthplace(),
                      .velocity = Heading(glm::radians(Roll(direction))) * Roll(speed),
                      .size = Vec2(Roll(size)),
                      .rotation = Roll(rotation),
                      .spin = Roll(spin),
                      .phase = Random::Float(0, FULL_TURN),
                      .lifetime = Roll(lifetime)};
    if (!sprites.empty()) particle.sprite = Random::Pick(sprites);
    if (!colours.empty()) particle.colour = Random::Pick(colours);
    // Both sizes start as the width, so a width of 2 with a frame of 32 by 64 gives a height of 4.
    // An explicit height then replaces that.
    if (particle.sprite) particle.size.y *= particle.sprite->Frame().Size().y / particle.sprite->Frame().Size().x;
    if (height) particle.size.y = Roll(*height);
    Move(particle, age);
    _particles.push_back(std::move(particle));
}

Vec2 ParticleEmitter::Birthplace() const {
    const float first = Random::Float();
    const float second = Random::Float();
    // The root spreads births evenly over the ellipse; without it they would crowd at the centre.
    // Both forms span -0.5 to 0.5.
    const Vec2 inUnitArea = round ? Heading(FULL_TURN * first) * (std::sqrt(second) / 2) : Vec2(first, second) - 0.5f;
    return areaOffset + areaSize * inUnitArea;
}

void ParticleEmitter::MeasureExtent() {
    float growth = sizeOverLife.Keys().empty() ? 1 : 0;
    for (const Vec2& key : sizeOverLife.Keys()) growth = std::max(growth, key.y);
    _extent = {};
    for (const Particle& particle : _particles) {
        // Width plus height is at least the diagonal, so the box holds the particle at any
        // rotation: 3 by 4 has a diagonal of 5 and gets 7. The sway counts twice, once for each
        // side.
        const float reach = (particle.size.x + particle.size.y) * growth + 2 * sway;
        _extent = _extent.Including(Box::Around(particle.position, Vec2(reach)));
    }
}

Box ParticleEmitter::ParticleBounds() const {
    return Mirror().Enclose(_extent);
}

void ParticleEmitter::DrawParticles(DrawList& list, const Affine& placement, float unit, const Colour& tint) const {
    const Affine mirrored = placement * Mirror();
    const Affine unscaled = placement * Affine::From({}, 0, Vec2(unit));
    if (glows) list.SetBlend(EBlend::Add);
    for (const Particle& particle : _particles) {
        const float alpha = FactorAt(alphaOverLife, particle.age / particle.lifetime);
        const Colour colour = particle.colour * tint.WithAlpha(tint.a * alpha);
        const Affine unitSquare = mirrored * PlacementOf(particle);
        if (!particle.sprite) {
            list.AddQuad(nullptr, Box::Around({}, {1, 1}), {}, unitSquare, colour);
            continue;
        }
        // The page is chosen as for an unscaled sprite, so that particles of all sizes share their neighbours' batch.
        const Box& frame = particle.sprite->Frame();
        // Moves the frame's centre to the origin and scales the frame to a unit square, which the
        // particle's placement expects. For a frame from (0, 0) to (2, 1), the corner (2, 1) lands
        // on (0.5, 0.5).
        const Affine fitted = Affine::From(-frame.Centre() / frame.Size(), 0, 1.0f / frame.Size());
        const SpriteLevel& level = list.LevelFor(*particle.sprite, unscaled);
        list.AddQuad(level.page.Get(), particle.sprite->Quad(), level.uv, unitSquare * fitted, colour);
    }
    if (glows) list.SetBlend(EBlend::Normal);
}

Affine ParticleEmitter::PlacementOf(const Particle& particle) const {
    Vec2 scale = particle.size * FactorAt(sizeOverLife, particle.age / particle.lifetime);
    // The width passes through zero and turns negative, which shows the particle mirrored, twice
    // in each swing.
    if (flutters) scale.x *= std::cos(2 * particle.phase);
    // Measured anticlockwise from straight up: a velocity to the right gives -90. Sway is no part
    // of the velocity, so it does not turn the particle.
    const float facing = facesMotion ? glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : 0;
    return Affine::From(particle.position + Vec2(sway * std::sin(particle.phase), 0), particle.rotation + facing,
                        scale);
}

}  // namespace velmora::inline engine
