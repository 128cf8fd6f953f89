/*
 * Shows the subtitles of an introduction in step with real time. The narrator's start event
 * enables the object and starts a routine that walks through the cues, and its stop event disables
 * the object and clears the text.
 */
#include "play/narration/SetNarratorSubtitles.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/gui/graphics/Text.h"
#include "play/narration/Narrator.h"

namespace velmora {

void SetNarratorSubtitles::Describe(Fields<SetNarratorSubtitles>& fields) {
    fields.Add("_subtitleText", &SetNarratorSubtitles::_subtitleText)
        .Add("_background", &SetNarratorSubtitles::_background);
}

void SetNarratorSubtitles::OnStart() {
    Narrator::Instance()->OnStartIntroduction.Subscribe(this, &SetNarratorSubtitles::StartSubtitles);
    Narrator::Instance()->OnStopIntroduction.Subscribe(this, &SetNarratorSubtitles::EmptySubtitles);
    EmptySubtitles();
}

void SetNarratorSubtitles::StartSubtitles(const AssetRef<NarratorData>& narrator) {
    SceneObjectExtension::Enable(&Object());
    if (narrator->SubtitleFile) StartRoutine(ShowCues(SRTParser::Load(narrator->SubtitleFile)));
}

void SetNarratorSubtitles::EmptySubtitles() {
    SceneObjectExtension::Disable(&Object());
    ClearCue();
}

// The cues are taken by value, so they live in the routine for as long as it waits on them.
Routine SetNarratorSubtitles::ShowCues(std::vector<Subtitle> subtitles) {
    const double start = Time::UnscaledNow();
    for (const Subtitle& cue : subtitles) {
        if (cue.Index < 0) continue;
        // Cues are shown strictly one after another. If one runs from 1 to 4 and the next from 3
        // to 6, the second appears at 4, as soon as the first is cleared.
        co_await Until([&] { return Time::UnscaledNow() - start >= cue.From; });
        SceneObjectExtension::Enable(_background);
        _subtitleText->SetTerm(cue.Text);
        co_await Until([&] { return Time::UnscaledNow() - start >= cue.To; });
        ClearCue();
    }
}

void SetNarratorSubtitles::ClearCue() const {
    SceneObjectExtension::Disable(_background);
    _subtitleText->SetText("");
}

}  // namespace velmora
