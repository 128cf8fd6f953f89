#pragma once

#include "editor/panels/structure/StructureSubUIBridge.h"
#include "ui/widgets/SelectButtonGroup.h"

namespace velmora {

/// The tiles from which the player chooses: the outsides of a closed storey, the insides and floors of an open one, or
/// the add-ons of a category.
class StructureOptionCollection final : public Component {
public:
    static void Describe(Fields<StructureOptionCollection>& fields);

private:
    void OnCreate() override;

    void KillLingeringChildren() const;
    void ShowStorey(EStructureSegmentType type, EContainerState state);
    void FillRow(SceneObject& row, const SelectButtonGroup& group, EStructureSegmentType type);
    void ShowAddons();
    void AddAddonTile(const AssetRef<EntityData>& entityData, int index);

    template <class Tile>
    void Recolour(EColourGroupType group, Colour colour) const;

    AssetRef<Template> _optionTemplate;
    AssetRef<Template> _addonOptionTemplate;
    /// For outsides and add-ons. All three rows lie in or below its own object.
    Ref<SceneObject> _collectionParent;
    Ref<SceneObject> _manualFirstRowParent;
    Ref<SceneObject> _manualSecondRowParent;

    Ref<StructureSubUIBridge> _structureBridge;
    SelectButtonGroup _outerSelectIdentitifer;
    SelectButtonGroup _innerSelectIdentitifer;
    SelectButtonGroup _floorSelectIdentitifer;
};

}  // namespace velmora
