/*
 * Gives the whole program static access to the header of the open map. Reads and writes go through
 * Instance, which creates the header when it is first needed, so even a getter can start the
 * music. Counts announce their change beforehand, while the name is announced once it is in place.
 */
#pragma once

#include "engine/base/Event.h"
#include "map/files/MapData.h"

namespace velmora {

/// The header of the map that is open.
class CurrentMapData {
public:
    /// Carries the difference, and is raised before the count changes.
    using OnObjectCountChanged = Event<int>;
    using ParameterlessDelegate = Event<>;

    static inline OnObjectCountChanged OnObjectCountChangedEvent;
    static inline OnObjectCountChanged OnObjectiveCountChangedEvent;
    static inline OnObjectCountChanged OnCharacterCountChangedEvent;
    // Raised by whoever refuses an addition.
    static inline ParameterlessDelegate OnMaxObjectCountExeededEvent;
    static inline ParameterlessDelegate OnMaxObjectiveCountExeededEvent;
    static inline ParameterlessDelegate OnMaxCharacterCountExeededEvent;
    // Raised after the change, also when a header is read or cleared, so listeners can read
    // MapName at once.
    static inline ParameterlessDelegate OnMapNameChanged;

    static MapData& Instance();

    /// -1 unless the map is a level of the campaign.
    static int CampaignMapIndex() { return _campaignMapIndex; }
    static void SetCampaignMapIndex(int index) { _campaignMapIndex = index; }

    static const std::string& MapName() { return Instance().MapName; }
    static void SetMapName(std::string name);

    // None of these is ever set below 0.
    static int ObjectiveCount() { return Instance().ObjectiveCount(); }
    // Takes the new total and not a difference; a negative one is stored as 0.
    static void SetObjectiveCount(int count);
    static int ObjectCount() { return Instance().ObjectCount(); }
    static void SetObjectCount(int count);
    static int CharacterCount() { return Instance().CharacterCount; }
    static void SetCharacterCount(int count);

    static void PlayMusic() { Instance().PlayMusic(); }
    static AssetRef<AudioClip> GetMusicClip(EShiftMode mode) { return Instance().MusicClips()[mode]; }
    // Marks the music as custom, after which changes of the shift type no longer choose clips. It
    // does not start playback.
    static void UpdateMusic(EShiftMode mode, AssetRef<AudioClip> clip) {
        Instance().UpdateMusic(mode, std::move(clip));
    }

    // Also marks the map as published.
    static void SetPublishId(std::string id) { Instance().SetPublishedId(std::move(id)); }
    static bool GetIsPublished() { return Instance().GetIsPublished(); }

    static std::string Serialize() { return Instance().Serialize(); }
    // On false the previous header is still in place and no event was raised.
    static bool Deserialize(std::string_view data);
    // Does nothing if no header was ever created.
    static void Clear();

private:
    static void OnShift(EShiftMode previousMode, EShiftMode newMode);
    static void OnShiftTypeSet(EShiftMode mode, EShiftType type);
    static void OnShiftRemoved(EShiftMode mode);

    // Empty until Instance is first called.
    static inline std::optional<MapData> _instance;
    static inline int _campaignMapIndex = -1;
};

}  // namespace velmora
