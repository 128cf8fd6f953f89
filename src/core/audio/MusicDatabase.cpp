/*
 * Describes a track's fields to content and compares two tracks by value.
 */
#include "core/audio/MusicDatabase.h"

namespace velmora {

void MusicScriptableObject::Describe(Fields<MusicScriptableObject>& fields) {
    fields.Add("DatabaseIndex", &MusicScriptableObject::DatabaseIndex)
        .Add("MusicClip", &MusicScriptableObject::MusicClip)
        .Add("ClipName", &MusicScriptableObject::ClipName);
}

// Names are compared as translated, so two different terms that read the same count as equal.
bool MusicScriptableObject::Equals(const MusicScriptableObject& other) const {
    return DatabaseIndex == other.DatabaseIndex && MusicClip == other.MusicClip &&
           ClipName.Translation() == other.ClipName.Translation();
}

}  // namespace velmora
