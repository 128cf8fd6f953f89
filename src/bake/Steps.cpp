#include "bake/Steps.h"

#include "bake/Bake.h"
#include "bake/files/CopySteps.h"

namespace velmora::bake {

std::vector<std::string> BakeEverything(const BakeFolders& folders) {
    Bake bake(folders);
    CopyFonts(bake);
    CopyUnclaimedSources(bake);
    return bake.Finish();
}

}  // namespace velmora::bake
