/*
 * Keeps the built-in and the player's presets in two lists, tells listeners of each addition and
 * removal, and searches the entries by tag. Both kinds share the same adding and removing steps;
 * only the removal of a player's preset also reaches the files.
 */
#include "map/catalogue/EntityDataCollection.h"

#include "core/util/Log.h"
#include "map/catalogue/EntityTags.h"
#include "map/files/PresetSerializer.h"

namespace velmora {
namespace {

using Preset = EntityDataCollection::Preset;

// Gives the first preset of that name, or null.
Preset FindNamed(const std::vector<Preset>& presets, std::string_view name) {
    const auto found = std::ranges::find_if(presets, [&](const Preset& preset) { return preset->PresetName == name; });
    return found == presets.end() ? nullptr : *found;
}

}  // namespace

void EntityDataCollection::Describe(Fields<EntityDataCollection>& fields) {
    fields.Add("BaseEntity", &EntityDataCollection::BaseEntity)
        .Add("EntityData", &EntityDataCollection::EntityData)
        .Add("PresetEntityData", &EntityDataCollection::PresetEntityData);
}

void EntityDataCollection::AddPresetData(const Preset& data, bool isPlayer) {
    // Tagged before it is stored and announced, so that listeners already see the tag.
    if (isPlayer) data->AddTag(PRESET_TAG);
    (isPlayer ? PresetEntityDataRuntime : PresetEntityData).push_back(data);
    OnPresetDataAdded.Raise(data);
}

Preset EntityDataCollection::FindRuntimePresetData(std::string_view name) const {
    return FindNamed(PresetEntityDataRuntime, name);
}

// Finding nothing to remove is fine here. Listeners hear of the removal first and then of the
// addition, and no files are deleted, as they already belong to the new preset.
void EntityDataCollection::ReplaceRuntimePresetData(const Preset& data) {
    Remove(PresetEntityDataRuntime, data->PresetName);
    AddPresetData(data, true);
}

// The name is a copy because it is needed again after the removal, when a reference into the
// removed preset might no longer hold. An unknown name leaves the files alone.
void EntityDataCollection::RemoveRuntimePresetData(std::string name) {
    if (Remove(PresetEntityDataRuntime, name)) return PresetSerializer::DeletePreset(name);
    Log::PostLog(ESeverity::Warning,
                 "EntityDataCollection.PresetEntityDataRuntime :: Attempted to remove preset by name \"{0}\" but it "
                 "was not found!",
                 name);
}

void EntityDataCollection::RemovePresetData(std::string_view name) {
    if (Remove(PresetEntityData, name)) return;
    Log::PostLog(ESeverity::Warning,
                 "EntityDataCollection.RemovePresetData :: Attempted to remove preset by name \"{0}\" but it was not "
                 "found!",
                 name);
}

// Keeps the order of the catalogue. An empty filter yields no sets, and so every entry matches.
EntityDataCollection::Entries EntityDataCollection::FilterEntityDataByString(std::string_view filter) const {
    const EntityTags::Filter sets = EntityTags::Instance()->FilterToHumanNames(filter);
    Entries matches;
    std::ranges::copy_if(EntityData, std::back_inserter(matches),
                         [&](const auto& entry) { return EntityTags::IsValidMatch(sets, entry->Tags); });
    return matches;
}

// Listeners are told while the preset is still in its list. The local copy also matters to the
// erasing, which shifts elements and would disturb a reference into the vector.
bool EntityDataCollection::Remove(std::vector<Preset>& presets, std::string_view name) {
    const Preset preset = FindNamed(presets, name);
    if (!preset) return false;
    OnPresetDataRemoved.Raise(preset);
    std::erase(presets, preset);
    return true;
}

}  // namespace velmora
