#pragma once

#include <vector>

#include "editor/panels/colour/ColourOption.h"
#include "engine/scene/Template.h"
#include "ui/widgets/SelectButtonGroup.h"

namespace velmora {

/// Kinds of palette entry, told apart by how their asset names begin.
struct ColourKinds {
    bool regular = false;
    bool skin = false;
    bool hair = false;
    bool ui = false;
    bool line = false;

    bool Contains(const PredefinedColour& colour) const;
};

/// The editor's colour picker: a grid of swatches of which one is selected. The swatches are made when it starts, and
/// it can be culled and given its selection before or after that.
class ColourOptionContent : public Component {
public:
    using ColourOptionContentCloseEvent = Event<const AssetRef<PredefinedColour>&>;
    using ColourOptionsGeneratedEvent = Event<SceneObject*>;

    static constexpr std::string_view SKIN_IDENTIFIER = "SKIN";
    static constexpr std::string_view HAIR_IDENTIFIER = "HAIR";
    static constexpr std::string_view LINE_IDENTIFIER = "Line";
    static constexpr std::string_view UI_IDENTIFIER = "UI";
    /// Culling these leaves the regular colours.
    static constexpr ColourKinds RESERVED_KINDS{.skin = true, .hair = true, .ui = true, .line = true};

    static void Describe(Fields<ColourOptionContent>& fields);

    /// Is a pick like any other, now or once the swatch exists. With no entry, nothing is selected.
    void SetSelectedColour(AssetRef<PredefinedColour> colour);
    /// With the fallback, an empty palette first becomes the whole database.
    void SetSelectedColour(const Colour& colour, bool allowFullFillFallback);
    /// Removes those kinds from the palette, but never its first entry.
    void CullColours(ColourKinds kinds);

    bool IsDoneLoading() const { return !_options.empty(); }
    AssetRef<PredefinedColour> GetFirstOption() const;
    const std::vector<Ref<ColourOption>>& Swatches() const { return _options; }

    /// The pick.
    ColourOptionContentCloseEvent OnClose;
    ColourOptionContentCloseEvent OnColourHovered;
    ColourOptionContentCloseEvent OnColourUnhovered;
    /// Carries the selected swatch, if there is one.
    ColourOptionsGeneratedEvent OnColourOptionsReady;

protected:
    /// Fills `_options`.
    void OnStart() override;
    virtual void OnSelectedColourChange(ColourOption* previous, ColourOption* next);

    /// The whole database, if it is left empty.
    std::vector<AssetRef<PredefinedColour>> _allowedColours;
    std::vector<Ref<ColourOption>> _options;
    SelectButtonGroup _selectButtonIdentifier;

private:
    void FillEmptyPalette();
    void AddSwatch(const AssetRef<PredefinedColour>& colour);
    ColourOption* SwatchOf(const AssetRef<PredefinedColour>& colour) const;
    void OnColourOptionHovered(ColourOption* option) const { OnColourHovered.Raise(option->Colour); }
    void OnColourOptionUnhovered(ColourOption* option) const { OnColourUnhovered.Raise(option->Colour); }

    AssetRef<Template> _colourOption;
    Ref<SceneObject> _colourOptionContentParent;
    bool _destroyOnSelection = true;
    AssetRef<PredefinedColour> _selectedColour;
};

}  // namespace velmora
