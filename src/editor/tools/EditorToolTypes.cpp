#include "app/GameTypes.h"
#include "editor/tools/context/ContextMenu.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/grid/GridRenderer.h"
#include "editor/tools/history/ForgetEditsWithTheirMap.h"
#include "editor/tools/inspector/MoveInspector.h"
#include "editor/tools/inspector/ObjectiveInspector.h"
#include "editor/tools/publishing/MapNameWidgets.h"
#include "editor/tools/publishing/MapUploadChecks.h"
#include "editor/tools/selection/ArchitectMover.h"
#include "editor/tools/selection/PlaySoundsOnArchitectEvents.h"
#include "editor/tools/selection/Selectable.h"
#include "editor/tools/shifts/DisableWhenShiftsEmpty.h"
#include "editor/tools/shifts/RemoveShiftButton.h"
#include "editor/tools/shifts/ShiftButton.h"
#include "editor/tools/toolbar/ChangePlayMode.h"
#include "editor/tools/toolbar/LayerControls.h"
#include "editor/tools/toolbar/MirrorButtons.h"

namespace velmora {

void RegisterEditorToolTypes(TypeRegistry& types) {
    types.Add<ForgetEditsWithTheirMap>();
    types.Add<ArchitectMover, PlaySoundsOnArchitectEvents, Selectable, SelectableLock>();
    types.Add<ArchitectGrid, GridRenderer>();
    types.Add<MirrorButton, FlipButton>();
    types.Add<DisplayCurrentLayer, MoveDownLayer, MoveUpLayer>();
    types.Add<ContextMenu>();
    types.Add<RemoveShiftButton, ShiftButton, DisableWhenShiftsEmpty, ChangePlayMode>();
    types.Add<MoveInspector, ObjectiveInspector>();
    types.Add<MapNameDisplay, MapNameField, MapUploadObjectiveLimitCheck, MapUploadProfanityCheck>();
}

}  // namespace velmora
