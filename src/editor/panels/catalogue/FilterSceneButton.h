#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "ui/ButtonAction.h"

namespace velmora {

class AssetPicker;
class TagSub;

/// Carries the catalogue's search over to the map: what matches stands out, and the rest is dimmed and out of reach.
/// Once created it keeps track of the placed objects in every game state, also while it is hidden.
class FilterSceneButton final : public ButtonAction {
public:
    static void Describe(Fields<FilterSceneButton>& fields);

    void OnPressed() override;
    /// Filters by that text, or else by the catalogue's search, without following the catalogue.
    void Activate(const std::optional<std::string>& filter = {});
    void Deactivate();

    std::vector<TagSub*> GetObjectsInScene() const;

private:
    void OnCreate() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override { StopFiltering(); }

    void ApplyState();
    void StopFiltering();
    void OnFilterChanged(const std::string& text, bool worksInSceneSearch);
    void Collect(SceneObject* object);
    Routine FilterOnceLoaded(Ref<TagSub> sub);

    Ref<AssetPicker> _assetPicker;
    bool _matchTagsAndSearch = false;

    bool _isActive = false;
    /// What the objects are filtered by, while they are.
    std::optional<std::string> _shownText;
    OrderedSet<Ref<TagSub>> _tagSubs;
};

}  // namespace velmora
