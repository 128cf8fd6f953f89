/*
 * Keeps a second confirmation popup from opening until either answer to the first has cleared the
 * flag.
 */
#include "editor/saving/CleanMapButton.h"

#include "map/files/SwapMapOnLoad.h"

namespace velmora {

void CleanMapButton::CreatePopup() {
    if (!std::exchange(_alreadyPopped, true)) CreateTwoOptionPopUpButton::CreatePopup();
}

void CleanMapButton::OnLeftButtonPressed() {
    _alreadyPopped = false;
    SwapMapOnLoad::CleanMap();
}

}  // namespace velmora
