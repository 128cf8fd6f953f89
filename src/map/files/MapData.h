#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "map/shifts/ShiftableValue.h"

namespace velmora {

class MapTranslationData;

/// The header of a map, which is the first line of its file.
class MapData {
public:
    using Music = ShiftableValue<AssetRef<AudioClip>>;

    static constexpr int MAX_OBJECT_COUNT = 2500;
    static constexpr int MAX_CHARACTER_COUNT = 125;
    static constexpr int MAX_OBJECTIVE_COUNT = 20;

    static constexpr int FALLBACK_MUSIC_ID = 2;
    static constexpr int DAY_MUSIC_ID = 2;
    static constexpr int NIGHT_MUSIC_ID = 3;
    static constexpr int CLOUDY_MUSIC_ID = 3;
    static constexpr int COLD_MUSIC_ID = 3;
    static constexpr int MIST_MUSIC_ID = 3;

    /// A header that is only listed.
    MapData() = default;
    /// The header of the open map.
    explicit MapData(bool playMusic);

    /// Takes the shifts and the background from the open map, so only its header can be written.
    std::string Serialize() const;
    /// False for a line that is no header, which changes nothing.
    bool Deserialize(std::string_view data, std::string_view nameOverride = {});
    /// Starts a new map. The object and character counts follow the entities, and are left alone.
    void Clear();

    int ObjectiveCount() const { return _objectiveCount; }
    int ObjectCount() const { return _objectCount; }
    bool CanAddNewObjective() const { return _objectiveCount < MAX_OBJECTIVE_COUNT; }
    bool CanAddNewObject() const { return CanAddMultipleObjects(1); }
    bool CanAddMultipleObjects(int count) const { return MAX_OBJECT_COUNT - _objectCount >= count; }
    bool CanAddNewCharacter(int modifier) const { return CharacterCount + modifier < MAX_CHARACTER_COUNT; }

    const Music& MusicClips() const { return _musicClips; }
    /// The author's choice. From then on the music no longer follows the types of the shifts.
    void UpdateMusic(EShiftMode mode, AssetRef<AudioClip> clip);
    void PlayMusic() const;

    void SetPublishedId(std::string publishId);
    const std::string& GetPublishedId() const { return _publishedItemId; }
    bool GetIsPublished() const { return _isPublished; }

    /// The open map's name, and then the hint of each objective.
    std::vector<std::string> CreateTranslationSource() const;

    std::string MapName;
    /// As they were read; `Shift` has the present ones.
    std::vector<EShiftType> ShiftTypes;
    /// As it was read; the painter has the present one.
    std::string BackgroundData;
    int CharacterCount = 0;
    /// Only the open map has them.
    std::shared_ptr<MapTranslationData> Translations;

private:
    friend class CurrentMapData;

    void ReadFields(const TextParts& fields);
    void UpdateMusicClips(EShiftMode mode, EShiftType type);

    int _objectiveCount = 0;
    int _objectCount = 0;
    Music _musicClips;
    bool _hasCustomMusic = false;
    bool _isPublished = false;
    std::string _publishedItemId;
};

}  // namespace velmora
