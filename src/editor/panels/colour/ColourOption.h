#pragma once

#include "engine/gui/events/Targets.h"
#include "engine/scene/Component.h"
#include "map/rendering/PredefinedColours.h"

namespace velmora {

inline namespace engine {
class Image;
}

class SelectButton;

/// One swatch of a colour picker.
class ColourOption : public Component, public IHoverTarget {
public:
    /// The previous swatch, which may be none, and the next.
    using ColourChangeEvent = Event<ColourOption*, ColourOption*>;
    using ColourHoverEvent = Event<ColourOption*>;

    static void Describe(Fields<ColourOption>& fields);

    void LinkColour(AssetRef<PredefinedColour> colour);
    /// Is a pick like any other.
    void Select() const;

    void OnPointerEnter(const PointerEvent&) override { ColourHovered.Raise(this); }
    void OnPointerExit(const PointerEvent&) override { ColourUnhovered.Raise(this); }

    ColourChangeEvent ColourChange;
    /// It was pressed while it was selected.
    ColourChangeEvent ReselectColour;
    ColourHoverEvent ColourHovered;
    ColourHoverEvent ColourUnhovered;
    /// None for a swatch that stands for no colour.
    AssetRef<PredefinedColour> Colour;

private:
    void OnCreate() override;
    void ColourSelected(SelectButton* previous, SelectButton* next);
    void SameColourSelected() { ReselectColour.Raise(this, this); }

    Ref<Image> _image;
};

}  // namespace velmora
