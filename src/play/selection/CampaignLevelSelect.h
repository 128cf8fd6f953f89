#pragma once

#include "core/assets/Dictionaries.h"
#include "engine/gui/graphics/Style.h"
#include "engine/scene/Component.h"
#include "play/campaign/CampaignLevelData.h"

namespace velmora {

inline namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class RendererCollection;

/// The card of one level of the current era. Its figures are taken when it is made.
class CampaignLevelSelect final : public Component {
public:
    static void Describe(Fields<CampaignLevelSelect>& fields);

    int LevelIndex() const { return _levelIndex; }
    void SetLevelIndex(int index) { _levelIndex = index; }
    /// Secret and hidden ones included.
    int ObjectiveCount() const { return _mapObjectiveCount; }
    /// The hidden ones.
    int SecretObjectiveCount() const { return _mapSecretObjectiveCount; }
    EUnlockRequirement UnlockRequirement() const { return _mapUnlockRequirement; }
    bool IsUnlocked() const { return _mapIsUnlocked; }

    bool MapInfoFilled = false;
    bool IsSetup = false;

private:
    void OnCreate() override;

    void Fill(const CampaignLevelData& level);
    void ShowFigures(const CampaignLevelData& level) const;
    void ShowLock() const;
    void OnActiveMapChanged(int index) const;

    Ref<Text> _localizedText;
    Ref<Text> _objectivesFoundText;
    /// How many finds are missing, and of which kind.
    Ref<Text> _requirementsText;
    Ref<Text> _requirementKindText;
    SerializableDictionary<EUnlockRequirement, Term> _requirementKinds;
    Ref<SceneObject> _levelLockedUiParent;
    Ref<SceneObject> _levelCompleteUiEnable;
    Ref<SceneObject> _LevelCompleteUiDisable;
    Ref<Button> _loadLevelButton;
    Ref<Image> _levelImage;
    AssetRef<Style> _selectedMaterial;
    AssetRef<Style> _notSelectedMaterial;
    Ref<RendererCollection> _levelPreviewObjects;
    int _levelIndex = -1;

    int _mapObjectiveCount = 0;
    int _mapSecretObjectiveCount = 0;
    EUnlockRequirement _mapUnlockRequirement = EUnlockRequirement::Invalid;
    bool _mapIsUnlocked = false;
};

/// The frame around a card, which tells how much of the level has been done and whether it is selected.
class CampaignLevelSelectParent final : public Component {
public:
    static void Describe(Fields<CampaignLevelSelectParent>& fields);

private:
    void OnCreate() override;

    Routine SetUpOnceFilled();
    AssetRef<Sprite> ChooseSprite() const;
    void OnActiveMapChanged(int index) const;

    Ref<CampaignLevelSelect> _linkedLevelSelect;
    AssetRef<Sprite> _levelUnlockedSprite;
    AssetRef<Sprite> _levelCompleteSprite;
    AssetRef<Sprite> _levelFullCompleteSprite;
    Ref<SceneObject> _selectedIndicator;
};

}  // namespace velmora
