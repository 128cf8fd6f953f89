/*
 * Lists the fields of the context menu's data types and answers look-ups by command. Button and
 * colour data each come from a dictionary keyed by the element, while groups are found by walking
 * a list. The look-ups change nothing and hand out pointers rather than copies.
 */
#include "editor/tools/context/ContextDataCollection.h"

#include "core/util/Log.h"

namespace velmora {

// Callback has no entry here, so it is not among the described fields and has to be set in code.
void ButtonContextData::Describe(Fields<ButtonContextData>& fields) {
    fields.Add("TooltipText", &ButtonContextData::TooltipText)
        .Add("DescriptiveText", &ButtonContextData::DescriptiveText)
        .Add("IconAssetReference", &ButtonContextData::IconAssetReference)
        .Add("Repeatable", &ButtonContextData::Repeatable);
}

void ColourSelectContextData::Describe(Fields<ColourSelectContextData>& fields) {
    fields.Add("TooltipText", &ColourSelectContextData::TooltipText)
        .Add("ColourOptions", &ColourSelectContextData::ColourOptions);
}

void ContextTypeGroup::Describe(Fields<ContextTypeGroup>& fields) {
    fields.Add("ElementsInGroup", &ContextTypeGroup::ElementsInGroup);
}

void ContextDataCollection::Describe(Fields<ContextDataCollection>& fields) {
    fields.Add("_buttonContextData", &ContextDataCollection::_buttonContextData)
        .Add("_colourContextData", &ContextDataCollection::_colourContextData)
        .Add("_contextGroups", &ContextDataCollection::_contextGroups);
}

// A miss is logged with the element's number, and the null is then passed on, so callers must test
// the result.
const ButtonContextData* ContextDataCollection::GetButtonDataFor(EContextElement element) const {
    const ButtonContextData* data = _buttonContextData.Find(element);
    if (!data)
        Log::PostLog(ESeverity::Warning,
                     "Attempted to get button data for {0}, but it was not present in the dictionary!",
                     static_cast<int>(element));
    return data;
}

const ColourSelectContextData* ContextDataCollection::GetColourDataFor(EContextElement element) const {
    const ColourSelectContextData* data = _colourContextData.Find(element);
    if (!data)
        Log::PostLog(ESeverity::Warning,
                     "Attempted to get colour collection data for {0}, but it was not present in the dictionary!",
                     static_cast<int>(element));
    return data;
}

const ContextTypeGroup* ContextDataCollection::GetTypeGroupFor(EContextElement element) const {
    // Groups are tried in order and the first match wins: with {A, B} before {B, C}, B gives the
    // first group.
    for (const ContextTypeGroup& group : _contextGroups) {
        if (std::ranges::count(group.ElementsInGroup, element) > 0) return &group;
    }
    // Unlike the two look-ups above, belonging to no group is not logged.
    return nullptr;
}

}  // namespace velmora
