/*
 * Rebuilds the rows of tiles when the bridge reports another storey, state or add-on category. Old
 * tiles are destroyed, and new ones are made from a template, coloured and joined to a select
 * group. A click goes back to the bridge, which queues the change. Colour events repaint the tiles
 * that are there without rebuilding them.
 */
#include "editor/panels/structure/StructureOptionCollection.h"

#include "core/util/Log.h"
#include "editor/panels/structure/StructureOption.h"

namespace velmora {

namespace {

using Self = StructureOptionCollection;

/// Gives the event of the player's choice, which the pre-selection has not raised for anybody.
SelectButton::SelectionChangeEvent& JoinGroup(const Component& tile, const SelectButtonGroup& group, bool isSelected) {
    group.Add(tile);
    SelectButton& button = *tile.RequireComponent<SelectButton>();
    // Runs before the caller subscribes. Otherwise filling a row would send the part already in
    // use to the bridge as a new choice.
    if (isSelected) button.Select();
    return button.SelectionChange;
}

}  // namespace

void StructureOptionCollection::Describe(Fields<Self>& fields) {
    fields.Add("_optionTemplate", &Self::_optionTemplate)
        .Add("_addonOptionTemplate", &Self::_addonOptionTemplate)
        .Add("_collectionParent", &Self::_collectionParent)
        .Add("_manualFirstRowParent", &Self::_manualFirstRowParent)
        .Add("_manualSecondRowParent", &Self::_manualSecondRowParent);
}

template <class Tile>
void StructureOptionCollection::Recolour(EColourGroupType group, Colour colour) const {
    // Searches from its own object and so reaches all the rows. If tiles of the other kind are on
    // show, it finds nothing and changes nothing.
    for (const Tile* tile : GetComponentsBelow<Tile>()) tile->Recolour(group, colour);
}

void StructureOptionCollection::OnCreate() {
    // Settled before the subscriptions, since both refills empty this row.
    if (!_collectionParent) _collectionParent = &Object();
    _structureBridge = GetComponentAbove<StructureSubUIBridge>();
    _structureBridge->OnSegmentStateChanged.Subscribe(this, &Self::ShowStorey);
    _structureBridge->OnAddonCategoryChanged.Subscribe(this, &Self::ShowAddons);
    _structureBridge->OnColourChanged.Subscribe(this, &Self::Recolour<StructureOption>);
    _structureBridge->OnAddonColourChanged.Subscribe(this, &Self::Recolour<StructureAddonOption>);
}

void StructureOptionCollection::KillLingeringChildren() const {
    // Empties all three rows, because the last view may have used other rows than the next one
    // will.
    for (SceneObject* row : {_collectionParent, _manualFirstRowParent, _manualSecondRowParent}) row->DestroyChildren();
}

void StructureOptionCollection::ShowStorey(EStructureSegmentType type, EContainerState state) {
    // On turning to the add-ons, the bridge raises the category event first and then this one.
    // Going on here would destroy the tiles that ShowAddons has just made.
    if (type == EStructureSegmentType::Addons) return;
    KillLingeringChildren();
    if (IsOpened(state)) {
        // Insides and floors have a group each, so choosing a floor leaves the chosen inside
        // selected.
        FillRow(*_manualFirstRowParent, _innerSelectIdentitifer, StructureBaseData::GetInnerVersionOf(type));
        FillRow(*_manualSecondRowParent, _floorSelectIdentitifer, StructureBaseData::GetFloorVersionOf(type));
    } else if (state == EContainerState::Closed) {
        FillRow(*_collectionParent, _outerSelectIdentitifer, type);
    } else {
        // The rows have been emptied by now and stay so.
        Log::PostLog(
            ESeverity::Error,
            "Faced an unexpected container state when attempting to populate structure option collection: {0}!",
            EnumName(state));
    }
}

void StructureOptionCollection::FillRow(SceneObject& row, const SelectButtonGroup& group, EStructureSegmentType type) {
    const AssetRef<StructureSegmentElementDatabase> variants = _structureBridge->GetDatabaseFor(type);
    // A type without a database leaves its row empty.
    if (!variants) return;
    const ColoursByGroupType colours = _structureBridge->GetCurrentlyRelevantGroupedColours();
    for (const auto& [id, variant] : variants->Objects) {
        auto* const tile = _optionTemplate->Instantiate(&row)->GetComponent<StructureOption>();
        tile->LinkSegment(variant, id, colours);
        JoinGroup(*tile, group, id == _structureBridge->GetCurrentlySelectedIndexFor(type))
            .Subscribe(this, [this, tile, type] {
                // The type is the one the row was filled for. In an open storey it is the inner or
                // floor version, which the bridge's current type would not tell.
                _structureBridge->SetCurrentSelection(tile->LinkedSegment, tile->LinkedSegmentIndex, type);
            });
    }
}

void StructureOptionCollection::ShowAddons() {
    KillLingeringChildren();
    // The tile for no add-on comes first, and is there even if the category has no collection.
    AddAddonTile(nullptr, -1);
    if (const auto addons = _structureBridge->GetAddonCollectionForCategory(_structureBridge->AddonCategory())) {
        for (const auto& [id, entityData] : addons->Objects) AddAddonTile(entityData, id);
    }
    // Waits until the tiles exist, since Recolour only reaches those already below this object.
    for (const auto& [group, colour] : _structureBridge->GetCurrentlyRelevantGroupedAddonColours()) {
        Recolour<StructureAddonOption>(group, colour);
    }
}

void StructureOptionCollection::AddAddonTile(const AssetRef<EntityData>& entityData, int index) {
    auto* const tile = _addonOptionTemplate->Instantiate(_collectionParent)->GetComponent<StructureAddonOption>();
    // A tile without a picture has switched itself off and must not join the group.
    if (!tile->LinkEntityData(entityData, index)) return;
    // The empty tile has index -1, so it is pre-selected when the bridge gives -1 for the
    // category.
    const bool isInUse = index == _structureBridge->GetCurrentlySelectedAddonFor(_structureBridge->AddonCategory());
    JoinGroup(*tile, _outerSelectIdentitifer, isInUse).Subscribe(this, [this, tile] {
        _structureBridge->SetCurrentSelectionAddon(tile->LinkedEntityData, tile->OptionIndex);
    });
}

}  // namespace velmora
