/*
 * Carries out what the tutorial's steps do to the editor: filtering the catalogue, loading maps,
 * locking the camera and the clipboard, and highlighting objects. SetUp starts a step by applying
 * its tags and loading its map, and it allows highlighting again. ReleaseEditor undoes the locks
 * and the highlight. Flags remember what is in force, so releasing something that was never locked
 * does no harm.
 */
#include "editor/tools/tutorial/TutorialActions.h"

#include <fmt/ranges.h>

#include "core/flow/InternalMap.h"
#include "core/util/Log.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/EntityTagFilterButton.h"
#include "editor/panels/catalogue/FilterSceneButton.h"
#include "editor/tools/clipboard/ArchitectClipBoard.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "editor/tools/tutorial/TutorialWindow.h"
#include "editor/tools/tutorial/TutorialWindowData.h"
#include "engine/scene/Scene.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "play/camera/CameraController.h"

namespace velmora {

namespace {

/// Searches the scene once for as long as what it finds lasts.
template <class T>
T* FindInScene() {
    // There is one of these for each type. A failed search leaves it empty, so the next call
    // searches again.
    static Ref<T> known;
    if (known) return known;
    const auto found = Scene::FindComponents<T>(ESearch::IncludeInactive);
    if (!found.empty()) known = found.front();
    return known;
}

}  // namespace

AssetPicker* TutorialActions::Catalogue() {
    return FindInScene<AssetPicker>();
}

void TutorialActions::SetUp(const TutorialWindowData& step) {
    _filterSceneEnabled = true;
    // The tags come first, since a load ends the tutorial, which takes them away again.
    ApplyTags(step);
    LoadMap(step);
}

// Takes down which tag buttons are held, in a form that PressOnly can bring back later.
TutorialActions::TagButtons TutorialActions::PressedTags() {
    TagButtons pressed;
    for (EntityTagFilterButton* button : Scene::FindComponents<EntityTagFilterButton>()) {
        if (button->HoldsTag()) pressed.emplace_back(button);
    }
    return pressed;
}

void TutorialActions::PressOnly(const TagButtons& tags) {
    for (EntityTagFilterButton* button : Scene::FindComponents<EntityTagFilterButton>()) {
        // Buttons outside the list are released before the listed ones are pressed.
        if (std::ranges::find(tags, button, &Ref<EntityTagFilterButton>::Get) == tags.end()) button->ReleaseTag();
    }
    for (const Ref<EntityTagFilterButton>& button : tags) {
        // A button that has gone since the list was made is skipped, and one that already holds
        // its tag is not pressed again.
        if (button && !button->HoldsTag()) button->Press();
    }
}

void TutorialActions::ReleaseEditor() {
    EnableCameraMovement();
    EnableClipBoard();
    // Without this test, releasing the editor would also block highlights until the next SetUp.
    if (_isHighlighting) DisableHighlightObjectInScene();
}

void TutorialActions::DisableCameraMovement() {
    const auto camera = CameraController::Instance();
    // A second lock would remember the standstill as the speed to return to.
    if (!camera || std::exchange(_isCameraLocked, true)) return;
    // The speeds have to be read before they are set to 0, since EnableCameraMovement puts these
    // values back.
    _cameraMoveMod = camera->MoveButtonSpeedModifier();
    _cameraZoomMod = camera->ZoomSpeedModifier();
    camera->ApplyMoveModifierToDrag = true;
    camera->SetMoveButtonSpeedModifier(0);
    camera->SetZoomSpeedModifier(0);
}

void TutorialActions::EnableCameraMovement() {
    const auto camera = CameraController::Instance();
    // Without an earlier lock there are no remembered speeds to restore, so nothing is touched.
    // The flag is cleared even if the camera has gone, which lets a later camera be locked afresh.
    if (!std::exchange(_isCameraLocked, false) || !camera) return;
    camera->ApplyMoveModifierToDrag = false;
    camera->SetMoveButtonSpeedModifier(_cameraMoveMod);
    camera->SetZoomSpeedModifier(_cameraZoomMod);
}

void TutorialActions::HighlightObjectInScene(const std::string& filter) {
    auto* const button = FindInScene<FilterSceneButton>();
    // Once a highlight has been taken away, further requests are ignored until SetUp begins
    // another step.
    if (!_filterSceneEnabled || !button) return;
    _isHighlighting = true;
    button->Activate(filter);
}

void TutorialActions::DisableHighlightObjectInScene() {
    _filterSceneEnabled = _isHighlighting = false;
    if (auto* const button = FindInScene<FilterSceneButton>()) button->Deactivate();
}

void TutorialActions::ClearTags() {
    AssetPicker* const catalogue = Catalogue();
    if (!catalogue) return;
    for (EntityTagFilterButton* button : Scene::FindComponents<EntityTagFilterButton>()) button->ReleaseTag();
    // Only the tags go: the era filter is passed back in as it stands, whereas RemoveOldTags
    // empties it.
    catalogue->ActiveFilterChanged(catalogue->EraFilter(), false);
}

void TutorialActions::DisableClipBoard() {
    ArchitectClipBoard::IsDisabled = true;
}

void TutorialActions::EnableClipBoard() {
    ArchitectClipBoard::IsDisabled = false;
}

void TutorialActions::RemoveOldTags() {
    if (AssetPicker* const catalogue = Catalogue()) catalogue->EraFilterChanged("", true);
}

void TutorialActions::InstantiateObject() {
    const auto handler = TutorialHandler::Instance();
    // Does nothing unless a tutorial is running with a window open.
    if (handler && handler->CurrentWindow()) handler->CurrentWindow()->InstantiateObject();
}

void TutorialActions::ApplyTags(const TutorialWindowData& step) {
    AssetPicker* const catalogue = Catalogue();
    if (!catalogue) return;
    // The tags are joined with spaces, so "a" and "b" go on as "a b".
    catalogue->EraFilterChanged(EntityTagFilterButton::FilterOnFirstTag(fmt::to_string(fmt::join(step.Tags, " "))),
                                true);
}

void TutorialActions::LoadMap(const TutorialWindowData& step) {
    // A step that keeps the map, or names the one already loaded, must not load it again, which
    // would drop the player's work and end the tutorial.
    if (step.MapName == SameMapName || step.MapName == CurrentMapData::MapName()) return;
    if (step.MapName == EmptyName) {
        CurrentMapData::SetMapName("");
        return MapSerializer::Instance()->DeserializeMap("", true);
    }
    // This comes before the name is set, so a step without a file leaves both the map and its name
    // alone.
    if (!step.MapFile) return Log::PostLog(ESeverity::Error, "The tutorial has no file for the map {0}", step.MapName);
    CurrentMapData::SetMapName(step.MapName);
    MapSerializer::Instance()->DeserializeMap(*step.MapFile->ActualMapFile());
}

}  // namespace velmora
