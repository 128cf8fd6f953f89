/*
 * Keeps four tables in memory and mirrors them in one text file, with a line for each table.
 * Loading puts the parsed values straight into the tables, while the setters go through `Set`,
 * which also schedules a write. All tables share one waiting write, which saves them as they stand
 * when it runs.
 */
#include "core/storage/SaveData.h"

#include "core/storage/FileAccessAssistant.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/text/Utf8.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

template <class T>
using Table = OrderedMap<std::string, T>;

// Enumerator keys are bare numbers, so the toggle `GridSnap` and the slider `MasterVolume` are
// both "0", and only the separate tables keep them apart.
Table<int> _intData;
Table<bool> _boolData;
Table<float> _floatData;
Table<std::string> _stringData;
RoutineHandle _currentlyWaitingSave;
bool _wasCleared = false;

std::string SaveFolder() {
    return DataFolder().append(SaveData::SAVE_DIRECTORY);
}

template <class T>
std::string ValueText(const T& value) {
    // Words rather than the "1" and "0" of `Serialize`, because `ParseValue` accepts nothing else
    // for a bool.
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        return Serialize(value);
    }
}

template <class T>
std::optional<T> ParseValue(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        const std::string word = Utf8::Lower(Trim(text));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else if constexpr (std::is_same_v<T, int>) {
        // `Deserialize` would turn unreadable text into -1, which would then be stored like a real
        // value.
        return TryParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return TryParseFloat(text);
    } else {
        return std::string(text);
    }
}

template <class T>
void AddKeyValueData(const Table<T>& table, std::string& text) {
    // The ints a = 1 and b = 2 become "2>a;1%b;2%" and a line feed; an empty table becomes "0>".
    text += std::to_string(table.size()) + IDENTIFIER_SEPARATOR;
    for (const auto& [key, value] : table) text += key + VARIABLE_SEPARATOR + ValueText(value) + CLASS_SEPARATOR;
    text += LINE_SEPARATOR;
}

template <class T>
void SeparateKeyValueData(Table<T>& table, std::string_view line) {
    const TextParts halves = Split(line, IDENTIFIER_SEPARATOR);
    if (halves.size() < 2) return;
    const TextParts entries = SplitClasses(halves[1]);
    // Each entry ends in "%", so "a;1%b;2%" splits into three pieces, the last one empty, and the
    // stored count of 2 leaves it out. In a line that was cut short the pieces are the limit, and
    // an unreadable count is -1, which reads nothing.
    const int count = std::min(Deserialize<int>(halves[0]), static_cast<int>(entries.size()));
    for (int index = 0; index < count; ++index) {
        const TextParts entry = SplitVariables(entries[index]);
        if (const std::optional<T> value = entry.size() < 2 ? std::nullopt : ParseValue<T>(entry[1])) {
            table.Set(entry[0], *value);
        } else {
            Log::PostLog(ESeverity::Warning, "Skipped the unreadable setting \"{0}\"", entries[index]);
        }
    }
}

void AssignKeyValueData(std::string_view text) {
    TextParts lines = Split(text, LINE_SEPARATOR);
    // Lines that are absent become empty and leave their tables untouched, and the empty piece
    // after the last line feed is dropped.
    lines.resize(4);
    // The lines do not name their type, so this order must match the one in `WriteSaveData`.
    SeparateKeyValueData(_intData, lines[0]);
    SeparateKeyValueData(_boolData, lines[1]);
    SeparateKeyValueData(_floatData, lines[2]);
    SeparateKeyValueData(_stringData, lines[3]);
}

Routine PerformDelayedSave() {
    co_await Seconds(SaveData::SAVE_DELAY);
    SaveData::WriteSaveData();
}

void StartDelayedSave() {
    // Later changes neither restart the delay nor add a second write.
    if (!_currentlyWaitingSave) _currentlyWaitingSave = RoutineAssistant::AssistRoutine(PerformDelayedSave());
}

template <class T>
std::optional<T> TryGet(const Table<T>& table, const SaveData::Key& key) {
    const T* value = table.Find(key.text);
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
void Set(Table<T>& table, const SaveData::Key& key, T value) {
    table.Set(key.text, std::move(value));
    StartDelayedSave();
}

}  // namespace

std::optional<int> SaveData::TryGetInt(const Key& key) {
    return TryGet(_intData, key);
}

void SaveData::SetInt(const Key& key, int value) {
    Set(_intData, key, value);
}

std::optional<bool> SaveData::TryGetBool(const Key& key) {
    return TryGet(_boolData, key);
}

void SaveData::SetBool(const Key& key, bool value) {
    Set(_boolData, key, value);
}

std::optional<float> SaveData::TryGetFloat(const Key& key) {
    return TryGet(_floatData, key);
}

void SaveData::SetFloat(const Key& key, float value) {
    Set(_floatData, key, value);
}

std::string SaveData::GetString(const Key& key) {
    return _stringData.ValueOr(key.text);
}

void SaveData::SetString(const Key& key, std::string value) {
    Set(_stringData, key, std::move(value));
}

void SaveData::LoadSaveData() {
    try {
        const std::optional<std::string> text = FileAccessAssistant::Read(SaveFolder(), SAVE_FILE_NAME);
        text ? AssignKeyValueData(*text) : Log::PostLog(ESeverity::Warning, "Unable to load save data");
    } catch (const std::system_error& error) {
        LogError("Unable to load save data: {}", error.what());
    }
}

void SaveData::WriteSaveData() {
    Log::PostLog(ESeverity::Info, "Writing save data");
    std::string text;
    AddKeyValueData(_intData, text);
    AddKeyValueData(_boolData, text);
    AddKeyValueData(_floatData, text);
    AddKeyValueData(_stringData, text);
    try {
        FileAccessAssistant::Write(SaveFolder(), SAVE_FILE_NAME, text);
    } catch (const std::system_error& error) {
        LogError("Unable to write save data: {}", error.what());
    }
}

void SaveData::ClearData() {
    _intData.Clear();
    _boolData.Clear();
    _floatData.Clear();
    _stringData.Clear();
    _wasCleared = true;
    // Written at once rather than after the delay, so the file is emptied along with the tables.
    WriteSaveData();
}

bool SaveData::WasCleared() {
    return _wasCleared;
}

}  // namespace velmora
