#pragma once

#include "play/campaign/CampaignDatabase.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Text;
}  // namespace engine

/// Plays the map after the last one that was completed. A finished era is wiped and begins again.
class LoadAndPlayEra final : public ButtonAction {
public:
    static void Describe(Fields<LoadAndPlayEra>& fields);

    void OnPressed() override;

private:
    void OnEnable() override;

    AssetRef<CampaignEraData> _era;
    // The label says which of the three a press will do.
    Ref<Text> _label;
    Term _beginText;
    Term _continueText;
    Term _startOverText;
};

/// Wipes the current era and plays its first map.
class RestartEra final : public ButtonAction {
public:
    static void Describe(Fields<RestartEra>& fields);

    void OnPressed() override;

private:
    void OnStart() override;

    AssetRef<CampaignEraData> _era;
};

/// Makes everything in every era findable again. What is unlocked stays so.
class ResetCampaignProgressButton final : public ButtonAction {
public:
    void OnPressed() override;
};

/// Leaves the era that was chosen.
class ClearActiveMapData final : public ButtonAction {
public:
    void OnPressed() override;
};

}  // namespace velmora
