#pragma once

#include "characters/skin/AttachmentReference.h"

namespace velmora {

/// A part as one character wears it.
struct ColouredAttachment {
    static void Describe(Fields<ColouredAttachment>& fields);

    /// What a saved map names but the databases lack is left out; an unknown part leaves it unloaded.
    static ColouredAttachment Deserialize(std::string_view text);
    std::string Serialize() const;

    bool IsLoaded() const { return static_cast<bool>(LoadedAttachment); }
    bool HasCustomCollider() const;
    bool LooksLike(const ColouredAttachment& other) const;
    void Apply(Skeleton& skeleton, bool backface) const;

    /// "AttachmentReference" in content.
    AssetRef<AttachmentReference> LoadedAttachment;
    /// While it is empty, the base colours of the part's slot are used.
    ColoursByGroupType LoadedColour;
};

}  // namespace velmora
