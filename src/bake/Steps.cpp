#include "bake/Steps.h"

#include "bake/Bake.h"
#include "bake/files/CopySteps.h"
#include "bake/sound/SoundSteps.h"

namespace velmora::bake {

std::vector<std::string> BakeEverything(const BakeFolders& folders) {
    Bake bake(folders);
    BakeSounds(bake);
    CopyFonts(bake);
    CopyUnclaimedSources(bake);
    return bake.Finish();
}

}  // namespace velmora::bake
