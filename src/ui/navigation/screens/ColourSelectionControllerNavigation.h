#pragma once

#include "ui/navigation/ControllerNavigationBase.h"

namespace velmora {

class ColourOptionContent;

/// The context of a colour picker, which starts on the swatch of the present colour.
class ColourSelectionControllerNavigation final : public ControllerNavigationBase {
public:
    static void Describe(Fields<ColourSelectionControllerNavigation>& fields);

    void SetSelectedAsDefault(SceneObject* selected);

private:
    void OnCreate() override;

    Ref<ColourOptionContent> _colourOptions;
};

}  // namespace velmora
