/*
 * Saves a group of entities as a preset file and loads the saved ones into EntityDataCollection.
 * The text is a first line with the name and the centre of the group, and then a record for each
 * entity. Loading starts by itself once the collection exists, and a static flag keeps a later
 * instance from repeating it. Failures to read, write or delete a file are logged.
 */
#include "map/files/PresetSerializer.h"

#include "core/storage/FileAccessAssistant.h"
#include "core/storage/SerializationHelper.h"
#include "core/storage/TextureUtility.h"
#include "core/util/Log.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/entities/Entity.h"
#include "map/files/SaveNames.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {
namespace {

std::string FileNameFor(std::string_view name) {
    return std::string(name).append(PresetSerializer::FILE_EXTENSION);
}

bool Write(std::string_view name, std::string_view text) try {
    FileAccessAssistant::Write(PresetSerializer::GetSavedPresetPath(), FileNameFor(name), text);
    return true;
} catch (const std::system_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not save a preset: {0}", error.what());
    return false;
}

void Load(const std::string& fileName) try {
    const std::string folder = PresetSerializer::GetSavedPresetPath();
    std::string text = FileAccessAssistant::ReadText(folder, fileName);
    AssetRef<Texture> picture = TextureUtility::LoadTextureFromPNG(folder + fileName);
    // A missing picture brings only a warning; the preset is still added, with a null picture.
    if (!picture) Log::PostLog(ESeverity::Warning, "Unable to load image for preset {0}", fileName);
    // "Tree.preset" has 11 characters and the extension 7, so the first 4 remain: "Tree". The name
    // must end with the extension, which LoadPresets checks, or the subtraction could wrap.
    std::string name = fileName.substr(0, fileName.size() - PresetSerializer::FILE_EXTENSION.size());
    EntityDataCollection::Instance()->ReplaceRuntimePresetData(
        std::make_shared<PresetEntityData>(std::move(name), std::move(text), std::move(picture)));
} catch (const std::system_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not read a preset: {0}", error.what());
}

}  // namespace

std::string PresetSerializer::GetSavedPresetPath() {
    return DataFolder().append(DEFAULT_OUT_PATH);
}

std::string PresetSerializer::GetPathFor(std::string_view name) {
    return GetSavedPresetPath() + FileNameFor(name);
}

std::optional<PresetSerializer::Preset> PresetSerializer::SerializePreset(
    std::span<SceneObject* const> objectsToSerialize, std::string_view name, bool saveToFile) {
    std::optional<Box> bounds;
    std::string records;
    for (const SceneObject* object : objectsToSerialize) {
        const auto* entity = object->GetComponent<Entity>();
        const auto* renderer = object->GetComponent<IRendererTouchpoint>();
        if (!entity || !renderer) continue;
        // The first drawn entity sets the box and later ones widen it. Boxes from (0, 0) to (2, 2)
        // and from (4, 0) to (6, 2) give (0, 0) to (6, 2), whose centre (3, 1) goes into the first
        // line.
        bounds = bounds ? bounds->Including(renderer->GetBounds()) : renderer->GetBounds();
        records += entity->Serialize(ESerializationType::Preset) + SerializationHelper::LINE_SEPARATOR;
    }
    // No bounds means that no object had both an entity and a renderer.
    if (!bounds || !SaveNames::IsValidFileName(name)) return std::nullopt;

    const std::string firstLine =
        SerializationHelper::Join(SerializationHelper::VARIABLE_SEPARATOR, name, Vec3(bounds->Centre(), 0));
    Preset preset{firstLine + SerializationHelper::LINE_SEPARATOR + records, *bounds};
    if (saveToFile && !Write(name, preset.text)) return std::nullopt;
    return preset;
}

std::optional<PresetSerializer::Preset> PresetSerializer::SerializePreset(std::string_view name) {
    std::vector<SceneObject*> selection;
    for (const Ref<Selectable>& member : ArchitectSelector::AllSelectedObjects())
        selection.push_back(&member->Object());
    return SerializePreset(selection, name, true);
}

void PresetSerializer::LoadPresets() {
    const auto fileNames = FileAccessAssistant::GetAllFileNamesInDirectory(GetSavedPresetPath());
    // _loaded stays false here, so the next instance tries again.
    if (!fileNames) return;
    for (const std::string& fileName : *fileNames) {
        // Passes over the pictures, such as "Tree.preset.png".
        if (fileName.ends_with(FILE_EXTENSION)) Load(fileName);
    }
    _loaded = true;
}

// Only the files go; the entry in EntityDataCollection is not touched here. If deleting the text
// throws, the picture stays too.
void PresetSerializer::DeletePreset(std::string_view name) try {
    FileAccessAssistant::Delete(GetSavedPresetPath(), FileNameFor(name));
    FileAccessAssistant::Delete(GetSavedPresetPath(), FileNameFor(name).append(IMAGE_EXTENSION));
} catch (const std::system_error& error) {
    Log::PostLog(ESeverity::Warning, "Could not delete a preset: {0}", error.what());
}

void PresetSerializer::OnCreate() {
    if (_instance) {
        Log::PostLog(ESeverity::Warning, "PresetSerializer instance was already set on awake, replacing with new!");
        _instance->Object().Destroy();
    }
    _instance = this;
    if (!_loaded) StartRoutine(LoadOnceCatalogueExists());
}

Routine PresetSerializer::LoadOnceCatalogueExists() {
    // Load puts the presets into the collection, so nothing is read before that exists.
    co_await Until([] { return static_cast<bool>(EntityDataCollection::Instance()); });
    LoadPresets();
}

}  // namespace velmora
