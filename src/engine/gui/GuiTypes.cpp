/*
 * Hands the interface's component types to the registry it is given, grouped as layers, layout,
 * graphics, text and controls.
 */
#include "engine/gui/GuiTypes.h"

#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/gui/controls/NavigationArea.h"
#include "engine/gui/controls/ScrollBar.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/controls/TextField.h"
#include "engine/gui/controls/Toggle.h"
#include "engine/gui/graphics/GraphicGroup.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Mask.h"
#include "engine/gui/graphics/ParticleGraphic.h"
#include "engine/gui/graphics/Text.h"
#include "engine/gui/graphics/TextCaret.h"
#include "engine/gui/graphics/VideoGraphic.h"
#include "engine/gui/layout/GridLayout.h"
#include "engine/gui/layout/LineLayout.h"
#include "engine/gui/layout/SizeFitter.h"
#include "engine/scene/TypeRegistry.h"

namespace velmora::inline engine {

void RegisterGuiTypes(TypeRegistry& types) {
    // GuiLayer itself is not in the list, just the two final classes derived from it. OnTop
    // declares no Describe, so that name resolves to the one inherited from GuiLayer.
    types.Add<Canvas, OnTop>();
    types.Add<Rect, HorizontalLayout, VerticalLayout, GridLayout, LayoutItem, SizeFitter>();
    types.Add<Style, Image, Mask, GraphicGroup, ParticleGraphic, VideoGraphic>();
    types.Add<Text, TextCaret, TextField>();
    // Control stands beside the classes derived from it, as a type in its own right.
    types.Add<Control, Button, Toggle, Slider, ScrollBar, ScrollView, Dropdown, NavigationArea>();
}

}  // namespace velmora::inline engine
