/*
 * Reads and writes the header line of a map and chooses its music. Serialize and ReadFields must
 * agree on the order of the fields, since these are told apart only by position, and some are
 * written only if an earlier flag is set. Deserialize fills a copy and takes it over once all of
 * it could be read. Until a map has custom music, UpdateMusicClips picks clips by shift type;
 * UpdateMusic ends that.
 */
#include "map/files/MapData.h"

#include "core/audio/MusicDatabase.h"
#include "core/audio/SoundManager.h"
#include "core/util/Log.h"
#include "map/background/BackgroundPainter.h"
#include "map/files/CurrentMapData.h"
#include "online/translation/MapTranslationData.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

constexpr std::size_t MOST_SHIFT_TYPES = 2;

// Gives no clip if the database is missing or the id names no track.
AssetRef<AudioClip> ClipWithId(int id) {
    const auto& database = MusicDatabase::Instance();
    const auto track = database ? database->GetObjectByID(id) : nullptr;
    return track ? track->MusicClip : nullptr;
}

MapData::Music DefaultMusic() {
    return {EShiftMode::Primary, ClipWithId(MapData::FALLBACK_MUSIC_ID)};
}

std::optional<int> MusicIdFor(EShiftType type) {
    switch (type) {
        case EShiftType::Day: return MapData::DAY_MUSIC_ID;
        case EShiftType::Night: return MapData::NIGHT_MUSIC_ID;
        case EShiftType::Overcast: return MapData::CLOUDY_MUSIC_ID;
        case EShiftType::Misty: return MapData::MIST_MUSIC_ID;
        case EShiftType::Cold: return MapData::COLD_MUSIC_ID;
        // A type without music of its own leaves the clip as it is.
        default: return std::nullopt;
    }
}

std::string SerializeMusic(const MapData::Music& music) {
    const auto& database = MusicDatabase::Instance();
    // No music at all is written as the id of no track, like a clip that no track holds.
    if (music.AllValuesEqual()) return SerializationHelper::Serialize(database->GetIdByObject(music.Current()));
    ShiftableValue<int> ids;
    for (const auto& [mode, clip] : music.Values()) ids.RegisterValue(mode, database->GetIdByObject(clip));
    return ids.Serialize();
}

/// Music reads the per-shift form in its own way: empty pieces are dropped before modes and ids are paired, and an id
/// that names no track leaves its mode without music rather than with an empty clip.
MapData::Music DeserializeMusic(std::string_view text) {
    const auto& database = MusicDatabase::Instance();
    const auto track = [&](std::string_view id) {
        return database ? database->GetObjectByID(SerializationHelper::Deserialize<int>(id)) : nullptr;
    };
    std::vector<std::string_view> pieces;
    for (const std::string_view piece : SerializationHelper::SplitShifts(text)) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    MapData::Music music;
    if (pieces.size() == 1) {
        if (const auto found = track(pieces.front())) music.SetDefault(found->MusicClip);
        return music;
    }
    // Modes and ids alternate, and an odd piece at the end is ignored: five pieces give the pairs
    // 0-1 and 2-3.
    for (std::size_t index = 0; index + 1 < pieces.size(); index += 2) {
        const auto mode = SerializationHelper::Deserialize<EShiftMode>(pieces[index]);
        if (const auto found = track(pieces[index + 1])) music.RegisterValue(mode, found->MusicClip);
    }
    music.CleanupOldSave();
    return music;
}

std::string SerializeShiftTypes(const std::vector<EShiftType>& types) {
    std::string text;
    for (const EShiftType type : types) {
        if (!text.empty()) text += SerializationHelper::SHIFT_SEPARATOR;
        text += SerializationHelper::Serialize(type);
    }
    return text;
}

std::vector<EShiftType> DeserializeShiftTypes(std::string_view text) {
    std::vector<EShiftType> types;
    for (const std::string_view piece : SerializationHelper::SplitShifts(text)) {
        const auto type = SerializationHelper::Deserialize<EShiftType>(piece);
        // A type outside the known range becomes Day, so the shift keeps its place in the list.
        types.push_back(type == EShiftType::Undefined || type > EShiftType::Cold ? EShiftType::Day : type);
    }
    if (types.empty()) throw ParseError("The header names no shift");
    // The last two are kept: Day, Night, Misty becomes Night, Misty.
    if (types.size() > MOST_SHIFT_TYPES) types.erase(types.begin(), types.end() - MOST_SHIFT_TYPES);
    return types;
}

}  // namespace

MapData::MapData(bool playMusic) : Translations(std::make_shared<MapTranslationData>()) {
    if (!playMusic) return;
    // Clips come first, because PlayMusic does nothing while there are none.
    UpdateMusicClips(Shift::Mode(), Shift::Type());
    PlayMusic();
}

