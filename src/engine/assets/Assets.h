#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/FlatHashMap.h"
#include "engine/base/Service.h"
#include "engine/scene/Routine.h"

namespace velmora::inline engine {

/// The index of the baked content, and the owner of what has been loaded from it.
///
/// A key is a file's path within the content, without the extension if that is ".json": "windows/settings",
/// "text/credits.txt". A JSON file whose name begins with a capital is also found by that name alone: "MusicDatabase".
/// After a "#" follows the name of an asset inside: "art/ui/icons#undo". Keys are only ever looked up, never joined to
/// a path, so they may come from anywhere.
///
/// A JSON file with a "type" is a data asset of that type, and may hold further ones under "assets". Any other is a
/// `Template`.
class Assets : public Service<Assets> {
public:
    explicit Assets(std::filesystem::path folder);

    /// The asset at once, or nothing when no `T` has that key.
    template <class T>
    static AssetRef<T> Find(std::string_view key) {
        return dynamic_cast<T*>(Get().FindAny(key));
    }

    /// What a file holds under that name, such as a sprite of a sheet, as `Find` would with the key "file#name".
    template <class T>
    static AssetRef<T> FindInside(std::string_view file, std::string_view name) {
        return dynamic_cast<T*>(Get().FindInsideAny(file, name));
    }

    /// For the game's own keys: one that is missing is a `ContentError`.
    template <class T>
    static AssetRef<T> Require(std::string_view key) {
        AssetRef<T> asset = Find<T>(key);
        if (!asset) FailMissing(key, TypeName<T>());
        return asset;
    }

    /// Like `Find`, but finishes in a later frame.
    template <class T>
    static Task<AssetRef<T>> Load(std::string key) {
        co_await NextFrame();
        co_return Find<T>(key);
    }

    /// Loads a shallow copy, whose changes never reach the asset that the key names.
    template <class T>
    static Task<AssetRef<T>> LoadCopy(std::string key) {
        const AssetRef<T> original = co_await Load<T>(std::move(key));
        co_return original ? std::make_shared<T>(*original) : nullptr;
    }

    /// The sorted keys of all loadable files whose path begins with the prefix.
    static std::vector<std::string> Keys(std::string_view prefix = {});
    /// A colour of "palette.json".
    static std::optional<Colour> NamedColour(std::string_view name);
    static const std::filesystem::path& Folder() { return Get()._folder; }

    Asset* FindAny(std::string_view key);
    Asset* FindInsideAny(std::string_view file, std::string_view name);
    std::shared_ptr<Asset> ReadInPlace(const DataNode& node, const AssetType& expected);

private:
    struct Entry {
        std::filesystem::path file;
        std::shared_ptr<Asset> asset;
    };

    [[noreturn]] static void FailMissing(std::string_view key, std::string_view type);

    void AddToIndex(const std::filesystem::path& file);
    void ReadPalette();
    Asset* FindFile(std::string_view key);
    void LoadEntry(const std::string& key, Entry& entry);
    static void Fill(Asset& asset, const DataNode& node, const AssetType& type);

    std::filesystem::path _folder;
    HashMap<std::string, Entry> _entries;
    FlatHashMap<std::string, std::string> _keysByShortName;
    HashMap<std::string, Colour> _palette;
};

/// The bytes of a file that the content must have; a `ContentError` when it does not.
std::string ReadContentFile(const std::filesystem::path& file);

}  // namespace velmora::inline engine
