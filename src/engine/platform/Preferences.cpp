/*
 * Keeps numbers and texts in a map that mirrors a JSON file. The constructor fills the map once,
 * and reads are then answered from memory. Each setter passes through `Set`, which rewrites the
 * whole file if the value is new.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "engine/platform/Files.h"

namespace velmora::inline engine {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

int Preferences::Integer(const std::string& key) {
    return Get().Find<int>(key);
}

std::string Preferences::Text(const std::string& key) {
    return Get().Find<std::string>(key);
}

void Preferences::SetInteger(const std::string& key, int value) {
    Get().Set(key, value);
}

void Preferences::SetText(const std::string& key, std::string value) {
    Get().Set(key, std::move(value));
}

template <class T>
T Preferences::Find(const std::string& key) const {
    const auto found = _values.find(key);
    // `get_if` gives null for a value of the other type, so asking for a number under a text's key
    // yields 0.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
}

void Preferences::Set(const std::string& key, Value value) {
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    Save();
}

void Preferences::Load() {
    const auto text = ReadFile(_file);
    if (!text) return;
    const auto stored = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) return LogWarning("{} is damaged and is ignored", _file.string());

    // Fills the map directly, since `Set` would write the file for each entry. Other kinds of
    // value, such as 1.5 or true, are passed over and so vanish at the next save.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

void Preferences::Save() const {
    nlohmann::json stored;
    for (const auto& entry : _values) std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    try {
        std::filesystem::create_directories(_file.parent_path());
        // Without `replace`, a text that is not valid UTF-8 would make `dump` throw an exception
        // that the handler below does not catch.
        WriteFile(_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::system_error& error) {
        LogError("The preferences could not be saved: {}", error.what());
    }
}

}  // namespace velmora::inline engine
