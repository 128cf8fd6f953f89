/*
 * Lets scene objects respond to the catalogue's filter by showing, hiding or pulsing. The base
 * class finds the catalogue, subscribes to its events at once or when a tutorial starts, and turns
 * each event into one call of `React`. The derived classes decide what a match does. An event is
 * judged on its own, so the latest one determines the state.
 */
#include "editor/panels/catalogue/FilterReactions.h"

#include "core/util/Log.h"
#include "core/util/SceneObjectExtension.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/FilterText.h"
#include "editor/tools/tutorial/TutorialHandler.h"
#include "engine/gui/graphics/Image.h"
#include "engine/scene/Scene.h"

namespace velmora {

void FilterReaction::Describe(Fields<FilterReaction>& fields) {
    fields.Add("_assetPicker", &FilterReaction::_assetPicker)
        .Add("_tags", &FilterReaction::_tags)
        .Add("_searchFields", &FilterReaction::_searchFields)
        .Add("_disableOnMatch", &FilterReaction::_disableOnMatch)
        .Add("_ignoreSearchField", &FilterReaction::_ignoreSearchField)
        .Add("_tutorialOnly", &FilterReaction::_tutorialOnly);
}

void FilterReaction::OnCreate() {
    if (!_assetPicker) {
        // Inactive ones are included, since the catalogue may be closed at this point.
        const auto catalogues = Scene::FindComponents<AssetPicker>(ESearch::IncludeInactive);
        if (catalogues.empty()) {
            Log::PostLog(ESeverity::Warning, "No asset picker provided so this script destroyed itself");
            return DestroyComponent();
        }
        _assetPicker = catalogues.front();
    }
    if (!_tutorialOnly) return StartListening();
    TutorialHandler::OnTutorialStart.Subscribe(this, &FilterReaction::StartListening);
    TutorialHandler::OnTutorialEnd.Subscribe(this, &FilterReaction::StopListening);
}

void FilterReaction::ReactToActiveFilter() {
    React(std::ranges::any_of(_tags, [&](const std::string& tag) {
        // A tag without a word cannot count as a match.
        const std::string word = FilterText::FirstWordOf(tag);
        return !word.empty() && FilterText::Contains(_assetPicker->ActiveFilter(), word);
    }));
}

void FilterReaction::StartListening() {
    // Makes a repeated start harmless: there is one subscription and one record of the object's
    // state.
    if (std::exchange(_isListening, true)) return;
    _assetPicker->OnActiveFilterChangedEvent.Subscribe(this, &FilterReaction::ReactToActiveFilter);
    if (!_ignoreSearchField) _assetPicker->OnSearchFilterChangedEvent.Subscribe(this, &FilterReaction::ReactToSearch);
    // Has to come before the first reaction, because `DisableBasedOnFilter` notes here whether the
    // object was active before the filter touched it.
    OnListeningStarted();
    ReactToActiveFilter();
}

void FilterReaction::StopListening() {
    if (!std::exchange(_isListening, false)) return;
    // After one tutorial the next start no longer reaches it.
    TutorialHandler::OnTutorialStart.Unsubscribe(this);
    _assetPicker->OnActiveFilterChangedEvent.Unsubscribe(this);
    _assetPicker->OnSearchFilterChangedEvent.Unsubscribe(this);
    OnListeningStopped();
}

void FilterReaction::ReactToSearch() {
    React(std::ranges::any_of(_searchFields, [&](const std::string& word) {
        return FilterText::Contains(_assetPicker->SearchFilter(), word);
    }));
}

void DisableBasedOnFilter::Describe(Fields<DisableBasedOnFilter>& fields) {
    fields.Inherit<FilterReaction>().Add("_overrideOnEnable", &DisableBasedOnFilter::_overrideOnEnable);
}

void DisableBasedOnFilter::OnEnable() {
    // The object was enabled by `React` itself, which says nothing about what others want.
    if (_isShowing) return;
    _shouldEnable = true;
    _isHiding = false;
    if (_overrideOnEnable && IsListening()) ReactToActiveFilter();
}

void DisableBasedOnFilter::OnDisable() {
    // When only a parent was switched off, the object is still active itself, so the wish to show
    // it is kept.
    if (!_isHiding) _shouldEnable = Object().IsActiveSelf();
}

void DisableBasedOnFilter::React(bool matches) {
    // Without `_disableOnMatch` a miss hides the object; with it a match does. Both flags are set
    // before `SetShown`, since that call can lead straight into `OnEnable` or `OnDisable`.
    // `_isShowing` covers just the call, while `_isHiding` stays set for a hide that finishes
    // later.
    _isHiding = matches == _disableOnMatch;
    _isShowing = !_isHiding;
    SceneObjectExtension::SetShown(&Object(), _isShowing);
    _isShowing = false;
}

void DisableBasedOnFilter::OnListeningStopped() {
    if (_overrideOnEnable) Object().SetActive(_shouldEnable);
}

void EnableBasedOnFilter::React(bool matches) {
    // Leaves an object alone that is already in the wanted state.
    if (matches != Object().IsActiveSelf()) SceneObjectExtension::SetShown(&Object(), matches);
}

void HighlightBasedOnFilter::Describe(Fields<HighlightBasedOnFilter>& fields) {
    fields.Inherit<FilterReaction>()
        .Add("_image", &HighlightBasedOnFilter::_image)
        .Add("_initialHighlightColour", &HighlightBasedOnFilter::_initialHighlightColour);
}

void HighlightBasedOnFilter::OnCreate() {
    if (!_image) _image = GetComponent<Image>();
    if (!_image) return DestroyComponent();
    // Read before the base class starts listening, as the first reaction may already tint the
    // image.
    _initialColour = _image->Tint();
    FilterReaction::OnCreate();
}

void HighlightBasedOnFilter::OnEnable() {
    // Disabling stopped the pulse, and no filter event need follow to start it again.
    if (IsListening()) ReactToActiveFilter();
}

void HighlightBasedOnFilter::React(bool matches) {
    if (matches == _disableOnMatch) return StopPulse();
    if (!_pulse && Object().IsActive()) _pulse = StartRoutine(Pulse());
}

Routine HighlightBasedOnFilter::Pulse() {
    constexpr float SECONDS_EACH_WAY = 2;
    for (float seconds = 0;; seconds += Time::Delta()) {
        // Runs from 0 to 1 and back every four seconds: 0 at the start, 0.5 after one second, 1
        // after two, 0.5 after three and 0 again after four. The pulse thus begins at the
        // highlight colour.
        const float fromHighlight = std::abs(std::remainder(seconds, 2 * SECONDS_EACH_WAY)) / SECONDS_EACH_WAY;
        _image->SetTint(Lerp(_initialHighlightColour, _initialColour, fromHighlight));
        co_await NextFrame();
    }
}

void HighlightBasedOnFilter::StopPulse() {
    _pulse.Stop();
    if (_image) _image->SetTint(_initialColour);
}

}  // namespace velmora
