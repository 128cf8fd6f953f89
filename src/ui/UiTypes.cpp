/*
 * Hands the component types of the user interface to a type registry, in groups, and leaves the
 * navigation types to a function of their own. The includes bring in the classes that are named as
 * template arguments. Nothing is stored here: the registry that the caller passes in receives it
 * all.
 */
#include "app/GameTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/UIAssistant.h"
#include "ui/UICursorInteraction.h"
#include "ui/decorations/HiddenLoadingTexture.h"
#include "ui/decorations/RowBasedMover.h"
#include "ui/decorations/Scenery.h"
#include "ui/decorations/ScrollThroughTexture.h"
#include "ui/decorations/SpinAroundPivot.h"
#include "ui/decorations/TimedDecorations.h"
#include "ui/menu/Credits.h"
#include "ui/menu/LeaveButtons.h"
#include "ui/menu/OpenEULAOnStartup.h"
#include "ui/navigation/NavigationTypes.h"
#include "ui/popups/PopUpAssistant.h"
#include "ui/popups/PopUpButton.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/TextWindowPopUp.h"
#include "ui/popups/UIPopUp.h"
#include "ui/settings/OptionButtons.h"
#include "ui/settings/OptionControls.h"
#include "ui/text/ReplaceInputStrings.h"
#include "ui/text/TextHelpers.h"
#include "ui/text/TextSizing.h"
#include "ui/tooltips/UITooltipAttachment.h"
#include "ui/tweens/MotionTweens.h"
#include "ui/tweens/ShowAndHideTweens.h"
#include "ui/widgets/ControlSounds.h"
#include "ui/widgets/CustomHorizontalBox.h"
#include "ui/widgets/DelayedEvents.h"
#include "ui/widgets/EnableFolderCreation.h"
#include "ui/widgets/FitRowToWidth.h"
#include "ui/widgets/InputFieldButton.h"
#include "ui/widgets/InputLinks.h"
#include "ui/widgets/LayoutModifiers.h"
#include "ui/widgets/LookChangers.h"
#include "ui/widgets/PointerEvents.h"
#include "ui/widgets/RendererCollection.h"
#include "ui/widgets/SelectButton.h"
#include "ui/widgets/ShowWholeChildrenOnly.h"
#include "ui/widgets/SmallButtons.h"
#include "ui/widgets/UIScrollHandle.h"
#include "ui/windows/InteractionBlockers.h"
#include "ui/windows/OpenWindowButton.h"
#include "ui/windows/WindowBackButton.h"
#include "ui/windows/WindowCompanions.h"

namespace velmora {

// A class takes part in this registration only by standing in one of these lists, so a new one
// needs its include above and its name below. A removed or renamed class stops the build here, but
// one that was merely left out raises no error in this function.
void RegisterUiTypes(TypeRegistry& types) {
    // UICursorInteraction depends on UIButton, whose CursorEvent is the type of its two events.
    types.Add<UIAssistant, UIButton, UICursorInteraction>();
    types.Add<UIWindow, OpenWindowButton, OpenOnlineMapsButton, WindowBackButton, UIInteractionBlocker,
              InstanceFreeUIInteractionBlocker, BeLastChild, DisableUntilWindowClose>();
    types.Add<UIPopUp, PopUpButton, CreateTwoOptionPopUpButton, ThreeOptionPopUpCreator, PopUpAssistant,
              TextWindowPopUp, ProgressBarPopUp>();
    types.Add<UIDropdown, UISlider, UIToggle, OptionsTab, ApplyOptionsButton, OptionsCancelButton, ResetOptionsButton,
              ResetStatsButton>();
    types.Add<ScaleTween, FadeWithScale, UIRectSizeTween, UIRectPopTween, UIRectRotateTween, HoverTween, WobbleTween>();
    types.Add<UIExtendable, UITooltip, UITooltipAttachment, SwapToolTipMessage>();
    types.Add<TextBasedRectTransformScale, UniformTextBasedScale, UniformlyResizeChildren, ReplaceInputStrings,
              NotAlwaysLocalizedTextBox, VersionNumberDisplay, MaskWhenTextIsEmpty, DisableMaskOnPopOut>();
    types.Add<SelectButton, DeselectableSelectButton, InputFieldButton, ClickButtonOnSelect, CopyTextToClipboardButton,
              OpenUrlButton, OpenFeedbackWindowButton, OpenSceneButton, OpenMainMenuWindow, ScrollableRectButton,
              FlipFlopButton>();
    types.Add<SwapImage, TextAlphaChanger, ImageAlphaChanger, UIScrollHandle, ExposedPointerEventButton,
              ExposePointerExitEnterEvents, InspectorAssignableHoverEvents>();
    types.Add<LinkButtonToInput, DisableInputOnEnable, NonWindowTextInputField, PlatformInputFieldAddon>();
    types.Add<ButtonSFX, DropdownSFX, SliderSFX, ToggleSFX>();
    types.Add<CircularLayoutGroup, MobileUiRectTransformModifier, MobileUiSpacingModifier, MobileUiScaleModifier>();
    // WindUpAndDown cannot stand in this list: its step methods are pure virtual, so only derived
    // classes such as SpinAroundPivot and ScrollThroughTexture can be created. Some of these types
    // need a partner: HiddenLoadingTexture requires a RowBasedMover when none is assigned, and
    // ScrollThroughTexture requires a TextureStrip. KeepReferenceWorldPosition is listed although
    // it declares no Describe of its own.
    types.Add<Scenery, SpinAroundPivot, ScrollThroughTexture, TextureStrip, FadeInText,
              SkeletonGraphicAnimationSequencer, KeepReferenceWorldPosition, HiddenLoadingTexture, RowBasedMover>();
    types.Add<Credits, OpenEULAOnStartup, QuitGameButton, MainMenuConfirmation>();
    types.Add<CustomHorizontalBox, FitRowToWidth, ShowWholeChildrenOnly, DelayedClickEventsButton, DelayedUIEvents,
              EnableFolderCreation, RendererCollection>();
    // The navigation types have a list of their own behind this call; a new one belongs there.
    RegisterNavigationTypes(types);
}

}  // namespace velmora