// Shift types come from the running Shift and the background from the painter if there is one, so
// the line shows the current state and not what was last read.
std::string MapData::Serialize() const {
    const Ref<BackgroundPainter> painter = BackgroundPainter::Instance();
    const std::string background = painter ? painter->Serialize() : BackgroundData;
    std::string line = SerializationHelper::Join(
        SerializationHelper::VARIABLE_SEPARATOR, MapName, static_cast<int>(Shift::ShiftTypes().size()),
        SerializeShiftTypes(Shift::ShiftTypes()), background, _objectiveCount, _hasCustomMusic);
    const auto append = [&](const std::string& field) { line += SerializationHelper::VARIABLE_SEPARATOR + field; };
    // The field exists only with custom music, which moves those behind it: the published flag is
    // field 6 without it and field 7 with it, counted from 0.
    if (_hasCustomMusic) append(SerializeMusic(_musicClips));
    append(SerializationHelper::Serialize(_isPublished));
    if (_isPublished && !_publishedItemId.empty()) append(_publishedItemId);
    return line;
}

bool MapData::Deserialize(std::string_view data, std::string_view nameOverride) {
    // Otherwise the line ending would become part of the last field.
    if (data.ends_with(SerializationHelper::LINE_ENDING)) data.remove_suffix(1);
    // A line that fails halfway must not leave a mix of two headers, so the fields go into a copy.
    MapData read = *this;
    try {
        read.ReadFields(SerializationHelper::SplitVariables(data));
    } catch (const ParseError&) {
        Log::PostLog(ESeverity::Warning, "There seems to be an incorrect file within the map saves. Found data:\n{0}",
                     data);
        return false;
    }
    // A name given by the caller wins over the one in the line.
    if (!nameOverride.empty()) read.MapName = nameOverride;
    *this = std::move(read);

    // 0 means no difference to add; it only tells listeners that a header has been read.
    CurrentMapData::OnObjectCountChangedEvent.Raise(0);
    CurrentMapData::OnObjectiveCountChangedEvent.Raise(0);
    CurrentMapData::OnCharacterCountChangedEvent.Raise(0);
    return true;
}

void MapData::ReadFields(const TextParts& fields) {
    MapName = fields[0];
    // The number is only checked for being one. How many shifts there are follows from the list in
    // the next field.
    if (!SerializationHelper::TryParseInt(fields[1])) throw ParseError("The number of shifts is no number");
    ShiftTypes = DeserializeShiftTypes(fields[2]);
    BackgroundData = fields[3];
    SerializationHelper::Deserialize(_objectiveCount, fields[4]);

    // Older maps end anywhere from here on.
    std::size_t next = 5;
    const auto hasMore = [&] { return next < fields.size(); };
    // When the line has ended, the check in front keeps next from advancing and the flag is false.
    _hasCustomMusic = hasMore() && SerializationHelper::Deserialize<bool>(fields[next++]);
    _musicClips = _hasCustomMusic ? DeserializeMusic(fields[next++]) : DefaultMusic();
    if (hasMore()) SerializationHelper::Deserialize(_isPublished, fields[next++]);
    if (hasMore() && _isPublished) _publishedItemId = fields[next];
}

// Music is reset before it is played, and Shift is set up last, so that handlers it may call find
// the header already cleared.
void MapData::Clear() {
    MapName.clear();
    ShiftTypes = {EShiftType::Day};
    BackgroundData.clear();
    if (const Ref<BackgroundPainter> painter = BackgroundPainter::Instance()) painter->Clear();
    _objectiveCount = 0;
    _hasCustomMusic = false;
    _musicClips = DefaultMusic();
    PlayMusic();
    _isPublished = false;
    _publishedItemId.clear();
    Shift::InitializeWithTypes(ShiftTypes);
}

void MapData::UpdateMusic(EShiftMode mode, AssetRef<AudioClip> clip) {
    // The other shift may only be borrowing the clip that is replaced.
    for (const EShiftMode other : Shift::ShiftModes()) _musicClips.RegisterValue(other, _musicClips[other]);
    _musicClips.RegisterValue(mode, std::move(clip));
    // When all shifts end up with the same clip, they go back to sharing one entry.
    if (_musicClips.GetDistinctEntryCount() == 1) _musicClips.RevertAllToDefault(EShiftMode::Primary);
    _hasCustomMusic = true;
}

void MapData::PlayMusic() const {
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (sound && !_musicClips.Values().empty()) sound->SetMusic(_musicClips.Current(), true, true);
}

void MapData::UpdateMusicClips(EShiftMode mode, EShiftType type) {
    // Custom music is left alone, whatever the shift type becomes.
    if (_hasCustomMusic || !MusicDatabase::Instance()) return;
    if (const std::optional<int> id = MusicIdFor(type)) _musicClips.RegisterValue(mode, ClipWithId(*id));
}

void MapData::SetPublishedId(std::string publishId) {
    _isPublished = true;
    _publishedItemId = std::move(publishId);
}

// The name comes first and the hints follow in list order, so text 3, counted from 0, is the hint
// of the third objective. The name is that of the open map, even when called on another header.
std::vector<std::string> MapData::CreateTranslationSource() const {
    std::vector<std::string> texts{CurrentMapData::MapName()};
    for (const ObjectivePtr& objective : Objectives::ObjectiveList()) texts.push_back(objective->Description);
    return texts;
}

}  // namespace velmora
