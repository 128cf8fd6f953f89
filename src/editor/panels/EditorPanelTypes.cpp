#include "app/GameTypes.h"
#include "editor/panels/animation/AnimationOption.h"
#include "editor/panels/animation/AnimationPicker.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/AssetPickerEntry.h"
#include "editor/panels/catalogue/AssetPickerMultiEntry.h"
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "editor/panels/catalogue/EntityTagFilterButton.h"
#include "editor/panels/catalogue/FilterReactions.h"
#include "editor/panels/catalogue/FilterSceneButton.h"
#include "editor/panels/colour/AttachmentColourLayerOption.h"
#include "editor/panels/colour/ColourOptionContent.h"

namespace velmora {

void RegisterEditorPanelTypes(TypeRegistry& types) {
    types.Add<AttachmentColourLayerOption, ColourOption, ColourOptionContent>();
    types.Add<AnimationOption, AnimationPicker>();
    types.Add<AssetPicker, AssetPickerEntry, AssetPickerMultiEntry, AssetPickerPresetEntry, EntityTagFilterButton,
              DisableBasedOnFilter, EnableBasedOnFilter, HighlightBasedOnFilter, FilterSceneButton>();
}

}  // namespace velmora
