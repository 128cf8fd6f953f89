/*
 * Text helpers for the catalogue's filter; the two that need tags go through the EntityTags
 * instance and cope with its absence.
 */
#include "editor/panels/catalogue/FilterText.h"

#include "core/util/Log.h"
#include "map/catalogue/EntityTags.h"

namespace velmora {

std::string FilterText::Replace(std::string text, std::string_view piece, std::string_view replacement) {
    // The search resumes behind the inserted text, so a replacement may contain the piece: "a" by
    // "aa" turns "aba" into "aabaa".
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + replacement.size())) {
        text.replace(at, piece.size(), replacement);
    }
    return text;
}

std::string FilterText::FirstWordOf(std::string_view humanName) {
    const EntityTag* tag = EntityTags::Instance() ? EntityTags::Instance()->FindTagByName(humanName) : nullptr;
    return tag && !tag->Tags.empty() ? tag->Tags.front().Translation() : "";
}

bool FilterText::CanFilter() {
    if (EntityTags::Instance()) return true;
    Log::PostLog(ESeverity::Warning, "Attempted to filter when EntityTags was not yet instantiated!");
    return false;
}

}  // namespace velmora
