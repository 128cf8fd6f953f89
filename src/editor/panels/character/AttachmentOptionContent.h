#pragma once

#include <vector>

#include "characters/skin/SkinTabs.h"
#include "engine/scene/Template.h"
#include "ui/widgets/SelectButtonGroup.h"

namespace velmora {

class AttachmentColourLayerOptionContent;
class AttachmentOption;
class AttachmentOptionContentTabButton;
class CharacterEditorInfo;

/// The character editor's grid of parts, and the two rows of tabs that choose which of them it shows.
class AttachmentOptionContent final : public Component {
public:
    using Tab = AssetRef<SkinTabDescription>;
    using AttachmentChangedEvent = Event<AttachmentOption*, AttachmentOption*>;
    using AttachmentListEvent = Event<const std::vector<Ref<AttachmentOption>>&>;
    using AttachmentTabEvent = Event<const Tab&>;

    static void Describe(Fields<AttachmentOptionContent>& fields);

    /// Builds the primary row, with its first tab marked. A single tab needs no row.
    void UpdateTabs(const std::vector<Tab>& skinTabs);
    /// Builds a tile for every part of the tabs that the body can wear.
    void UpdateList(const std::vector<Tab>& skinTabDescriptions, bool forceClear,
                    const AssetRef<Rig>& skeletonDataAsset);
    /// Shows the tiles of that tab, or of its first sub-tab.
    void ApplyTab(const Tab& tab);

    AttachmentChangedEvent OnAttachmentSelectionChanged;
    AttachmentListEvent OnAttachmentListChanged;
    AttachmentTabEvent OnTabApplied;

private:
    using Part = AssetRef<AttachmentReference>;

    struct TabRow {
        std::vector<Ref<AttachmentOptionContentTabButton>> buttons;
        SelectButtonGroup group;
    };

    void FillTabRow(TabRow& row, const std::vector<Tab>& tabs, const Template& source, SceneObject* parent,
                    void (AttachmentOptionContent::*onSelected)(const Tab&));
    void UpdateSubTabs(const std::vector<Tab>& subTabs);
    void ShowTab(const Tab& tab);
    std::vector<Part> WearableParts(const OrderedSet<AssetRef<CombinedSkinSlot>>& slots) const;
    void OfferClearOption(bool isOffered);
    /// Makes the selection, the markers and the colours agree with the outfit.
    void ShowOutfit();

    void OnSelectedSkinChange(AttachmentOption* previous, AttachmentOption* next);
    void UpdateAttachment(const Part& previous, const Part& attachment);
    void ClearActiveTab();

    AssetRef<Template> _optionPrefab;
    AssetRef<Template> _clearOptionPrefab;
    Ref<SceneObject> _attachmentOptionContentParent;
    Vec2 _partTileSize;
    /// Larger, since bodies differ only in details.
    Vec2 _bodyTileSize;
    Ref<CharacterEditorInfo> _characterEditorInfo;
    Ref<AttachmentColourLayerOptionContent> _colourLayerOptionContent;
    AssetRef<Template> _limitationPopUpPrefab;
    Term _normalLimitationPopUpTitle;
    Term _normalLimitationPopUpMessage;
    Term _normalLimitationPopUpAgree;
    Term _normalLimitationPopUpDecline;
    Term _hardLimitationPopUpTitle;
    Term _hardLimitationPopUpMessage;
    Term _hardLimitationPopUpAccept;
    AssetRef<Template> _tabPrefab;
    AssetRef<Template> _tabSecondaryPrefab;
    Ref<SceneObject> _tabContentPrimaryParent;
    Ref<SceneObject> _tabContentSecondaryParent;

    TabRow _tabButtons;
    TabRow _secondaryTabButtons;
    std::vector<Ref<AttachmentOption>> _options;
    Ref<SelectButton> _clearSlot;
    SelectButtonGroup _optionsIdentifier;
    Tab _activeTab;
    /// While set, a selection is not the player's choice.
    bool _isShowingOutfit = false;
};

}  // namespace velmora
