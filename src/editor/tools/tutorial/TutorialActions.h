#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace velmora {

class AssetPicker;
class EntityTagFilterButton;
class TutorialWindowData;

/// What the tutorial does to the editor.
class TutorialActions {
public:
    using TagButtons = std::vector<Ref<EntityTagFilterButton>>;

    static constexpr std::string_view EmptyName = "_";
    static constexpr std::string_view SameMapName = "=";

    /// The scene's, if it has one.
    static AssetPicker* Catalogue();

    /// Gives the editor the step's map and catalogue filter.
    static void SetUp(const TutorialWindowData& step);
    /// The catalogue's tag buttons that are pressed.
    static TagButtons PressedTags();
    /// Presses those that are not, and lets go of the others.
    static void PressOnly(const TagButtons& tags);
    /// Takes back whatever the steps have done, but for their maps.
    static void ReleaseEditor();

    // Steps name these in their events.
    static void DisableCameraMovement();
    static void EnableCameraMovement();
    static void HighlightObjectInScene(const std::string& filter);
    /// For the rest of the step.
    static void DisableHighlightObjectInScene();
    /// Drops what the player has added to the catalogue's filter.
    static void ClearTags();
    static void DisableClipBoard();
    static void EnableClipBoard();
    /// Drops the step's own part of that filter.
    static void RemoveOldTags();
    static void InstantiateObject();

private:
    static void ApplyTags(const TutorialWindowData& step);
    static void LoadMap(const TutorialWindowData& step);

    static inline bool _filterSceneEnabled = true;
    static inline bool _isHighlighting = false;
    static inline bool _isCameraLocked = false;
    static inline float _cameraMoveMod = 1;
    static inline float _cameraZoomMod = 1;
};

}  // namespace velmora
