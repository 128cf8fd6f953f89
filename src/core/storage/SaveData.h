#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The player's settings and progress: four independent tables, read once at start-up and written a few seconds after
/// the first unsaved change. Keys and texts must not contain ";", "%", ">" or a line feed.
class SaveData {
public:
    static constexpr std::string_view RAW_SAVE_DIRECTORY = "Saves";
    static constexpr std::string_view SAVE_DIRECTORY = "/Saves/";
    static constexpr std::string_view SAVE_FILE_NAME = "data";
    static constexpr float SAVE_DELAY = 5;

    /// A text, or an enumerator, which stands for its number.
    struct Key {
        Key(std::convertible_to<std::string_view> auto&& name) : text(name) {}
        template <class Enum>
            requires std::is_enum_v<Enum>
        Key(Enum value) : text(ConvertEnumToString(static_cast<std::uint8_t>(value))) {}

        std::string text;
    };

    static int GetInt(const Key& key) { return TryGetInt(key).value_or(-1); }
    static std::optional<int> TryGetInt(const Key& key);
    static void SetInt(const Key& key, int value);

    static bool GetBool(const Key& key) { return TryGetBool(key).value_or(false); }
    static std::optional<bool> TryGetBool(const Key& key);
    static void SetBool(const Key& key, bool value);

    static float GetFloat(const Key& key) { return TryGetFloat(key).value_or(-1); }
    static std::optional<float> TryGetFloat(const Key& key);
    static void SetFloat(const Key& key, float value);

    static std::string GetString(const Key& key);
    static void SetString(const Key& key, std::string value);

    /// Keeps whatever a damaged file still holds.
    static void LoadSaveData();
    /// A failure is logged, and the next change tries again.
    static void WriteSaveData();
    static void ClearData();
    /// Whether `ClearData` was called in this run.
    static bool WasCleared();

    static std::string ConvertEnumToString(std::uint8_t value) { return std::to_string(value); }
};

}  // namespace velmora
