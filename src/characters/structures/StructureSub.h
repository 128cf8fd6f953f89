#pragma once

#include "characters/PastedComponent.h"
#include "characters/containers/ContainerSpriteSub.h"
#include "characters/structures/StructureSettings.h"

namespace velmora {

class ContainerSegment;
class EntityData;
class StructureSegment;
class StructureSegmentElement;

/// Makes a container a building: its segments are storeys that open and close together, its parts can be exchanged for
/// variants, and its windows, doors and chimneys are entities of their own.
class StructureSub final : public PastedComponent<StructureSub>,
                           public IEntitySub,
                           public IListenToRecordRead,
                           public IAppearInContextMenu {
public:
    using StructureStegmentStateChangedEvent = Event<EStructureSegmentType, EContainerState>;
    using EReplacementMode = ContainerSpriteSub::EContainerDataReplacementMode;

    static void Describe(Fields<StructureSub>& fields);

    EStructureBaseType BaseID() const { return _baseID; }
    const StructurePartSettingBySegmentType& PartSettings() const { return _partSettings; }
    const AddonSettingsByCategory& AddonSettings() const { return _addonSettings; }

    // Each is about the storey to which that part belongs.
    EContainerState GetStateForSegment(EStructureSegmentType type) const;
    void OpenPartByType(EStructureSegmentType type) const;
    void ClosePartByType(EStructureSegmentType type) const;
    bool CanPartBeStateManipulated(EStructureSegmentType type) const;
    bool HasColourDataFor(EStructureSegmentType type, EColourGroupType group, EReplacementMode replacementMode) const;
    /// The storey's own table.
    std::shared_ptr<ColoursByGroupType> GetColourDataFor(EStructureSegmentType type) const;
    void UpdateColour(Colour colour, EStructureSegmentType type, EColourGroupType group) const;

    void CloseTopPart() const;
    /// Of two choices for one part that overlap, only the later is made.
    Routine SetPartForType(EStructureSegmentType type, AssetRef<StructureSegmentElement> element, int index);

    bool CanEverHaveAddons() const { return !_addonSettings.empty(); }
    bool HasSlotsForAddonCategory(EStructureAddonCategory category) const;
    bool CanCurrentlyHaveAddons() const { return GetFirstAvailableAddonCategory() != EStructureAddonCategory::Invalid; }
    EStructureAddonCategory GetFirstAvailableAddonCategory() const;
    /// Of every category, hidden ones too.
    std::vector<AddonSub*> AllLinkedAddons() const;
    /// Those of the first add-on.
    ColoursByGroupType GetColourDataFor(EStructureAddonCategory category) const;
    void UpdateColour(Colour colour, EStructureAddonCategory category, EColourGroupType group) const;
    /// Replaces the category's add-ons, with none for an index of -1. Ends when they are linked or a later choice has
    /// overtaken it.
    Routine SetAddonForCategory(EStructureAddonCategory category, AssetRef<EntityData> entityData, int index);
    /// For an add-on whose record names this building.
    void ForciblyLinkAddonForCategory(EStructureAddonCategory category, AddonSub& addon);
    /// Leaves the category's add-ons in the map as ordinary objects.
    void UnlinkAddonsForCategory(EStructureAddonCategory category);

    /// The add-ons follow.
    void Mirror() const;
    void OpenInStructureEditor();

    std::string Serialize(ESerializationType) override;
    void Deserialize(std::string_view data, ESerializationType serializationType) override;
    void OnRecordRead(ESerializationType) override { SetUp(); }

    std::vector<EContextElement> GetContextTypes() const override { return {EContextElement::StructureEditor}; }
    void LinkToActions(ActionByElement& actionByElement) override;

    /// Raised for each part of a storey whose state has changed.
    StructureStegmentStateChangedEvent OnSegmentStateChanged;

private:
    void OnStart() override;
    void OnDestroy() override;

    void SetUp();
    int SegmentIndexOf(EStructureSegmentType type) const;
    void SegmentStateChanged(ContainerSegment* segment, EContainerState state);
    void OnContainerMirrored() const;

    Routine ReplaceSegmentAtIndexWith(StructurePartSettingData part, AssetRef<StructureSegmentElement> element,
                                      EReplacementMode replacementMode);
    /// Gives the categories whose slots have changed.
    std::vector<EStructureAddonCategory> TakeAddonSlots(const StructureSegment& variant, Vec2 segmentSlot);
    Routine RenewAddons(EStructureAddonCategory category);
    std::vector<AddonSub*> AddonsOf(EStructureAddonCategory category) const;
    std::vector<AddonSub*> DetachAddons(EStructureAddonCategory category);
    void SpawnAddonAtSlot(const EntityData& entityData, std::size_t slotIndex, EStructureAddonCategory category);

    /// Gives the number of add-ons that belong to them.
    int ReadAddonSettings(std::string_view text);

    EStructureBaseType _baseID = EStructureBaseType::Invalid;
    StructurePartSettingBySegmentType _partSettings;
    AddonSettingsByCategory _addonSettings;
    Ref<ContainerSpriteSub> _containerSpriteSub;
    /// Counts the choices, so that one which is still waiting can tell that it has been overtaken.
    OrderedMap<EStructureAddonCategory, int> _addonChoices;
};

}  // namespace velmora
