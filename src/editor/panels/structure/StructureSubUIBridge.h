#pragma once

#include <deque>

#include "characters/structures/StructureDatabases.h"
#include "characters/structures/StructureSub.h"
#include "editor/panels/structure/StructureHandover.h"

namespace velmora {

inline namespace engine {
class Image;
}

class PredefinedColour;
class UIButton;

/// The model of the structure editor. All changes go to a working copy of the building, which takes the building's
/// place when they are applied. Nothing here enters the undo history.
class StructureSubUIBridge final : public Component {
public:
    using OnColourChangedEvent = Event<EColourGroupType, Colour>;
    using ButtonsBySegmentType = SerializableDictionary<EStructureSegmentType, Ref<UIButton>>;
    using Variant = AssetRef<StructureSegmentElement>;

    static void Describe(Fields<StructureSubUIBridge>& fields);

    void LinkSub(StructureSub& original, StructureSub& copy);

    EStructureSegmentType CurrentType() const { return _currentType; }
    /// Takes a storey's outside, or `Addons`.
    void SetCurrentlyLookedAtType(EStructureSegmentType type);
    void OpenCurrentSegment();
    void CloseCurrentSegment();
    bool CanStateChangeCurrentSegment() const { return _linkedStructureSub->CanPartBeStateManipulated(_currentType); }

    EStructureAddonCategory AddonCategory() const { return _addonCategory; }
    void SetToAddonCategory(EStructureAddonCategory category);
    bool HasAddonCategory(EStructureAddonCategory category) const;

    // Choices take some frames, and are made in turn.
    void SetCurrentSelection(Variant element, int index, EStructureSegmentType type);
    /// An index of -1 leaves the current category without add-ons.
    void SetCurrentSelectionAddon(AssetRef<EntityData> linkedEntityData, int optionIndex);
    /// Of the storey or the add-ons that are looked at.
    void UpdateColour(EColourGroupType group, Colour colour);
    void Mirror();

    // Both wait for the choices that are still being made.
    void ApplyStructureChanges() { Enqueue(Apply()); }
    void DiscardStructureChanges() { Enqueue(Discard()); }

    AssetRef<StructureSegmentElementDatabase> GetDatabaseFor(EStructureSegmentType type) const;
    int GetCurrentlySelectedIndexFor(EStructureSegmentType type) const;
    AssetRef<AddonCollection> GetAddonCollectionForCategory(EStructureAddonCategory category) const;
    /// -1 for none.
    int GetCurrentlySelectedAddonFor(EStructureAddonCategory category) const;
    /// The storey's remembered colours, as far as they can be seen in its present state.
    ColoursByGroupType GetCurrentlyRelevantGroupedColours() const;
    ColoursByGroupType GetCurrentlyRelevantGroupedAddonColours() const;

    Event<const Variant&> OnSelectionChanged;
    /// The previous category, which is `Invalid` when the add-on view is entered, and the next.
    Event<EStructureAddonCategory, EStructureAddonCategory> OnAddonCategoryChanged;
    Event<const std::vector<Ref<AddonSub>>&> OnAddonSelectionChanged;
    OnColourChangedEvent OnColourChanged;
    OnColourChangedEvent OnAddonColourChanged;
    /// Another part is looked at, or it has opened or closed. The same notice may come twice.
    StructureSub::StructureStegmentStateChangedEvent OnSegmentStateChanged;

private:
    void OnDestroy() override;

    void Enqueue(Routine work);
    Routine WorkThroughQueue();
    bool IsCopyLoaded() const;

    Routine StartEditing();
    void RemoveUselessButtons() const;
    void RefreshAddonsButton() const;
    void LookAt(EStructureSegmentType type);
    void SegmentStateChanged(EStructureSegmentType type, EContainerState state);

    Routine SelectPart(Variant element, int index, EStructureSegmentType type);
    Routine SelectAddon(EStructureAddonCategory category, AssetRef<EntityData> entityData, int index);
    void RestoreColours(EStructureSegmentType type);
    void RestoreColours(EStructureAddonCategory category);

    Routine Apply();
    Routine Discard();
    void ApplyAndRemoveObjectives();
    void ApplyAndDeleteOthers();
    /// Gives the pieces of the new building that are in conflict.
    StructureHandover::Pieces CompleteWithNew();
    void CompleteWithOld();
    Routine CloseWindow();

    ButtonsBySegmentType _buttonsByType;
    Ref<Image> _preview;
    Term _errorTitle;
    Term _textInfringeOnExisting;
    Term _cancelText;
    Term _deleteOtherText;
    Term _objectiveRemoveText;

    /// The working copy.
    Ref<StructureSub> _linkedStructureSub;
    Ref<StructureSub> _originalStructureSub;
    EStructureAddonCategory _addonCategory = EStructureAddonCategory::Invalid;
    EStructureSegmentType _currentType = EStructureSegmentType::Invalid;
    EContainerState _bufferedState = EContainerState::Invalid;
    /// What the player last saw each group as, also while no variant has it. The parts of a storey share one table.
    OrderedMap<EStructureSegmentType, std::shared_ptr<ColoursByGroupType>> _colourGroupsBySegment;
    OrderedMap<EStructureAddonCategory, ColoursByGroupType> _colourGroupsByAddon;
    std::deque<Routine> _queue;
    RoutineHandle _worker;
    /// From linking until the changes are applied or discarded. The window outlives that by its animation.
    bool _isEditing = false;
};

}  // namespace velmora
