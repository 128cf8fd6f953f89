/*
 * Turns the open map into text and map files, and rebuilds a map from such text over several
 * frames. A load normally goes through AnnounceRead, which drops any read in progress and sets the
 * reading flag, and then StartRead, whose routine handles the header, the entities in batches and
 * FinishRead. Saving the open map joins its header to the entities' records, or to the copy noted
 * before a test play, and is refused during a read. Damage found on the way is only flagged, and
 * FinishRead tells the player once.
 */
#include "map/files/MapSerializer.h"

#include <fstream>

#include "core/flow/InternalMap.h"
#include "core/flow/LoadAssistant.h"
#include "core/flow/LoadingScreen.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/storage/FileAccessAssistant.h"
#include "core/storage/OptionKeys.h"
#include "core/storage/SaveData.h"
#include "core/util/IndexedComponent.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localisation.h"
#include "engine/text/Utf8.h"
#include "map/entities/ObjectiveSub.h"
#include "map/files/CurrentMapData.h"
#include "map/files/EntityBatch.h"
#include "map/files/SaveNames.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"
#include "ui/settings/Options.h"

namespace velmora {
namespace {

/// The folder, with its final "/", and the file's name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // Without a "/", rfind gives npos and adding 1 wraps it to 0, so the folder is empty and the
    // whole path is the name. For "a/b.txt" it is 2, which gives "a/" and "b.txt".
    const std::size_t nameStart = path.rfind('/') + 1;
    return {path.substr(0, nameStart), path.substr(nameStart)};
}

std::string FileNameOfOpenMap(std::string_view autoSaveName) {
    if (!CurrentMapData::MapName().empty()) return CurrentMapData::MapName();
    return autoSaveName.empty() ? Scene::Current()->AssetName() : std::string(autoSaveName);
}

// Drops a leading byte order mark, which would otherwise become part of the header line. Valid
// UTF-8 then passes unchanged, and other bytes are decoded and encoded again.
std::string Decoded(std::string bytes) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";
    if (bytes.starts_with(BYTE_ORDER_MARK)) bytes.erase(0, BYTE_ORDER_MARK.size());
    return Utf8::IsValid(bytes) ? std::move(bytes) : Utf8::Encode(Utf8::Decode(bytes));
}

std::optional<std::string> ReadMapFile(const std::string& path) try {
    const auto [folder, fileName] = SplitPath(path);
    return FileAccessAssistant::ReadText(folder, fileName);
} catch (const std::system_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not read a map: {0}", error.what());
    return std::nullopt;
}

int CountLinkedObjectives() {
    return static_cast<int>(std::ranges::count_if(ObjectiveSub::AllObjectiveSubs, [](const Ref<ObjectiveSub>& sub) {
        return sub->LinkedObjective() != nullptr;
    }));
}

}  // namespace

void MapSerializer::Notice::Describe(Fields<Notice>& fields) {
    fields.Add("title", &Notice::title).Add("message", &Notice::message);
}

void MapSerializer::Describe(Fields<MapSerializer>& fields) {
    fields.Add("_acceptText", &MapSerializer::_acceptText)
        .Add("_invalidName", &MapSerializer::_invalidName)
        .Add("_saveFailed", &MapSerializer::_saveFailed)
        .Add("_damagedMap", &MapSerializer::_damagedMap);
}

void MapSerializer::OnCreate() {
    // The first instance stays; a later one removes itself before it subscribes to anything.
    if (_instance) return Object().Destroy();
    _instance = this;
    _extent = EntityBatch::NO_EXTENT;
    Object().KeepAcrossScenes();
    PlaymodeChanger::OnAuthorsMapNoted.Subscribe(this, &MapSerializer::NoteAuthorsRecords);
    PlaymodeChanger::OnChangePlaymode.Subscribe(this, &MapSerializer::OnChangePlaymode);
    if (_autoSave) PlaymodeChanger::OnChangePlaymode.Subscribe(this, &MapSerializer::SaveOnEnteringTestPlay);
    LoadAssistant::OnLoadingStartedEvent.Subscribe(this, &MapSerializer::CancelRead);
    OnMapLoaded.Subscribe(&CurrentMapData::PlayMusic);
    if (Options::IsLoaded()) ApplyStoredAutoSave();
}

