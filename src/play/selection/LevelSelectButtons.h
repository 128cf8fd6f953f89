#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Image;
class Mask;
}  // namespace engine
class CampaignLevelSelect;

/// Selects its card's level or, when that is selected already and unlocked, plays it.
class CampaignSelectLevelButton final : public ButtonAction {
public:
    static void Describe(Fields<CampaignSelectLevelButton>& fields);

    void OnPressed() override;

private:
    /// The one on the same object, unless it is given.
    Ref<CampaignLevelSelect> _levelSelectObject;
};

/// Selects one level, and shows as on while that is selected.
class SetLevelIndexButton final : public ButtonAction {
public:
    static void Describe(Fields<SetLevelIndexButton>& fields);

    void OnPressed() override;

private:
    void OnStart() override;

    void OnActiveMapChanged(int index) const;

    int _indexToSet = 0;
    bool _secretsOnlyIfUnlocked = true;
    bool _canSelect = false;
};

/// Moves the selection by some levels.
class ChangeLevelIndexButton final : public ButtonAction {
public:
    static void Describe(Fields<ChangeLevelIndexButton>& fields);

    void OnPressed() override;

private:
    void OnStart() override;

    /// The card that a press would select, if it may.
    const CampaignLevelSelect* Target() const;
    void ShowWhetherUsable() const;

    int _indexChange = 1;
    bool _hideIfNotInteractable = true;
    Ref<Image> _image;
    std::vector<Ref<CampaignLevelSelect>> _campaignLevels;
    bool _secretsOnlyIfUnlocked = true;
};

/// Plays the selected level, if it is unlocked.
class PlayLastPlayedLevel final : public ButtonAction {
public:
    static void Describe(Fields<PlayLastPlayedLevel>& fields);

    void OnPressed() override;

    std::vector<Ref<CampaignLevelSelect>> CampaignLevels;

private:
    void OnStart() override;

    bool CanPlay() const;
    void ShowWhetherUsable() const { OwnButton().SetInteractable(CanPlay()); }
};

/// Clips a secret level's card away until enough secrets of the era have been found.
class MaskBasedOnSecretsFound final : public Component {
public:
    static void Describe(Fields<MaskBasedOnSecretsFound>& fields);

private:
    void OnCreate() override;

    int _amountSecretsToFind = 1;
    Ref<Mask> _mask;
};

}  // namespace velmora
