/*
 * Treats either a paste or a map being read as records still arriving, and flushes the index
 * replacements of containers and structures together.
 */
#include "characters/PastedComponent.h"

#include "characters/containers/ContainerSub.h"
#include "characters/structures/StructureSub.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "map/files/MapSerializer.h"

namespace velmora {

bool AreRecordsBeingRead() {
    return ArchitectClipBoard::IsPasting() || MapSerializer::IsReading();
}

void FlushAllReplacements() {
    ContainerSub::FlushReplacements();
    StructureSub::FlushReplacements();
}

}  // namespace velmora
