/*
 * Lists the content files by key at the start and loads each when it is first asked for. A key
 * leads through FindAny and FindFile to LoadEntry, which makes the asset, enters it in the index
 * and then fills it if it is JSON; references met while filling come back by the same path.
 * ReadInPlace shares the making and filling, but its asset gets neither key nor entry. The entries
 * own the keyed assets, so later requests get the same object.
 */
#include "engine/assets/Assets.h"

#include <cctype>

#include "engine/base/Console.h"
#include "engine/platform/Files.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {
namespace {

constexpr std::string_view PALETTE_FILE = "palette.json";

bool IsJson(const std::filesystem::path& file) {
    return file.extension() == ".json";
}

AssetType TypeOf(const DataNode& node, const AssetType& fallback) {
    // An explicit "type" wins over the fallback, and an unregistered one is an error rather than a
    // reason to fall back.
    const std::optional<DataNode> name = node.Find("type");
    if (!name) return fallback;
    const AssetType* type = TypeRegistry::Get().FindAsset(name->AsText());
    if (!type) name->Fail(fmt::format("unknown asset type \"{}\"", name->AsText()));
    return *type;
}

std::shared_ptr<Asset> Create(const DataNode& node, const AssetType& type) {
    std::shared_ptr<Asset> asset = type.create();
    if (!asset) node.Fail(fmt::format("a {} cannot be written in place", type.name));
    return asset;
}

}  // namespace

std::string ReadContentFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    return std::move(*bytes);
}

Assets::Assets(std::filesystem::path folder) : _folder(std::move(folder)) {
    ReadPalette();
    for (const auto& item : std::filesystem::recursive_directory_iterator(_folder)) {
        if (item.is_regular_file()) AddToIndex(item.path().lexically_relative(_folder));
    }
}

void Assets::ReadPalette() {
    const auto palette = DataDocument::Parse(std::string(PALETTE_FILE), ReadContentFile(_folder / PALETTE_FILE));
    for (const auto& [name, colour] : palette.Root().Members()) _palette.emplace(name, Read<Colour>(colour));
}

void Assets::AddToIndex(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    if (file == PALETTE_FILE || name.starts_with('.')) return;
    // JSON files lose their extension and others keep it: "cards/Knight.json" becomes
    // "cards/Knight", while "ui/icons.png" stays whole.
    const std::string key = (IsJson(file) ? file.parent_path() / name : file).generic_string();
    _entries[key].file = file;

    // Only JSON files with a capital first letter can also be found by bare name, so those names
    // must be unique across all folders. The cast is needed because isupper is undefined for
    // negative char values.
    if (!IsJson(file) || !std::isupper(static_cast<unsigned char>(name.front()))) return;
    if (const std::string* existing = _keysByShortName.Find(name))
        throw ContentError(fmt::format("{}: {} has the same name", file.string(), *existing));
    _keysByShortName.Insert(name, key);
}

std::vector<std::string> Assets::Keys(std::string_view prefix) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : Get()._entries) {
        const bool isLoadable =
            IsJson(entry.file) || TypeRegistry::Get().FindFileReader(entry.file.extension().string());
        if (isLoadable && key.starts_with(prefix)) keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
}

std::optional<Colour> Assets::NamedColour(std::string_view name) {
    const auto found = Get()._palette.find(name);
    return found == Get()._palette.end() ? std::nullopt : std::optional(found->second);
}

Asset* Assets::FindAny(std::string_view key) {
    // "ui/Icons#star" asks for "star" inside the file "ui/Icons".
    const std::size_t separator = key.rfind('#');
    if (separator == std::string_view::npos) return FindFile(key);
    return FindInsideAny(key.substr(0, separator), key.substr(separator + 1));
}

Asset* Assets::FindInsideAny(std::string_view file, std::string_view name) {
    const Asset* holder = FindFile(file);
    const auto* inside = holder ? holder->SubAssets().Find(name) : nullptr;
    return inside ? inside->get() : nullptr;
}

Asset* Assets::FindFile(std::string_view key) {
    // Short names are tried first, so "Knight" becomes "cards/Knight" before the lookup.
    if (const std::string* full = _keysByShortName.Find(key)) key = *full;
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    // A file that has no reader stays without an asset, so the answer is null, as for an unknown
    // key.
    if (!found->second.asset) LoadEntry(found->first, found->second);
    return found->second.asset.get();
}

void Assets::LoadEntry(const std::string& key, Entry& entry) {
    // Entered before it is filled, so that what it refers to can refer back to it.
    const auto enter = [&](std::shared_ptr<Asset> asset) {
        asset->_key = key;
        asset->_name = entry.file.stem().string();
        entry.asset = std::move(asset);
    };
    if (IsJson(entry.file)) {
        const auto document = DataDocument::Parse(entry.file.string(), ReadContentFile(_folder / entry.file));
        const AssetType type = TypeOf(document.Root(), AssetType::Of<Template>());
        enter(Create(document.Root(), type));
        // An asset reached in a circle is handed out before its fields are all set, so OnLoaded
        // cannot count on the assets it refers to being complete.
        Fill(*entry.asset, document.Root(), type);
    } else if (const auto reader = TypeRegistry::Get().FindFileReader(entry.file.extension().string())) {
        enter(reader(_folder / entry.file));
    }
}

std::shared_ptr<Asset> Assets::ReadInPlace(const DataNode& node, const AssetType& expected) {
    const AssetType type = TypeOf(node, expected);
    // Having no key, the asset lives only as long as something shares its ownership, as an
    // AssetRef does.
    std::shared_ptr<Asset> asset = Create(node, type);
    Fill(*asset, node.WithScope(nullptr), type);
    return asset;
}

void Assets::Fill(Asset& asset, const DataNode& node, const AssetType& type) {
    // Replaces the name taken from the file or given by the holder; the key stays as it was.
    if (const auto name = node.Find("name")) asset._name = name->AsText();
    if (const auto inside = node.Find("assets")) {
        for (const auto& [name, member] : inside->Members()) {
            const AssetType memberType = TypeOf(member, AssetType::Of<Template>());
            const std::shared_ptr<Asset> subAsset = Create(member, memberType);
            // Added before it is filled, so that its key is set when its own inner assets build
            // theirs from it.
            asset.AddSubAsset(name, subAsset);
            Fill(*subAsset, member, memberType);
        }
    }
    // Comes after the inner assets, so that fields can refer to them and ReadFrom can find them in
    // SubAssets.
    asset.ReadFrom(node, type.fields());
    asset.OnLoaded();
}

void Assets::FailMissing(std::string_view key, std::string_view type) {
    throw ContentError(fmt::format("The content has no {} under the key \"{}\"", type, key));
}

}  // namespace velmora::inline engine
