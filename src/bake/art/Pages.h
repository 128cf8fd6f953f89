#pragma once

#include "bake/art/ArtFile.h"

namespace velmora::bake {

/// Where one of a file's sprites lies on a page.
struct Placement {
    const ArtFile* file;
    size_t sprite;
    glm::ivec2 corner{0};
};

/// One picture of many sprites, all from one pack and level.
struct Page {
    std::string key;
    size_t level;
    glm::ivec2 size;
    std::vector<Placement> placements;

    Digest Inputs() const;
    Image Compose() const;
};

/// Throws if the layers of one of the file's drawings cannot share a page.
void CheckFitsOnPages(const ArtFile& file);

/// The pages of every pack, from the finest level to the coarsest. Files keep their order, so that a folder's sprites
/// lie on few pages and a scene is drawn in few batches.
std::vector<Page> LayOutPages(const std::vector<ArtFile>& files);

}  // namespace velmora::bake