void MapSerializer::ApplyStoredAutoSave() {
    if (!SaveData::TryGetBool(EToggleOptions::AutoSave)) SaveData::SetBool(EToggleOptions::AutoSave, true);
    SetAutoSave(SaveData::GetBool(EToggleOptions::AutoSave));
}

void MapSerializer::SetSaveSubFolder(std::string folder) {
    // Kept as it is shown, the root would turn into a folder when the language changes.
    const bool isRoot = folder == Localisation::Translate("UI/NONE") + '/';
    _saveSubFolder = isRoot ? "" : std::move(folder);
}

std::string MapSerializer::GetSavedMapPath(bool internalMaps) {
    return DataFolder().append(internalMaps ? INTERNAL_WRAPPER_PATH : DEFAULT_OUT_PATH);
}

// With the sub folder "Caves/" and a map named "Deep", a save that is not internal ends in
// "/SavedCreations/Caves/Deep.arctct". Without the map name the result is the folder alone.
std::string MapSerializer::GetFolderPath(bool internalMaps, std::string_view autoSaveName, bool includeMapName) {
    std::string path = GetSavedMapPath(internalMaps) + _saveSubFolder;
    if (includeMapName) path.append(FileNameOfOpenMap(autoSaveName)).append(ExtensionFor(internalMaps));
    return path;
}

std::string MapSerializer::GetDefaultPath() {
    return GetSavedMapPath(true).append(FileNameOfOpenMap({})).append(INTERNAL_FILE_EXTENSION);
}

bool MapSerializer::CreateFolder(std::string_view name, bool internalFolder) try {
    if (!SaveNames::IsValidFolderName(name)) return false;
    FileAccessAssistant::CreateDirectory(GetSavedMapPath(internalFolder).append(name));
    return true;
} catch (const std::system_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not create a folder: {0}", error.what());
    return false;
}

// Tries to open the file for reading and writing. That mode creates nothing and keeps the content,
// and a file that does not exist gives true as well.
bool MapSerializer::IsFileLocked(const std::string& file) {
    return !std::fstream(file, std::ios::in | std::ios::out).is_open();
}

bool MapSerializer::SerializeMap(bool internalMap, bool isAutoSave) {
    const std::string_view fallbackName = isAutoSave ? AUTO_SAVE_FALLBACK_NAME : "";
    if (!SaveNames::IsValidFileName(FileNameOfOpenMap(fallbackName))) return Refuse(_invalidName);
    // Half of a map must not replace the whole.
    if (_isReading) return Refuse(_saveFailed);

    // Raised only after both checks, so a refused save goes unannounced.
    OnMapSaveStarted.Raise({});
    std::string text = MapText();
    // An unnamed auto-save carries its fallback name in the text too. Inserting at 0 relies on the
    // name being the header's first field; for a manual save the inserted string is empty and
    // changes nothing.
    if (CurrentMapData::MapName().empty()) text.insert(0, fallbackName);
    // Refuse returns false, so a failed write tells the player and makes the whole result false; a
    // successful one never reaches it.
    return SerializeMap(GetFolderPath(internalMap, fallbackName, true), text) || Refuse(_saveFailed);
}

bool MapSerializer::SerializeMap(const std::string& filePath, MapBytes content) {
    if (_instance) _instance->OnMapSaveStarted.Raise({});
    return SerializeMap(filePath, Decoded(std::string(content.bytes)));
}

