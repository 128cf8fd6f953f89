#pragma once

namespace velmora::bake {

class Bake;

/// Turns every tune, effect recipe and narration into a sound file and the `AudioClip` that describes it.
void BakeSounds(Bake& bake);

}  // namespace velmora::bake
