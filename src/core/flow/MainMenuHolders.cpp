/*
 * Registers the menu map holder's fields, two sets of map, camera position and zoom beside a
 * single map, under their names, and offers its empty Restart as an operation that may be called
 * by name.
 */
#include "core/flow/MainMenuHolders.h"

namespace velmora {

void ShowMapOnMainMenu::Describe(Fields<ShowMapOnMainMenu>& fields) {
    fields.Add("_mapToLoad", &ShowMapOnMainMenu::_mapToLoad)
        .Add("_backgroundMapVLR2", &ShowMapOnMainMenu::_backgroundMapVLR2)
        .Add("_backgroundMapVLR3", &ShowMapOnMainMenu::_backgroundMapVLR3)
        .Add("_cameraPositionVLR2", &ShowMapOnMainMenu::_cameraPositionVLR2)
        .Add("_cameraPositionVLR3", &ShowMapOnMainMenu::_cameraPositionVLR3)
        .Add("_cameraZoomVLR2", &ShowMapOnMainMenu::_cameraZoomVLR2)
        .Add("_cameraZoomVLR3", &ShowMapOnMainMenu::_cameraZoomVLR3)
        .Operation("Restart", &ShowMapOnMainMenu::Restart);
}

}  // namespace velmora