bool MapSerializer::SerializeMap(const std::string& filePath, std::string_view data) try {
    const auto [folder, fileName] = SplitPath(filePath);
    FileAccessAssistant::Write(folder, fileName, data);
    if (_instance) _instance->OnMapSaved.Raise({});
    return true;
} catch (const std::system_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not save a map: {0}", error.what());
    return false;
}

std::string MapSerializer::MapText() {
    std::string text = CurrentMapData::Serialize();
    text += SerializationHelper::LINE_SEPARATOR;
    // A test play changes the entities only for as long as it lasts, and a save during it keeps the author's map,
    // which was noted before the play began. The header stays the open map's: a save window may name the map meanwhile.
    if (const std::string* authors = AuthorsRecords()) return text += *authors;
    AppendRecords(text);
    return text;
}

void MapSerializer::AppendRecords(std::string& text) {
    // Inactive entities count too, or whatever is switched off at the moment would be missing from
    // the save.
    for (const Entity* entity : Scene::FindComponents<Entity>(ESearch::IncludeInactive)) {
        entity->AppendTo(text, ESerializationType::Map);
        text += SerializationHelper::LINE_SEPARATOR;
    }
}

// Null means that the entities in the scene are the ones to save. The pointer leads into
// _authorsRecords, so it must be used before that is reset or noted again.
const std::string* MapSerializer::AuthorsRecords() {
    if (!_instance || !_instance->_authorsRecords || !PlaymodeChanger::IsInTestPlay()) return nullptr;
    return &*_instance->_authorsRecords;
}

void MapSerializer::NoteAuthorsRecords() {
    _authorsRecords.emplace();
    AppendRecords(*_authorsRecords);
}

void MapSerializer::DeserializeMap(const InternalMap& map, ESerializationType serializationType) {
    AnnounceRead({});
    StartRead(map.ActualMapFile()->ReadText(), serializationType, map.MapName.Translation());
}

void MapSerializer::DeserializeMap(const TextAsset& map) {
    AnnounceRead({});
    StartRead(map.ReadText(), ESerializationType::Map);
}

void MapSerializer::DeserializeMap(std::string path, bool createEmpty) {
    if (path.empty()) path = GetDefaultPath();
    AnnounceRead(path);
    if (createEmpty) return CancelRead();
    std::optional<std::string> text = ReadMapFile(path);
    // Has to follow AnnounceRead, which clears the damage flag and sets the reading flag that
    // ReportDamage checks.
    if (!text) ReportDamage();
    StartRead(std::move(text).value_or(""), ESerializationType::Map);
}

void MapSerializer::DeserializeMap(MapBytes content) {
    // The read goes on in later frames, when the caller's bytes may be gone, so it needs its own
    // copy.
    DeserializeMap(OwnedMapBytes{std::string(content.bytes)});
}

void MapSerializer::DeserializeMap(OwnedMapBytes content) {
    if (content.bytes.empty()) return OnMapLoaded.Raise({});
    AnnounceRead({});
    StartRead(Decoded(std::move(content.bytes)), ESerializationType::Map);
}

void MapSerializer::ReportDamage() {
    if (IsReading()) _instance->_isDamaged = true;
}

void MapSerializer::SetAutoSave(bool autoSave) {
    _autoSave = autoSave;
    _initialized = true;
    // Removed first, so that turning the option on twice, as OnCreate can do, leaves one
    // subscription.
    PlaymodeChanger::OnChangePlaymode.Unsubscribe(this, &MapSerializer::SaveOnEnteringTestPlay);
    if (_autoSave) PlaymodeChanger::OnChangePlaymode.Subscribe(this, &MapSerializer::SaveOnEnteringTestPlay);
}

void MapSerializer::OnChangePlaymode(EGameState, EGameState newState) {
    // A change from one test-play state to another keeps the records; any other new state drops
    // them.
    if (!PlaymodeChanger::IsTestPlay(newState)) _authorsRecords.reset();
}

