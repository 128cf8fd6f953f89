#include "bake/Steps.h"

#include "bake/Bake.h"
#include "bake/art/ArtStep.h"
#include "bake/files/CopySteps.h"
#include "bake/sound/SoundSteps.h"

namespace velmora::bake {

std::vector<std::string> BakeEverything(const BakeFolders& folders) {
    Bake bake(folders);
    BakeSounds(bake);
    BakeArt(bake);
    CopyFonts(bake);
    CopyUnclaimedSources(bake);
    return bake.Finish();
}

}  // namespace velmora::bake
