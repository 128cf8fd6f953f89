/*
 * Converts sprite references between three forms: the pair of sheet key and sprite name held in
 * memory, the single key in content, and the two fields of a save. Saving prefers database IDs and
 * falls back to the text, and loading accepts either.
 */
#include "map/rendering/SpriteReference.h"

#include "core/assets/AtlasDatabases.h"
#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "engine/assets/Assets.h"

namespace velmora {
namespace {

constexpr char SHEET_END = '#';

int AtlasIdOf(std::string_view sheet) {
    return AtlasDatabase::Instance()->IdOf(sheet);
}

AssetRef<SpriteDatabase> SpritesOf(int atlasId) {
    return AtlasToSpriteDatabase::Instance()->GetObjectByID(atlasId);
}

std::string TextOf(const IndexToStringDictionary& texts, std::string_view idOrText) {
    // Where the number read has no entry, the field itself is taken as the text.
    const std::string* text = texts.Find(SerializationHelper::Deserialize<int>(idOrText));
    return text ? *text : std::string(idOrText);
}

}  // namespace

SpriteReference SpriteReference::FromSaved(std::string_view atlas, std::string_view sprite) {
    // Sprite IDs are looked up in the database of their sheet, so that is found first. Without
    // one, the sprite field is kept as it stands.
    const AssetRef<SpriteDatabase> sprites = SpritesOf(SerializationHelper::Deserialize<int>(atlas));
    return {TextOf(AtlasDatabase::Instance()->AtlasGUIDS, atlas),
            sprites ? TextOf(sprites->Strings, sprite) : std::string(sprite)};
}

SpriteReference SpriteReference::FromKey(std::string_view key) {
    // The first mark splits the key: "a#b" gives sheet "a" and name "b", while "a" and "a#" both
    // leave the name empty.
    const std::size_t end = key.find(SHEET_END);
    if (end == std::string_view::npos) return {std::string(key), {}};
    return {std::string(key.substr(0, end)), std::string(key.substr(end + 1))};
}

std::string SpriteReference::SavedAtlas() const {
    std::string text;
    AppendSavedAtlas(text);
    return text;
}

void SpriteReference::AppendSavedAtlas(std::string& text) const {
    const int id = AtlasIdOf(AssetGUID);
    // A negative ID means that the database does not know the sheet.
    if (id < 0) {
        text += AssetGUID;
    } else {
        SerializationHelper::Append(text, id);
    }
}

std::string SpriteReference::SavedSprite() const {
    std::string text;
    AppendSavedSprite(text);
    return text;
}

void SpriteReference::AppendSavedSprite(std::string& text) const {
    // Leaves before the lookup, so a reference without a name does not log the warning below.
    if (SubObjectName.empty()) return;
    const AssetRef<SpriteDatabase> sprites = SpritesOf(AtlasIdOf(AssetGUID));
    // A sheet without a database is treated like an unknown name: the name is written, and
    // FromSaved can take it back as text.
    const int id = sprites ? sprites->IdOf(SubObjectName) : -1;
    if (id >= 0) return SerializationHelper::Append(text, id);
    Log::PostLog(ESeverity::Warning,
                 "The asset <{0}> has been renamed, update the asset and check if the database is up to date",
                 SubObjectName);
    text += SubObjectName;
}

AssetRef<Sprite> SpriteReference::Find() const {
    // Every sprite lies within a sheet, so a reference without a name finds none.
    return SubObjectName.empty() ? nullptr : Assets::FindInside<Sprite>(AssetGUID, SubObjectName);
}

void ReadValue(const DataNode& node, SpriteReference& reference) {
    reference = SpriteReference::FromKey(node.AsText());
    // The reference is already assigned when the check fails. A key without a name passes
    // unchecked.
    if (!reference.SubObjectName.empty() && !reference.Find())
        node.Fail(fmt::format("there is no sprite \"{}\"", node.AsText()));
}

}  // namespace velmora
