/*
 * Applies the catalogue's filter to the objects on the map. It gathers the `TagSub` of each object
 * that is loaded or spawned from a tile, and passes them the text to match whenever the filter
 * changes. `_shownText` holds that text while filtering is on and is empty otherwise, so late
 * arrivals can tell whether they need it. Switching off puts the objects back on their default
 * layer.
 */
#include "editor/panels/catalogue/FilterSceneButton.h"

#include "core/util/Log.h"
#include "editor/panels/catalogue/AssetPicker.h"
#include "editor/panels/catalogue/AssetPickerEntry.h"
#include "editor/panels/catalogue/FilterText.h"
#include "engine/gui/controls/Button.h"
#include "map/entities/Entity.h"
#include "map/entities/TagSub.h"
#include "map/files/MapData.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

void FilterSceneButton::Describe(Fields<FilterSceneButton>& fields) {
    fields.Add("_assetPicker", &FilterSceneButton::_assetPicker)
        .Add("_matchTagsAndSearch", &FilterSceneButton::_matchTagsAndSearch);
}

void FilterSceneButton::OnPressed() {
    _isActive = !_isActive;
    ApplyState();
}

// Filters once, without subscribing to later changes. The given text counts only while the search
// is empty and `_matchTagsAndSearch` is off; otherwise the search is used.
void FilterSceneButton::Activate(const std::optional<std::string>& filter) {
    _isActive = true;
    OnFilterChanged(filter.value_or(_assetPicker->SearchFilter()), true);
}

void FilterSceneButton::Deactivate() {
    _isActive = false;
    ApplyState();
}

std::vector<TagSub*> FilterSceneButton::GetObjectsInScene() const {
    // The entries do not keep their objects alive, so those of destroyed ones are left out.
    std::vector<TagSub*> subs(_tagSubs.begin(), _tagSubs.end());
    std::erase(subs, nullptr);
    return subs;
}

void FilterSceneButton::OnCreate() {
    if (!_assetPicker) {
        Log::PostLog(ESeverity::Warning, "Filterscene button does not have asset picker linked");
        return Object().Destroy();
    }
    Entity::OnDeserializeCompleteEvent.Subscribe(this, [this](Entity* entity) { Collect(&entity->Object()); });
    AssetPickerEntry::OnAssetSpawnedEvent.Subscribe(this, &FilterSceneButton::Collect);
}

void FilterSceneButton::ApplyState() {
    // Ends the earlier round first, so that its subscriptions are not doubled.
    StopFiltering();
    OwnButton().LinkedButton().SetShowsAsOn(_isActive);
    if (!_isActive) return;
    OnFilterChanged(_assetPicker->SearchFilter(), true);
    _assetPicker->OnActiveFilterChangedEvent.Subscribe(this, &FilterSceneButton::OnFilterChanged);
    _assetPicker->OnSearchFilterChangedEvent.Subscribe(this, &FilterSceneButton::OnFilterChanged);
}

void FilterSceneButton::StopFiltering() {
    if (!std::exchange(_shownText, std::nullopt)) return;
    _assetPicker->OnActiveFilterChangedEvent.Unsubscribe(this);
    _assetPicker->OnSearchFilterChangedEvent.Unsubscribe(this);
    for (TagSub* sub : GetObjectsInScene()) sub->ResetToDefaultLayer();
}

void FilterSceneButton::OnFilterChanged(const std::string& text, bool worksInSceneSearch) {
    // Era changes and added tags arrive with a false flag and leave the map as it is.
    if (!worksInSceneSearch || !FilterText::CanFilter()) return;
    const std::string& search = _assetPicker->SearchFilter();
    // A typed search wins over the tag words, so both events lead to the same text while there is
    // one.
    _shownText = _matchTagsAndSearch || !search.empty() ? search : text;
    for (TagSub* sub : GetObjectsInScene()) sub->UpdateShownTags(*_shownText);
}

void FilterSceneButton::Collect(SceneObject* object) {
    auto* sub = object->GetComponent<TagSub>();
    if (!sub) return;
    // Beyond this size most entries must be of objects that are gone.
    if (_tagSubs.size() > 2 * MapData::MAX_OBJECT_COUNT)
        _tagSubs.RemoveIf([](const Ref<TagSub>& entry) { return !entry; });
    _tagSubs.Add(sub);
    // A newcomer during filtering has missed the last change.
    if (_shownText) StartRoutine(FilterOnceLoaded(sub));
}

Routine FilterSceneButton::FilterOnceLoaded(Ref<TagSub> sub) {
    const Ref<IRendererTouchpoint> visuals = sub->GetComponent<IRendererTouchpoint>();
    // An object without visuals, or one whose visuals are gone, is not waited for.
    co_await Until([&] { return !visuals || visuals->IsDoneLoading(); });
    // During the wait the object may have been destroyed or the filter switched off or changed, so
    // both are checked again and the current text is used.
    if (sub && _shownText) sub->UpdateShownTags(*_shownText);
}

}  // namespace velmora
