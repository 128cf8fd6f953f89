#pragma once

#include "core/assets/AssetLoadUtility.h"
#include "core/util/SceneObjectExtension.h"

// Components that load a database when content asks them to, and let go of it again.

namespace velmora {

class CampaignDatabase;
class MusicDatabase;
class SceneAssetData;

/// Keeps the campaign loaded while any registered component needs it, and loads it before its object is shown.
class LoadCampaignAssetReferences final : public Component, public IEnableOverride {
public:
    static void Describe(Fields<LoadCampaignAssetReferences>& fields);

    void Enable(std::function<void()> endCallback) override;
    /// Gives the load, if this started one.
    RoutineHandle Register(Component* component);
    void Release(Component* component);

private:
    Routine LoadAndShow();

    AssetReference<CampaignDatabase> _campaignDatabase;
    OrderedSet<Ref<Component>> _references;
    std::function<void()> _enableCallback;
};

/// Holds the scene table, the campaign and the music across scene loads.
class MapTransitionAssetReferenceHolder final : public Component {
public:
    static void Describe(Fields<MapTransitionAssetReferenceHolder>& fields);
    static Ref<MapTransitionAssetReferenceHolder> Instance() { return _instance; }

    Routine LoadSceneData();
    void ReleaseSceneData();
    bool SceneDataValid() const { return _sceneData.IsValid(); }
    Routine LoadCampaignDatabase();
    void ReleaseCampaignDatabase();
    Routine LoadMusicDatabase();
    void ReleaseMusicDatabase();

private:
    void OnCreate() override;

    static inline Ref<MapTransitionAssetReferenceHolder> _instance;

    AssetReference<SceneAssetData> _sceneData;
    AssetReference<CampaignDatabase> _campaignDatabase;
    AssetReference<MusicDatabase> _musicDatabase;
};

}  // namespace velmora
