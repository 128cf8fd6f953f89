/*
 * Lists the editor's tool components for the type registry, with one call or more for each area of
 * the tools. The function creates no components and keeps no state; it only adds types to the
 * registry that the caller passes in. A new tool component needs its header among the includes and
 * its name in one of these calls to be registered here. Several headers cover more than one type,
 * so a type below need not have an include of the same name.
 */
#include "app/GameTypes.h"
#include "editor/tools/context/ContextDataCollection.h"
#include "editor/tools/context/ContextMenu.h"
#include "editor/tools/context/UIContextMenu.h"
#include "editor/tools/counters/ObjectivesOnMapCounter.h"
#include "editor/tools/counters/ObjectsOnMapCounter.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/grid/GridRenderer.h"
#include "editor/tools/history/ForgetEditsWithTheirMap.h"
#include "editor/tools/inspector/ArchitectInspectorContent.h"
#include "editor/tools/inspector/ArchitectInspectorTab.h"
#include "editor/tools/inspector/MoveInspector.h"
#include "editor/tools/inspector/ObjectiveInspector.h"
#include "editor/tools/inspector/UpdateTextByShift.h"
#include "editor/tools/loading/DeleteMapButton.h"
#include "editor/tools/loading/FolderLoadLevel.h"
#include "editor/tools/loading/LoadMapInModeButton.h"
#include "editor/tools/loading/MapInfo.h"
#include "editor/tools/loading/MapPickers.h"
#include "editor/tools/paths/ArchitectPathTool.h"
#include "editor/tools/paths/ArchitectPaths.h"
#include "editor/tools/paths/PathPointActiveUI.h"
#include "editor/tools/paths/PathPointAnimationButtons.h"
#include "editor/tools/paths/PathPointButtonManager.h"
#include "editor/tools/paths/PathPointDrawer.h"
#include "editor/tools/paths/PathPointEditButtons.h"
#include "editor/tools/paths/PathPointPlayButton.h"
#include "editor/tools/publishing/MapNameWidgets.h"
#include "editor/tools/publishing/MapUploadChecks.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/PlaySoundsOnArchitectEvents.h"
#include "editor/tools/selection/Selectable.h"
#include "editor/tools/selectmenu/SelectMenu.h"
#include "editor/tools/selectmenu/SelectMenuCharacterButtons.h"
#include "editor/tools/selectmenu/SelectMenuColourButton.h"
#include "editor/tools/selectmenu/SelectMenuLayerButtons.h"
#include "editor/tools/selectmenu/SelectMenuObjectiveButtons.h"
#include "editor/tools/selectmenu/SelectMenuStateButtons.h"
#include "editor/tools/shifts/BackgroundPainterButton.h"
#include "editor/tools/shifts/ChangeShiftStateButton.h"
#include "editor/tools/shifts/DisableWhenShiftsEmpty.h"
#include "editor/tools/shifts/EnableWhenModeActive.h"
#include "editor/tools/shifts/MusicShiftButton.h"
#include "editor/tools/shifts/RemoveShiftButton.h"
#include "editor/tools/shifts/SetShiftModeButton.h"
#include "editor/tools/shifts/SetShiftTypeButton.h"
#include "editor/tools/shifts/ShiftButton.h"
#include "editor/tools/toolbar/ChangePlayMode.h"
#include "editor/tools/toolbar/EditButtons.h"
#include "editor/tools/toolbar/GridButtons.h"
#include "editor/tools/toolbar/InteractableWhen.h"
#include "editor/tools/toolbar/LayerControls.h"
#include "editor/tools/toolbar/MirrorButtons.h"
#include "editor/tools/toolbar/PresetButtons.h"
#include "editor/tools/tutorial/TutorialButtons.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "editor/tools/tutorial/TutorialOnStartup.h"
#include "editor/tools/tutorial/TutorialVideo.h"
#include "editor/tools/tutorial/TutorialWindow.h"
#include "editor/tools/tutorial/TutorialWindowData.h"

namespace velmora {

void RegisterEditorToolTypes(TypeRegistry& types) {
    types.Add<ForgetEditsWithTheirMap>();
    // `SelectableLock` is the one type in this call without an include of its own name.
    types.Add<ArchitectMover, PlaySoundsOnArchitectEvents, Selectable, SelectableLock>();
    // The handler, the window, its data, the video and the startup type have includes of their own
    // names, while the remaining five types do not.
    types
        .Add<TutorialHandler, TutorialWindow, TutorialWindowData, TutorialVideo, TutorialOnStartup, StartTutorialButton,
             SkipTutorialButton, GoBackTutorialButton, SetInteractableDuringTutorial, ActivateFlipFlopTutorial>();
    types.Add<ArchitectGrid, GridRenderer>();
    // Only `ChangePlayMode` has an include of its own name. The rest of this call covers editing,
    // grid, interactability, layer, mirror and preset controls, whose includes are named by group.
    types.Add<ChangePlayMode, UndoButton, RedoButton, CopyButton, CutButton, DeleteButton, PasteButton, ShiftEditButton,
              ToggleGridButton, ToggleGridSnapButton, InteractableWhenSelected, InteractableWhenInArchitect,
              InteractableWhenSkinSub, InteractableWhenNoOpenWindows, MoveUpLayer, MoveDownLayer, DisplayCurrentLayer,
              MirrorButton, FlipButton, SaveAsPresetButton, DeletePresetButton>();
    // The menu and its colour button have includes of their own names; the other entries belong to
    // includes named by group.
    types.Add<SelectMenu, SelectMenuPathEditorButton, SelectMenuIdleAnimationButton, SelectMenuCharacterEditorButton,
              SelectMenuColourButton, SelectMenuMoveThroughLayerButton, SelectMenuResetLayerButton,
              SelectMenuHintButton, SelectMenuObjectiveButton, SelectMenuLightButton, SelectMenuOpenContainerButton,
              SelectMenuStructureEditorButton>();
    types.Add<ContextDataCollection, ContextMenu, UIContextMenu>();
    // Each of these nine types has an include of its own name.
    types.Add<DisableWhenShiftsEmpty, RemoveShiftButton, ShiftButton, SetShiftModeButton, SetShiftTypeButton,
              MusicShiftButton, ChangeShiftStateButton, EnableWhenModeActive, BackgroundPainterButton>();
    types.Add<ObjectivesOnMapCounter, ObjectsOnMapCounter>();
    // The last three types here have no include of their own names, unlike the four before them.
    types.Add<MapInfo, FolderLoadLevel, LoadMapInModeButton, DeleteMapButton, SetLoadButtonsState, LevelLoadWindow,
              ConfirmLoadLevel>();
    // The path tools and the buttons for single path points are registered together, although they
    // are spread over several headers.
    types.Add<ArchitectPaths, ArchitectPathTool, PathPointDrawer, PathPointActiveUI, PathPointButtonManager,
              PathPointAddPointButton, PathPointRemovePointButton, PathPointWaitTimeButton, PathPointLoopButton,
              PathPointPlayButton, PathPointAnimationButton, PathPointWalkAnimationButton, PathPointAnimationPicker>();
    // `ArchitectInspectorDatabase` has no include of its own name, unlike the other types in this
    // call.
    types.Add<ArchitectInspectorDatabase, ArchitectInspectorContent, ArchitectInspectorTab, MoveInspector,
              ObjectiveInspector, UpdateTextByShift>();
    // These four types come under two includes, one for the name widgets and one for the upload
    // checks.
    types.Add<MapNameDisplay, MapNameField, MapUploadObjectiveLimitCheck, MapUploadProfanityCheck>();
}

}  // namespace velmora
