/*
 * Adds the types behind the editor's panels to a registry that the caller passes in, one call per
 * group of related panels. It keeps no state of its own, so whatever comes of it lives in that
 * registry. Components such as the animation picker and assets such as the look conflict pop-up go
 * through the same kind of call. The types are named as template arguments, which is why so many
 * panel headers are pulled in here.
 */
#include "app/GameTypes.h"
#include "editor/panels/LookConflictPopUp.h"
#include "editor/panels/animation/AnimationOption.h"
#include "editor/panels/animation/AnimationPicker.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/AssetPickerEntry.h"
#include "editor/panels/catalogue/AssetPickerMultiEntry.h"
#include "editor/panels/catalogue/AssetPickerPresetEntry.h"
#include "editor/panels/catalogue/EntityTagFilterButton.h"
#include "editor/panels/catalogue/FilterReactions.h"
#include "editor/panels/catalogue/FilterSceneButton.h"
#include "editor/panels/character/AttachmentColourLayerOptionContent.h"
#include "editor/panels/character/AttachmentOption.h"
#include "editor/panels/character/AttachmentOptionContent.h"
#include "editor/panels/character/AttachmentOptionContentTabButton.h"
#include "editor/panels/character/CharacterEditorButtons.h"
#include "editor/panels/character/CharacterEditorInfo.h"
#include "editor/panels/colour/AdvancedColourOptionContent.h"
#include "editor/panels/colour/AttachmentColourLayerOption.h"
#include "editor/panels/colour/ColourOptionContent.h"
#include "editor/panels/colour/ColourPreviewSprite.h"
#include "editor/panels/music/MusicSelector.h"
#include "editor/panels/objectives/ObjectiveRowControls.h"
#include "editor/panels/objectives/ObjectivesScrollArea.h"
#include "editor/panels/painter/BackgroundBrushSizeSlider.h"
#include "editor/panels/painter/BackgroundPainterColourOptionContent.h"
#include "editor/panels/painter/PainterButtons.h"
#include "editor/panels/structure/StructureEditorButtons.h"
#include "editor/panels/structure/StructureOption.h"
#include "editor/panels/structure/StructureOptionCollection.h"
#include "editor/panels/structure/StructureSegmentColourLayerOptionContent.h"

namespace velmora {

// The set is fixed at compile time: a type joins it by being named in one of these calls, with the
// header that declares it included above.
void RegisterEditorPanelTypes(TypeRegistry& types) {
    types.Add<AttachmentColourLayerOption, ColourOption, ColourOptionContent>();
    types.Add<AdvancedColourOptionContent, ColourPreviewSprite, LookConflictPopUp>();
    // The picker looks AnimationOption up by type on each copy of its button template, so the two
    // belong together.
    types.Add<AnimationOption, AnimationPicker>();
    // AttachmentColourLayerOptionContent comes from the character directory, unlike
    // AttachmentColourLayerOption, which is added with the colour types above.
    types.Add<CharacterEditorInfo, AttachmentOption, AttachmentOptionContent, AttachmentOptionContentTabButton,
              AttachmentColourLayerOptionContent, SelectSkinSlotButton, ShowIdleAnimationOptions,
              MirrorCharacterPreview, CharacterEditorApplyButton, CharacterEditorCancelButton>();
    // The three entry types are the tiles that AssetPicker looks up by type on the templates it
    // instantiates. CatalogueTile, as which it registers them with its strip, is not named here.
    types.Add<AssetPicker, AssetPickerEntry, AssetPickerMultiEntry, AssetPickerPresetEntry, EntityTagFilterButton,
              DisableBasedOnFilter, EnableBasedOnFilter, HighlightBasedOnFilter, FilterSceneButton>();
    types.Add<BackgroundBrushSizeSlider, BackgroundPainterColourOptionContent, LayerSelectionButton,
              BackgroundPainterConfirmButton, CloseColourPickerButton, MusicSelector>();
    types.Add<ObjectiveGroup, ObjectiveGroupImage, ObjectiveToggle, ObjectiveInputField, ObjectiveHintDropdown,
              ObjectivesScrollArea, ApplyObjectiveChangesButton>();
    types.Add<StructureSubUIBridge, StructureOptionCollection, StructureOption, StructureAddonOption,
              StructureSegmentColourLayerOptionContent, AddonCategoryButton, StructureEditorOpenSegmentButton,
              StructureEditorCloseSegmentButton, StructureEditorCloseButton>();
}

}  // namespace velmora
