/*
 * Writes a count beside its limit and briefly tints the text on a flash. A derived counter starts
 * its work in BeginCounting, which runs only if there is a text.
 */
#include "editor/tools/counters/MapCounter.h"

#include "core/util/RoutineAssistant.h"
#include "engine/gui/graphics/Text.h"
#include "ui/tweens/ShowAndHideTweens.h"

namespace velmora {

void MapCounter::Describe(Fields<MapCounter>& fields) {
    fields.Add("_text", &MapCounter::_text)
        .Add("_highlightColour", &MapCounter::_highlightColour)
        .Add("_scaleTween", &MapCounter::_scaleTween)
        .Add("_duration", &MapCounter::_duration);
}

void MapCounter::Show(int count, int limit) const {
    _text->SetText(fmt::format("{} / {}", count, limit));
}

void MapCounter::Flash() {
    if (_scaleTween) _scaleTween->Enable();
    // Not on this object, which test play may hide before the colour is back.
    if (!_highlightRoutine) _highlightRoutine = RoutineAssistant::AssistRoutine(Highlight());
}

void MapCounter::OnStart() {
    _text ? BeginCounting() : DestroyComponent();
}

Routine MapCounter::Highlight() {
    // A second flash running now would take the highlight for the original colour and leave it
    // there, so Flash starts none while one is under way.
    const Colour originalColour = _text->Tint();
    _text->SetTint(_highlightColour);
    co_await Seconds(_duration);
    _text->SetTint(originalColour);
}

}  // namespace velmora
