/*
 * Toggles the grid's lines and its snapping. The press never touches the button's look; that
 * follows the change events, so a toggle from elsewhere shows as well.
 */
#include "editor/tools/toolbar/GridButtons.h"

#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/grid/GridRenderer.h"
#include "engine/gui/controls/Button.h"

namespace velmora {

void ToggleGridButton::OnPressed() {
    GridRenderer::Toggle();
}

void ToggleGridButton::OnStart() {
    GridRenderer::OnGridEnabledChanged.Subscribe(this, &ToggleGridButton::Refresh);
    // The event tells only of later changes, so the present state has to be read once here.
    Refresh();
}

void ToggleGridButton::Refresh() const {
    OwnButton().LinkedButton().SetShowsAsOn(GridRenderer::GridEnabled());
}

void ToggleGridSnapButton::OnPressed() {
    ArchitectGrid::ToggleSnapping();
}

void ToggleGridSnapButton::OnStart() {
    ArchitectGrid::OnSnappingChanged.Subscribe(this, &ToggleGridSnapButton::Refresh);
    Refresh();
}

void ToggleGridSnapButton::Refresh() const {
    OwnButton().LinkedButton().SetShowsAsOn(ArchitectGrid::IsSnappingEnabled());
}

}  // namespace velmora
