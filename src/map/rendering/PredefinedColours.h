#pragma once

#include <vector>

#include "core/assets/ObjectDatabase.h"
#include "engine/base/Colour.h"
#include "engine/text/Term.h"

// The fixed palettes from which the player picks every colour.

namespace velmora {

/// One colour of the palette. An asset name that begins with "SKIN", "HAIR", "UI" or "Line" keeps it for that use.
class PredefinedColour final : public Asset {
public:
    static void Describe(Fields<PredefinedColour>& fields);

    /// The first of `Colours`, which is the only one in use.
    Colour Value() const { return Colours.empty() ? Colour::CLEAR : Colours.front(); }
    bool IsColour(const Colour& colour) const { return Value() == colour; }

    Term Name{"Unnamed Colour"};
    std::vector<Colour> Colours;
};

/// A choice of the palette's colours, in the order in which they are offered.
class GroupedPredefinedColours final : public Asset {
public:
    static void Describe(Fields<GroupedPredefinedColours>& fields);

    std::vector<AssetRef<PredefinedColour>> Colours;
};

/// The whole palette.
class PredefinedColourDatabase final : public ObjectDatabase<PredefinedColour, PredefinedColourDatabase> {
public:
    static void Describe(Fields<PredefinedColourDatabase>& fields);

    /// The first entry of that colour, or nothing.
    AssetRef<PredefinedColour> GetPredefinedColourForColour(const Colour& colour) const;

    /// Tints what is selected in the editor.
    AssetRef<PredefinedColour> SelectionColour;
};

}  // namespace velmora
