/*
 * Writes the given hint into its text, which is looked up below this object if none was assigned,
 * and shows the optional placeholder for an empty hint.
 */
#include "play/list/HintDisplay.h"

#include "engine/gui/graphics/Text.h"

namespace velmora {

void HintDisplay::Describe(Fields<HintDisplay>& fields) {
    fields.Add("_hintText", &HintDisplay::_hintText).Add("_placeholder", &HintDisplay::_placeholder);
}

void HintDisplay::SetHintText(const std::string& hint) {
    if (!_hintText) _hintText = GetComponentBelow<Text>();
    _hintText->SetText(hint);
    if (_placeholder) _placeholder->SetActive(hint.empty());
}

}  // namespace velmora
