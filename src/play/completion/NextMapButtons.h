#pragma once

#include "engine/scene/Template.h"
#include "play/campaign/CampaignLevelData.h"
#include "ui/ButtonAction.h"

namespace velmora {

class InterstitialCreator;

/// Reads the era's next map in place of the open one. It tests no lock, which is left to an `ObjectiveCounter`.
class LoadNextMapInEra final : public ButtonAction {
public:
    static void Describe(Fields<LoadNextMapInEra>& fields);

    void OnPressed() override;

private:
    void OnCreate() override;

    void OnMapLoaded() const;
    /// Outlives a button whose window closes.
    static Routine LoadInPlace(AssetRef<CampaignLevelData> level, Ref<InterstitialCreator> promotion);

    static inline RoutineHandle _load;

    /// Set on the one that outlasts the load, and so closes the loading screen.
    bool _useMapLoadOnInitialize = false;
    /// The play screen's, unless it is given.
    Ref<InterstitialCreator> _interstitialCreator;
};

/// Opens the map's or the era's end window at the last find, without the pause of `OnLevelComplete`.
class LoadNextLevelButton final : public Component {
public:
    static void Describe(Fields<LoadNextLevelButton>& fields);

private:
    void OnCreate() override;

    void OpenEndWindow() const;

    AssetRef<Template> _mapCompletedWindow;
    AssetRef<Template> _eraCompletedWindow;
};

}  // namespace velmora
