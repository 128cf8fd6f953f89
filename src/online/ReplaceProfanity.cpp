/*
 * Checks the text once on creation and again at each change, and calls SetText only if a flagged
 * word is found, which leaves other text untouched.
 */
#include "online/ReplaceProfanity.h"

#include "engine/gui/graphics/Text.h"
#include "online/ProfanityFilter.h"

namespace velmora {

void ReplaceProfanity::OnCreate() {
    RequireComponent<Text>()->OnChanged.Subscribe(this, &ReplaceProfanity::CheckProfanityInText);
    CheckProfanityInText();
}

void ReplaceProfanity::CheckProfanityInText() {
    auto* text = RequireComponent<Text>();
    if (ProfanityFilter::Contains(text->Value())) text->SetText(ProfanityFilter::ReplaceAll(text->Value()));
}

}  // namespace velmora
