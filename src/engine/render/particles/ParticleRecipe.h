#pragma once

#include <optional>
#include <vector>

#include "engine/data/Curve.h"
#include "engine/render/Sprite.h"

namespace velmora::inline engine {

/// How an emitter's particles are born and how they behave. A `Range` is `[least, most]` or one number, from which each
/// particle draws its own value. Lengths are in the object's own space, angles in degrees and times in seconds.
struct ParticleRecipe {
    using Range = Vec2;

    static void Describe(Fields<ParticleRecipe>& fields);

    /// Each particle takes one of these; with none it is a plain rectangle.
    std::vector<AssetRef<Sprite>> sprites;
    /// And one of these; with none it is white.
    std::vector<Colour> colours;
    /// Whether particles add their light instead of covering what is behind them.
    bool glows = false;

    bool playOnEnable = true;
    bool looping = true;
    /// Whether it starts as if it had been playing for a while.
    bool prewarm = false;
    float delay = 0;
    /// Of one round of emitting.
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    /// Particles at the start of each round.
    int burst = 0;
    int limit = 1000;

    /// The box, or with `round` the ellipse, in which particles are born.
    Vec2 areaSize;
    Vec2 areaOffset;
    bool round = false;
    /// Whether particles stay behind when the object moves.
    bool trails = false;

    Range lifetime{1, 1};
    /// The width. The height keeps the sprite's proportions unless it is given.
    Range size{1, 1};
    std::optional<Range> height;
    /// Factors over a life that runs from 0 to 1.
    Curve sizeOverLife;
    Curve alphaOverLife;

    Range speed;
    /// Anticlockwise from the right.
    Range direction{90, 90};
    Vec2 gravity;
    /// How quickly speed is lost, per second.
    float drag = 0;
    /// How far particles swing from side to side, and how many times a second.
    float sway = 0;
    float swayRate = 0.5f;
    /// Whether they also turn over as they swing, like scraps of paper.
    bool flutters = false;

    Range rotation;
    Range spin;
    /// Whether the top of a particle points the way it is going.
    bool facesMotion = false;
};

}  // namespace velmora::inline engine
