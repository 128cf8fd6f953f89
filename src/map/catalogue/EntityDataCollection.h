#pragma once

#include "core/assets/ObjectDatabase.h"
#include "engine/base/Event.h"
#include "map/catalogue/EntityData.h"
#include "map/catalogue/PresetEntityData.h"

namespace velmora {

/// The catalogue: everything that the editor can place, and the template from which every record is read.
class EntityDataCollection final : public SingleAsset<EntityDataCollection> {
public:
    using Entries = std::vector<AssetRef<velmora::EntityData>>;
    using Preset = AssetRef<velmora::PresetEntityData>;
    using PresetDataEvent = Event<Preset>;

    /// Every preset of the player's has this tag.
    static constexpr std::string_view PRESET_TAG = "Preset";

    static void Describe(Fields<EntityDataCollection>& fields);

    void AddPresetData(const Preset& data, bool isPlayer);
    Preset FindRuntimePresetData(std::string_view name) const;
    /// Adds a preset of the player's in place of any of the same name, whose files it has already overwritten.
    void ReplaceRuntimePresetData(const Preset& data);
    /// Deletes its files too.
    void RemoveRuntimePresetData(std::string name);
    void RemovePresetData(std::string_view name);

    Entries FilterEntityDataByString(std::string_view filter) const;

    AssetRef<Template> BaseEntity;
    /// In the order in which they are shown.
    Entries EntityData;
    /// The built-in presets.
    std::vector<Preset> PresetEntityData;
    /// The player's presets.
    std::vector<Preset> PresetEntityDataRuntime;

    PresetDataEvent OnPresetDataAdded;
    PresetDataEvent OnPresetDataRemoved;

private:
    bool Remove(std::vector<Preset>& presets, std::string_view name);
};

}  // namespace velmora
