#pragma once

#include <optional>
#include <span>

#include "core/flow/GameState.h"
#include "engine/scene/Component.h"
#include "engine/text/Term.h"
#include "map/entities/EntityInterfaces.h"

namespace velmora {

inline namespace engine {
class TextAsset;
}  // namespace engine
class InternalMap;

/// A map file as it was downloaded.
struct MapBytes {
    std::string_view bytes;
};

/// The same, handed over: a valid text is then read as it is, and a large map's text is not copied.
struct OwnedMapBytes {
    std::string bytes;
};

/// The one reader and writer of map files: a header line, and then a line for each entity.
///
/// A read raises `OnMapLoadStarted`, reads the header a frame later, creates the entities, raises `OnEntitiesLoaded`
/// when all can be drawn, and `OnMapLoaded` in the frame after. It always ends, unless another read or a scene load
/// takes its place; whatever is damaged is left out, and the player is told.
class MapSerializer final : public Component {
public:
    /// Only the start of a read from a file carries a path.
    using MapSerializationEvent = Event<const std::string&>;

    static constexpr std::string_view INTERNAL_WRAPPER_PATH = "/Scriptable Objects/Campaign/Levels/Imported/";
    static constexpr std::string_view DEFAULT_OUT_PATH = "/SavedCreations/";
    static constexpr std::string_view FILE_EXTENSION = ".arctct";
    static constexpr std::string_view INTERNAL_FILE_EXTENSION = ".txt";
    static constexpr std::string_view AUTO_SAVE_FALLBACK_NAME = "AutoSavedMap";

    static void Describe(Fields<MapSerializer>& fields);

    static Ref<MapSerializer> Instance() { return _instance; }

    /// The folder's name followed by "/", or empty for the root.
    static const std::string& SaveSubFolder() { return _saveSubFolder; }
    static void SetSaveSubFolder(std::string folder);
    static std::string_view ExtensionFor(bool internalMaps) {
        return internalMaps ? INTERNAL_FILE_EXTENSION : FILE_EXTENSION;
    }
    static std::string GetSavedMapPath(bool internalMaps);
    static std::string GetFolderPath(bool internalMaps, std::string_view autoSaveName, bool includeMapName);
    static std::string GetDefaultPath();
    static bool CreateFolder(std::string_view name, bool internalFolder);
    static bool IsFileLocked(const std::string& file);

    /// Saves the open map. When its name is no file name or the write fails, it tells the player and gives false.
    bool SerializeMap(bool internalMap, bool isAutoSave);
    // These two leave it to the caller to tell the player.
    static bool SerializeMap(const std::string& filePath, MapBytes content);
    static bool SerializeMap(const std::string& filePath, std::string_view data);
    /// What a save would write: during a test play, the map as its author left it. It raises nothing.
    static std::string MapText();

    void DeserializeMap(const InternalMap& map, ESerializationType serializationType);
    void DeserializeMap(const TextAsset& map);
    /// A missing file is an empty map. With `createEmpty`, only `OnMapLoadStarted` is raised.
    void DeserializeMap(std::string path, bool createEmpty);
    /// No bytes only raise `OnMapLoaded`.
    void DeserializeMap(MapBytes content);
    void DeserializeMap(OwnedMapBytes content);

    /// From `OnMapLoadStarted` until just before `OnMapLoaded`.
    static bool IsReading() { return _instance && _instance->_isReading; }
    /// For whoever finds a piece of the map that is being read unusable.
    static void ReportDamage();

    // Where the entities stand, valid during `OnEntitiesLoaded`. Without any, the minimum lies above the maximum.
    Vec2 MinPos() const { return _extent.min; }
    Vec2 MaxPos() const { return _extent.max; }

    bool AutoSave() const { return _autoSave; }
    bool Initialized() const { return _initialized; }
    void SetAutoSave(bool autoSave);
    /// Takes the stored option, which is on unless the player has said otherwise.
    void ApplyStoredAutoSave();
    void ToggleAutoSave() { SetAutoSave(!_autoSave); }

    MapSerializationEvent OnMapLoadStarted;
    MapSerializationEvent OnEntitiesLoaded;
    MapSerializationEvent OnMapLoaded;
    MapSerializationEvent OnMapSaveStarted;
    MapSerializationEvent OnMapSaved;

private:
    struct Notice {
        static void Describe(Fields<Notice>& fields);

        Term title;
        Term message;
    };

    void OnCreate() override;

    static void AppendRecords(std::string& text);
    /// The entities' records as the author left them, while a test play lasts.
    static const std::string* AuthorsRecords();
    void NoteAuthorsRecords();
    void OnChangePlaymode(EGameState prevState, EGameState newState);
    /// Hooked to the game-state switch while the option is on.
    void SaveOnEnteringTestPlay(EGameState prevState, EGameState newState);
    void CancelRead();
    void AnnounceRead(const std::string& path);
    void StartRead(std::string text, ESerializationType type, std::string nameOverride = {});
    Routine Read(std::string text, ESerializationType type, std::string nameOverride);
    Routine ReadEntities(std::span<const std::string_view> lines, ESerializationType type);
    void FinishRead();
    bool Refuse(const Notice& reason) const;
    void Tell(const Notice& notice) const;

    static inline Ref<MapSerializer> _instance;
    static inline std::string _saveSubFolder;

    Term _acceptText;
    Notice _invalidName;
    Notice _saveFailed;
    Notice _damagedMap;

    bool _autoSave = true;
    bool _initialized = false;
    RoutineHandle _read;
    bool _isReading = false;
    bool _isDamaged = false;
    Box _extent;
    /// Taken when a test play starts, before it changes anything, and dropped when it ends or another map is read.
    std::optional<std::string> _authorsRecords;
};

}  // namespace velmora
