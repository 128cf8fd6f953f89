/*
 * Ties a select button to words in the catalogue's filter. Selecting it puts in the words of its
 * tags, as the era or as ordinary tags, and deselecting it takes them out again. `_filter`
 * remembers exactly what was put in, so that removal and rewording find that text even after the
 * language has changed; while it is empty, the button holds nothing.
 */
#include "editor/panels/catalogue/EntityTagFilterButton.h"

#include <fmt/ranges.h>

#include "core/storage/SerializationHelper.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/FilterText.h"
#include "engine/text/Localisation.h"
#include "ui/widgets/SelectButton.h"

namespace velmora {

void EntityTagFilterButton::Describe(Fields<EntityTagFilterButton>& fields) {
    fields.Add("_assetPicker", &EntityTagFilterButton::_assetPicker)
        .Add("_worksInSceneSearch", &EntityTagFilterButton::_worksInSceneSearch)
        .Add("_isEraButton", &EntityTagFilterButton::_isEraButton)
        .Add("_removeFilterOnDisable", &EntityTagFilterButton::_removeFilterOnDisable)
        .Add("Tags", &EntityTagFilterButton::Tags);
}

// Works name by name, so a name without a known word passes through unchanged and the number of
// names stays the same.
std::string EntityTagFilterButton::FilterOnFirstTag(std::string_view filter) {
    std::vector<std::string> words;
    for (const std::string_view name : SerializationHelper::Split(filter, ' ')) {
        std::string word = FilterText::FirstWordOf(name);
        words.push_back(word.empty() ? std::string(name) : std::move(word));
    }
    return fmt::to_string(fmt::join(words, " "));
}

void EntityTagFilterButton::ReleaseTag() const {
    // Only the button is deselected here; its event then leads to `RemoveFilter`.
    if (!_isEraButton && !_filter.empty()) RequireComponent<DeselectableSelectButton>()->DoDeselect();
}

void EntityTagFilterButton::Press() const {
    RequireComponent<SelectButton>()->Select();
}

void EntityTagFilterButton::OnCreate() {
    RequireComponent<SelectButton>()->SelectionChange.Subscribe(this, &EntityTagFilterButton::ApplyFilter);
    RequireComponent<DeselectableSelectButton>()->OnDeselect.Subscribe(this, &EntityTagFilterButton::RemoveFilter);
    Localisation::OnLanguageChanged().Subscribe(this, &EntityTagFilterButton::FollowLanguage);
}

void EntityTagFilterButton::OnDisable() {
    if (_removeFilterOnDisable && _assetPicker) RemoveFilter();
}

std::string EntityTagFilterButton::Words() const {
    return FilterOnFirstTag(fmt::to_string(fmt::join(Tags, " ")));
}

void EntityTagFilterButton::ApplyFilter(SelectButton* previous, SelectButton*) {
    // The previous button goes first. An era button clears the whole era when it lets go, which
    // would wipe the new one if it came second.
    if (auto* other = previous ? previous->GetComponent<EntityTagFilterButton>() : nullptr) other->RemoveFilter();
    _filter = Words();
    _isEraButton ? _assetPicker->EraFilterChanged(_filter, true) : _assetPicker->ApplyFilter(_filter, false);
}

void EntityTagFilterButton::RemoveFilter() {
    // Emptied before the catalogue is called, so a second removal, such as on disabling after
    // deselecting, does nothing.
    const std::string words = std::exchange(_filter, {});
    if (words.empty()) return;
    _isEraButton ? _assetPicker->EraFilterChanged("", true) : _assetPicker->RemoveFilter(words, _worksInSceneSearch);
}

void EntityTagFilterButton::FollowLanguage() {
    if (_filter.empty()) return;
    // The old words are needed to find the place in the filter where the new ones go. Neither
    // branch updates the tiles.
    const std::string before = std::exchange(_filter, Words());
    _isEraButton ? _assetPicker->EraFilterChanged(_filter, false)
                 : _assetPicker->ReplaceFilterOnLocalize(before, _filter);
}

}  // namespace velmora
