#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class AssetPicker;
class SelectButton;

/// Narrows the catalogue to an era or to some tags for as long as its `SelectButton` is selected.
class EntityTagFilterButton final : public Component {
public:
    static void Describe(Fields<EntityTagFilterButton>& fields);

    /// Puts each tag's word in the player's language in place of its name, and leaves other words alone.
    static std::string FilterOnFirstTag(std::string_view filter);

    /// Lets go of the button if it is a selected one for tags. An era stays.
    void ReleaseTag() const;
    /// Whether it is a selected one for tags.
    bool HoldsTag() const { return !_isEraButton && !_filter.empty(); }
    /// As the player does.
    void Press() const;

    /// By their `HumanName`.
    std::vector<std::string> Tags;

private:
    void OnCreate() override;
    void OnDisable() override;

    std::string Words() const;
    void ApplyFilter(SelectButton* previous, SelectButton*);
    void RemoveFilter();
    void FollowLanguage();

    Ref<AssetPicker> _assetPicker;
    bool _worksInSceneSearch = false;
    bool _isEraButton = false;
    bool _removeFilterOnDisable = false;
    /// The words that it has put into the catalogue's filter, while it has.
    std::string _filter;
};

}  // namespace velmora
