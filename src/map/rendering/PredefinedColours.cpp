/*
 * Names the fields of the palette assets and finds a palette entry by its exact colour.
 */
#include "map/rendering/PredefinedColours.h"

namespace velmora {

void PredefinedColour::Describe(Fields<PredefinedColour>& fields) {
    fields.Add("Name", &PredefinedColour::Name).Add("Colours", &PredefinedColour::Colours);
}

void GroupedPredefinedColours::Describe(Fields<GroupedPredefinedColours>& fields) {
    fields.Add("Colours", &GroupedPredefinedColours::Colours);
}

void PredefinedColourDatabase::Describe(Fields<PredefinedColourDatabase>& fields) {
    fields.Inherit<ObjectDatabase>().Add("SelectionColour", &PredefinedColourDatabase::SelectionColour);
}

AssetRef<PredefinedColour> PredefinedColourDatabase::GetPredefinedColourForColour(const Colour& colour) const {
    for (const auto& [id, entry] : Objects) {
        // Only an entry's first colour counts, and one without colours matches Colour::CLEAR. If
        // several match, the first met in Objects is returned.
        if (entry && entry->IsColour(colour)) return entry;
    }
    return nullptr;
}

}  // namespace velmora
