#pragma once

#include <vector>

namespace velmora::bake {

class ArtFile;
class Bake;

/// Derives each thing's template, entry and name term from the tables of `catalogue/` and the drawings, and gathers
/// them with the hand-written entries and the presets into the catalogue. See `docs/catalogue.md`.
void BakeCatalogue(Bake& bake, const std::vector<ArtFile>& art);

}  // namespace velmora::bake
