#pragma once

namespace velmora::bake {

class Bake;

/// Copies the game's fonts from the system's packages to `fonts/`.
void CopyFonts(Bake& bake);

/// Copies whatever no earlier step has claimed, and checks the syntax of JSON on the way.
void CopyUnclaimedSources(Bake& bake);

}  // namespace velmora::bake
