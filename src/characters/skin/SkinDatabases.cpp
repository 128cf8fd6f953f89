/*
 * Finds the parts for one body slot by walking the whole attachment database on each call.
 */
#include "characters/skin/SkinDatabases.h"

#include "core/util/Log.h"

namespace velmora {

std::vector<AssetRef<AttachmentReference>> AttachmentDatabase::GetAttachmentsForSlot(
    const AssetRef<CombinedSkinSlot>& slot) const {
    std::vector<AssetRef<AttachmentReference>> parts;
    for (const auto& [id, part] : Objects) {
        if (!part) {
            // An empty entry is logged and skipped, so the search still returns the other parts.
            Log::PostLog(ESeverity::Warning, "Null found in attachment database at key: {0}", id);
        } else if (part->Slot == slot) {
            parts.push_back(part);
        }
    }
    return parts;
}

}  // namespace velmora
