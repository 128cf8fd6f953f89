/*
 * Runs the steps of a bake one after another on a shared Bake, and returns the errors of all.
 */
#include "bake/Steps.h"

#include "bake/Bake.h"
#include "bake/art/ArtStep.h"
#include "bake/catalogue/CatalogueStep.h"
#include "bake/files/CopySteps.h"
#include "bake/sound/SoundSteps.h"

namespace velmora::bake {

std::vector<std::string> BakeEverything(const BakeFolders& folders, EUnnumberedSprites unnumbered) {
    Bake bake(folders);
    BakeSounds(bake);
    const std::vector<ArtFile> art = BakeArt(bake);
    BakeAtlases(bake, art, unnumbered);
    BakeCatalogue(bake, art);
    CopyFonts(bake);
    // Has to follow every step that claims sources, since it takes what they left over.
    CopyUnclaimedSources(bake);
    return bake.Finish();
}

}  // namespace velmora::bake