void MapSerializer::SaveOnEnteringTestPlay(EGameState prevState, EGameState newState) {
    // The author's map was noted before any listener of the change could set the play going, so this saves it
    // whichever listeners have reacted already.
    const bool startsTrial = PlaymodeChanger::IsTestPlay(newState);
    // The arguments choose the player's folder and allow the fallback name, so a map without a
    // name is saved as well.
    if (!_isReading && prevState == EGameState::Architect && startsTrial) SerializeMap(false, true);
}

void MapSerializer::CancelRead() {
    _read.Stop();
    _isReading = false;
    _isDamaged = false;
}

// The order matters: CancelRead clears the reading flag, so it comes before the flag is set.
// Listeners of OnMapLoadStarted then already find IsReading true and the old records gone.
void MapSerializer::AnnounceRead(const std::string& path) {
    CancelRead();
    _isReading = true;
    // The map that was noted is going.
    _authorsRecords.reset();
    FlushAllReplacements();
    OnMapLoadStarted.Raise(path);
}

void MapSerializer::StartRead(std::string text, ESerializationType type, std::string nameOverride) {
    _read = RoutineAssistant::AssistRoutine(Read(std::move(text), type, std::move(nameOverride)));
}

// The parameters are taken by value because the routine outlives its caller. The lines are views
// into the text, which must stay unchanged until the routine ends.
Routine MapSerializer::Read(std::string text, ESerializationType type, std::string nameOverride) {
    // The previous map's entities go at the end of this frame.
    co_await NextFrame();
    const TextParts lines = SerializationHelper::Split(text, SerializationHelper::LINE_SEPARATOR);
    const bool hasHeader = CurrentMapData::Deserialize(lines.empty() ? "" : lines.front());
    // An empty text is an empty map and not a damaged one. Without a header no entities are read,
    // yet the steps below still run, so the read ends with its usual events.
    if (!hasHeader && !text.empty()) ReportDamage();
    if (!nameOverride.empty()) CurrentMapData::SetMapName(std::move(nameOverride));
    co_await NextFrame();
    if (hasHeader) co_await ReadEntities(std::span(lines).subspan(1), type);

    Shift::InitializeWithTypes(CurrentMapData::Instance().ShiftTypes);
    OnEntitiesLoaded.Raise({});
    // The bounds are for the listeners above only; afterwards MinPos and MaxPos report no extent
    // again.
    _extent = EntityBatch::NO_EXTENT;
    co_await NextFrame();
    FinishRead();
}

Routine MapSerializer::ReadEntities(std::span<const std::string_view> lines, ESerializationType type) {
    EntityBatch batch(lines, type);
    while (!batch.IsFinished()) {
        LoadingScreen::SetLoadingProgress(batch.Progress());
        ProgressBarPopUp::UpdateProgress(batch.Progress());
        co_await NextFrame();
        batch.Update();
    }
    // The loop reports progress before each Update, so the final value has to be set here.
    ProgressBarPopUp::UpdateProgress(1);
    _extent = batch.Extent();
    if (batch.HasDroppedAny()) ReportDamage();
}

void MapSerializer::FinishRead() {
    if (Shift::HasAnyShifts() && Shift::Mode() != EShiftMode::Primary) Shift::ShiftTo(EShiftMode::Primary, 0, 0);
    // Cleared before OnMapLoaded, so that its listeners can already save the map.
    _isReading = false;
    if (std::exchange(_isDamaged, false)) {
        // The header may count objectives that were lost.
        CurrentMapData::SetObjectiveCount(CountLinkedObjectives());
        Tell(_damagedMap);
    }
    OnMapLoaded.Raise({});
}

bool MapSerializer::Refuse(const Notice& reason) const {
    Tell(reason);
    return false;
}

void MapSerializer::Tell(const Notice& notice) const {
    UIPopUp::Show({.title = notice.title, .message = notice.message, .buttons = {{_acceptText}}});
}

}  // namespace velmora
