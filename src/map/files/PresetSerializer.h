#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace velmora {

/// Writes, lists and deletes the player's presets. Each is a text file with a picture beside it.
class PresetSerializer final : public Component {
public:
    struct Preset {
        std::string text;
        /// Of all that is drawn.
        Box bounds;
    };

    static constexpr std::string_view DEFAULT_OUT_PATH = "/SavedPresets/";
    static constexpr std::string_view FILE_EXTENSION = ".preset";
    static constexpr std::string_view IMAGE_EXTENSION = ".png";

    static std::string GetSavedPresetPath();
    static std::string GetPathFor(std::string_view name);

    /// Nothing when there is no entity among the objects, the name is no file name or the file could not be written.
    static std::optional<Preset> SerializePreset(std::span<SceneObject* const> objectsToSerialize,
                                                 std::string_view name, bool saveToFile);
    /// Saves the editor's selection.
    static std::optional<Preset> SerializePreset(std::string_view name);

    static void LoadPresets();
    static void DeletePreset(std::string_view name);

private:
    void OnCreate() override;

    Routine LoadOnceCatalogueExists();

    static inline Ref<PresetSerializer> _instance;
    static inline bool _loaded = false;
};

}  // namespace velmora
