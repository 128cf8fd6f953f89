/*
 * When the palette announces that its options are ready, the handler stores the given swatch as
 * the inherited fallback selection and selects it at once.
 */
#include "ui/navigation/screens/ColourSelectionControllerNavigation.h"

#include "core/util/Log.h"
#include "editor/panels/colour/ColourOptionContent.h"
#include "ui/navigation/NavigationHelper.h"

namespace velmora {

void ColourSelectionControllerNavigation::Describe(Fields<ColourSelectionControllerNavigation>& fields) {
    fields.Inherit<ControllerNavigationBase>().Add("_colourOptions",
                                                   &ColourSelectionControllerNavigation::_colourOptions);
}

// A null argument stands for a colour without a swatch and falls back to the first one, so the
// palette must then hold at least one swatch.
void ColourSelectionControllerNavigation::SetSelectedAsDefault(SceneObject* selected) {
    // A colour from outside the palette has no swatch.
    _fallbackSelection = selected ? selected : &_colourOptions->Swatches().front()->Object();
    NavigationHelper::Select(_fallbackSelection);
}

void ColourSelectionControllerNavigation::OnCreate() {
    // Without a palette nothing is subscribed, so the event handler, which reads the palette, is
    // not reached this way.
    if (!_colourOptions) {
        return Log::PostLog(
            ESeverity::Warning,
            "no colouroptions were assigned to this navigation script! it will not set a fallback selection!");
    }
    _colourOptions->OnColourOptionsReady.Subscribe(this, &ColourSelectionControllerNavigation::SetSelectedAsDefault);
}

}  // namespace velmora
