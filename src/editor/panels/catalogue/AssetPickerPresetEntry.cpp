/*
 * Turns a preset's stored text into objects on the map and hands them to the player. A click
 * parses the text, checks that there is room, creates the objects unseen, and settles objective
 * conflicts before anyone is told of them. Only then are they moved to the pointer, handed over
 * and made visible. The work spans several frames in which objects may vanish, so the list is
 * filtered afresh through `Remaining` at each use.
 */
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"

#include "core/storage/SerializationHelper.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "editor/tools/clipboard/MapLimits.h"
#include "editor/tools/clipboard/ObjectiveConflicts.h"
#include "editor/tools/selection/EditorPointer.h"
#include "map/entities/Entity.h"
#include "map/entities/EntityRecord.h"
#include "map/movement/MovableSub.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "ui/popups/ThreeOptionPopUpCreator.h"

namespace velmora {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

struct PresetText {
    Vec2 centre;
    std::vector<std::string> records;
};

// The first line is a header whose second variable is the centre; each later line that is not
// blank is one record. Damaged text gives nothing, so the caller stops before it has created an
// object.
std::optional<PresetText> Parse(const PresetEntityData& preset) {
    try {
        const TextParts lines = SerializationHelper::Split(preset.PresetData, '\n');
        PresetText text{SerializationHelper::Deserialize<Vec3>(SerializationHelper::SplitVariables(lines[0])[1]), {}};
        for (std::size_t line = 1; line < lines.size(); ++line) {
            if (!EntityRecord::IsBlank(lines[line])) text.records.emplace_back(lines[line]);
        }
        return text;
    } catch (const ParseError& error) {
        Log::PostLog(ESeverity::Warning, "The preset \"{0}\" is damaged: {1}", preset.PresetName, error.what());
        return std::nullopt;
    }
}

/// Creates the objects unseen, all in one frame so that contents find their containers.
Task<Objects> CreateHidden(std::vector<std::string> records) {
    // Shared with the callbacks, so that the list lives as long as any of them may still add to
    // it.
    const auto objects = std::make_shared<Objects>();
    const auto onEntitySpawned = [objects](Entity* entity) {
        // A failed entity is entered as null, because the wait below counts one entry for each
        // record.
        objects->emplace_back(entity ? &entity->Object() : nullptr);
        if (!entity) return Log::PostLog(ESeverity::Warning, "Null entity generated when attempting to spawn preset!");
        if (auto* visuals = entity->GetComponent<IRendererTouchpoint>()) visuals->DisableRenderer();
    };
    for (std::string& record : records) {
        RoutineAssistant::AssistRoutine(
            Entity::DeserializeEntity(std::move(record), ESerializationType::Preset, onEntitySpawned));
    }
    // Moving the strings out leaves the number of records unchanged, so the count can still be
    // compared.
    co_await Until([&] { return objects->size() == records.size(); });
    co_await NextFrame();
    co_return *objects;
}

// Drops both the entities that failed and the objects destroyed since.
std::vector<SceneObject*> Remaining(const Objects& objects) {
    std::vector<SceneObject*> remaining(objects.begin(), objects.end());
    std::erase(remaining, nullptr);
    return remaining;
}

}  // namespace

void AssetPickerPresetEntry::Describe(Fields<AssetPickerPresetEntry>& fields) {
    fields.Add("_image", &AssetPickerPresetEntry::_image)
        .Add("_styleInGroup", &AssetPickerPresetEntry::_styleInGroup)
        .Add("_usesOwnName", &AssetPickerPresetEntry::_usesOwnName);
}

void AssetPickerPresetEntry::LinkEntityData(const AssetRef<PresetEntityData>& preset) {
    LinkedPresetEntityData = preset;
    Object().SetName(preset->PresetName);
    if (!preset->Texture) return;
    _image->SetTexture(preset->Texture);
    // A picture is shrunk to fit, the width first, but a small one keeps its size.
    Vec2 size = _image->NativeSize();
    // A picture of 160 by 200 becomes 80 by 100 here and 64 by 80 in the next step, so its
    // proportions hold.
    if (size.x > MAX_SPRITE_SIZE) size *= MAX_SPRITE_SIZE / size.x;
    if (size.y > MAX_SPRITE_SIZE) size *= MAX_SPRITE_SIZE / size.y;
    _image->Area().SetSize(size);
}

void AssetPickerPresetEntry::RemoveBackground() {
    RequireComponent<Image>()->SetStyle(_styleInGroup);
}

std::string AssetPickerPresetEntry::DisplayName() const {
    const Term& term = LinkedPresetEntityData->PresetNameLocalized;
    return _usesOwnName || term.IsEmpty() ? LinkedPresetEntityData->PresetName : term.Translation();
}

void AssetPickerPresetEntry::OnClick() {
    // A tile in a group may have been left without a preset.
    if (LinkedPresetEntityData) StartRoutine(SpawnEntities(LinkedPresetEntityData));
}

// Takes its own reference to the preset, which stays valid across the waits even if the tile is
// linked to another.
Routine AssetPickerPresetEntry::SpawnEntities(AssetRef<PresetEntityData> preset) {
    const std::optional<PresetText> text = Parse(*preset);
    if (!text || !CheckRoomForRecords(text->records)) co_return;
    const Objects objects = co_await CreateHidden(text->records);
    auto displaced = co_await ObjectiveConflicts::SettleForMany(GetComponentAbove<ThreeOptionPopUpCreator>(), objects);
    // No answer from the settlement means that the spawn is off, and the hidden objects must go or
    // they would stay on the map unseen.
    if (!displaced) {
        for (SceneObject* object : Remaining(objects)) object->Destroy();
        co_return;
    }

    OnAssetsSpawnedEvent.Raise(Remaining(objects));
    // The same shift for all keeps the arrangement: with the centre at (10, 5) and the pointer at
    // (12, 9), an object at (11, 5) moves by (2, 4) to (13, 9).
    const Vec2 shift = PointerInWorld() - text->centre;
    for (const SceneObject* object : Remaining(objects)) {
        if (auto* movable = object->GetComponent<MovableSub>())
            movable->SavedMoveIndirect(Vec2(movable->Position()) + shift);
    }
    HandToPlayer(Remaining(objects), std::move(*displaced));

    // The draw order needs a moment to take them in.
    co_await NextFrame();
    co_await NextFrame();
    for (const SceneObject* object : Remaining(objects)) {
        if (auto* visuals = object->GetComponent<IRendererTouchpoint>()) visuals->EnableRenderer();
    }
}

}  // namespace velmora
