#pragma once

#include <vector>

namespace velmora::bake {

class ArtFile;
class Bake;

/// What becomes of a sprite that its sheet's list lacks.
enum class EUnnumberedSprites { Fail, Append };

/// Turns the lists of `atlases/` into the databases by which saved maps name sprites. A sprite's id is its place in its
/// sheet's list, so a list only ever grows at its end.
void BakeAtlases(Bake& bake, const std::vector<ArtFile>& art, EUnnumberedSprites unnumbered);

}  // namespace velmora::bake
