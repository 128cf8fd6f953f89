#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/render/Texture.h"
#include "engine/text/Term.h"

namespace velmora {

/// A group of entities that is placed as one. Its text is a line of its name and its centre, "Harbour;1|2|0", and then
/// a record for each entity, every line ending in a line feed.
class PresetEntityData final : public Asset {
public:
    static void Describe(Fields<PresetEntityData>& fields);

    PresetEntityData() = default;
    /// Takes the tags and the display name from the entities in the text.
    PresetEntityData(std::string name, std::string data, AssetRef<engine::Texture> texture);

    void AddTag(std::string_view tag);

    bool operator==(const PresetEntityData& other) const { return PresetData == other.PresetData; }

    /// May be missing.
    AssetRef<engine::Texture> Texture;
    std::string PresetName;
    std::string PresetData;
    Term PresetNameLocalized;
    std::vector<std::string> Tags;

private:
    void OnLoaded() override { DeriveTagsAndName(); }

    void ReadDataFrom(const AssetRef<TextAsset>& file);
    void DeriveTagsAndName();
};

}  // namespace velmora
