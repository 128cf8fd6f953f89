#pragma once

#include "engine/text/Term.h"
#include "play/campaign/EraData.h"
#include "ui/windows/OpenWindowButton.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine

/// Makes an era's record the current one.
class SetEraDataButton final : public ButtonAction {
public:
    static void Describe(Fields<SetEraDataButton>& fields);

    void OnPressed() override;

    EraDataPtr EraDataToSet;

private:
    EEra _fallbackEra = EEra::None;
};

/// An era's card, which shows how far the present run has come and opens the era's level select.
class EraSelectButton final : public OpenWindowButton {
public:
    static void Describe(Fields<EraSelectButton>& fields);

private:
    struct Figures {
        Term header;
        int completedMaps = 0;
        int maps = 0;
        int objectivesFound = 0;
        int objectives = 0;
        bool allLevelsUnlocked = false;
    };

    void OnCreate() override;

    void Refresh() const;
    Figures Gather() const;
    void Show(const Figures& figures) const;

    EEra _era = EEra::None;
    Ref<Text> _linkedHeader;
    Ref<Text> _mapsUnlocked;
    Ref<Text> _progress;
    /// Takes the completed maps and the number of maps.
    Term _mapCompletedText;
    /// Takes the percentage found.
    Term _objectivesCompletedText;
    Ref<SceneObject> _allLevelsUnlockedStickerAchieved;
    Ref<SceneObject> _allLevelsUnlockedStickerNotAchieved;
    Ref<SceneObject> _allObjectivesFoundStickerAchieved;
    Ref<SceneObject> _allObjectivesFoundStickerNotAchieved;
    Ref<SceneObject> _eraCompletedStickerAchieved;
    Ref<SceneObject> _eraCompletedStickerNotAchieved;
};

}  // namespace velmora
