/*
 * Defines a music track as an asset and the database that gives each track its id.
 */
#pragma once

#include "core/assets/ObjectDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/text/Term.h"

namespace velmora {

/// One track that a map may name.
class MusicScriptableObject final : public Asset {
public:
    static void Describe(Fields<MusicScriptableObject>& fields);

    // This overload lets `MusicDatabase::GetIdByObject` take a bare clip. A null clip matches
    // nothing, not even a track without one.
    bool Equals(const AssetRef<AudioClip>& clip) const { return clip && clip == MusicClip; }
    bool Equals(const MusicScriptableObject& other) const;
    std::size_t GetHashCode() const { return std::hash<std::string>()(AssetName()); }

    int DatabaseIndex = -1;
    AssetRef<AudioClip> MusicClip;
    Term ClipName;
};

class MusicDatabase final : public ObjectDatabase<MusicScriptableObject, MusicDatabase> {};

}  // namespace velmora
