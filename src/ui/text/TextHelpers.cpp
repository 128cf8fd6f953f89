/*
 * Holds small components that fill a text or switch a mask. One pair of setters shows either a
 * term or fixed words, and the version text is set once on creation. The masks are switched by
 * events: one follows whether its text is empty, the other obeys a named operation.
 */
#include "ui/text/TextHelpers.h"

#include "core/util/Log.h"
#include "engine/Engine.h"
#include "engine/gui/graphics/Mask.h"
#include "engine/gui/graphics/Text.h"

namespace velmora {

void NotAlwaysLocalizedTextBox::SetTextLocalized(const Term& term) {
    RequireComponent<Text>()->SetTerm(term);
}

void NotAlwaysLocalizedTextBox::SetTextNonLocalized(std::string text) {
    RequireComponent<Text>()->SetText(std::move(text));
}

std::string VersionNumberDisplay::GenerateText() {
    return Engine::Settings().version;
}

void VersionNumberDisplay::OnCreate() {
    RequireComponent<Text>()->SetText(GenerateText());
}

void MaskWhenTextIsEmpty::Describe(Fields<MaskWhenTextIsEmpty>& fields) {
    fields.Add("text", &MaskWhenTextIsEmpty::_text).Add("mask2D", &MaskWhenTextIsEmpty::_mask2D);
}

void MaskWhenTextIsEmpty::OnCreate() {
    // Without a text there is nothing to follow, so the component removes itself. The mask keeps
    // its initial state until the text first changes.
    _text ? _text->OnChanged.Subscribe(this, &MaskWhenTextIsEmpty::UpdateMask) : DestroyComponent();
}

void MaskWhenTextIsEmpty::UpdateMask() {
    _mask2D->SetEnabled(_text->Value().empty());
}

void DisableMaskOnPopOut::Describe(Fields<DisableMaskOnPopOut>& fields) {
    fields.Add("_maskToDisable", &DisableMaskOnPopOut::_maskToDisable)
        .Operation("EnableMask", &DisableMaskOnPopOut::EnableMask);
}

void DisableMaskOnPopOut::EnableMask(bool enable) {
    // False lifts the mask and true puts it back; without a mask the call does nothing.
    if (_maskToDisable) _maskToDisable->SetEnabled(enable);
}

void DisableMaskOnPopOut::OnStart() {
    // An assigned mask wins, and one on the same object is the fallback.
    if (!_maskToDisable) _maskToDisable = GetComponent<Mask>();
    if (!_maskToDisable) Log::PostLog(ESeverity::Warning, "No mask was assigned or found to disable");
}

}  // namespace velmora
