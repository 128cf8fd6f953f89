/*
 * Hands the component types of gamepad navigation to a type registry, grouped by the part of the
 * interface they serve. It keeps no state of its own, and the registry it is given receives
 * everything. A new navigation component that should be registered with the others needs its
 * header included above and its name in one of the calls.
 */
#include "ui/navigation/NavigationTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/navigation/ControllerScrollableDropdown.h"
#include "ui/navigation/NavigationHelper.h"
#include "ui/navigation/links/AutoScrollItem.h"
#include "ui/navigation/links/ControllerNavigationListLinker.h"
#include "ui/navigation/links/ListFeeders.h"
#include "ui/navigation/screens/CharacterEditorNavigationLink.h"
#include "ui/navigation/screens/ColourSelectionControllerNavigation.h"
#include "ui/navigation/screens/FolderMapsListLinker.h"
#include "ui/navigation/screens/LevelSelectControllerNavigation.h"
#include "ui/navigation/screens/OnlineMapsControllerNavigation.h"
#include "ui/navigation/screens/PopUpControllerNavigation.h"
#include "ui/navigation/screens/SettingsControllerNavigation.h"
#include "ui/navigation/screens/StructureEditorNavigationLink.h"
#include "ui/navigation/tabs/ControllerNavigationTrackDefault.h"
#include "ui/navigation/tabs/SubMenuTabs.h"
#include "ui/navigation/tabs/TabControllerNavigation.h"

namespace velmora {

void RegisterNavigationTypes(TypeRegistry& types) {
    // ControllerNavigationBase is listed beside the group derived from it: the base only registers
    // as a context, while the group also selects its fallback.
    types.Add<NavigationHelper, ControllerNavigationBase, ControllerNavigationGroup, ControllerScrollableDropdown>();
    // ControllerNavigationLinkItem has no include of its own here, as its header comes in through
    // the list linker's.
    types.Add<ControllerNavigationLinkItem, ControllerNavigationListLinker, ControllerNavigationLinkChildrenList,
              GridLayoutGroupNavigationLink, AutoScrollItem>();
    types.Add<CharacterEditorNavigationLink, ColourSelectionControllerNavigation>();
    types.Add<SubMenuItem, SubMenuItemGroup, SubMenuTabs, TabControllerNavigation, ControllerNavigationTrackDefault>();
    types.Add<FolderMapsListLinker, LevelSelectControllerNavigation, OnlineMapsControllerNavigation,
              PopUpControllerNavigation, SettingsControllerNavigation, StructureEditorNavigationLink>();
}

}  // namespace velmora
