/*
 * Loads databases through asset references, makes them the current instances and lets them go
 * again. One component counts its users, loading the campaign for the first and releasing it after
 * the last. The other survives scene changes and leaves it to its callers to pair each load with a
 * release.
 */
#include "core/flow/AssetReferenceHolders.h"

#include "core/audio/MusicDatabase.h"
#include "core/flow/SceneAssetData.h"
#include "core/util/RoutineAssistant.h"
#include "play/campaign/CampaignDatabase.h"

namespace velmora {

using AssetLoadUtility::LoadInstance;
using AssetLoadUtility::ReleaseInstance;

void LoadCampaignAssetReferences::Describe(Fields<LoadCampaignAssetReferences>& fields) {
    fields.Add("_campaignDatabase", &LoadCampaignAssetReferences::_campaignDatabase);
}

void LoadCampaignAssetReferences::Enable(std::function<void()> endCallback) {
    _enableCallback = std::move(endCallback);
    // Runs through `RoutineAssistant`, not on this component, whose object becomes active only at
    // the end of the load.
    RoutineAssistant::AssistRoutine(LoadAndShow());
}

Routine LoadCampaignAssetReferences::LoadAndShow() {
    // The instance is set before the object is activated, so components that wake with it can
    // already use the campaign.
    co_await LoadInstance(&_campaignDatabase);
    Object().SetActive(true);
    if (_enableCallback) _enableCallback();
}

RoutineHandle LoadCampaignAssetReferences::Register(Component* component) {
    // The first component starts the load. A second one makes the size 2 and gets an empty handle,
    // even if that load is still running.
    const bool isFirst = _references.Add(component) && _references.size() == 1;
    return isFirst ? StartRoutine(LoadInstance(&_campaignDatabase)) : RoutineHandle();
}

void LoadCampaignAssetReferences::Release(Component* component) {
    _references.Remove(component);
    if (_references.empty()) ReleaseInstance(_campaignDatabase);
}

void MapTransitionAssetReferenceHolder::Describe(Fields<MapTransitionAssetReferenceHolder>& fields) {
    fields.Add("_sceneData", &MapTransitionAssetReferenceHolder::_sceneData)
        .Add("_campaignDatabase", &MapTransitionAssetReferenceHolder::_campaignDatabase)
        .Add("_musicDatabase", &MapTransitionAssetReferenceHolder::_musicDatabase);
}

void MapTransitionAssetReferenceHolder::OnCreate() {
    if (_instance) return DestroyComponent();
    _instance = this;
    // A running load keeps a pointer to a reference in this component, which therefore must
    // outlive the scene.
    Object().KeepAcrossScenes();
}

Routine MapTransitionAssetReferenceHolder::LoadSceneData() {
    co_await LoadInstance(&_sceneData);
}

void MapTransitionAssetReferenceHolder::ReleaseSceneData() {
    // Clears the current instance only if this reference holds a load; otherwise one set elsewhere
    // stays.
    ReleaseInstance(_sceneData);
}

Routine MapTransitionAssetReferenceHolder::LoadCampaignDatabase() {
    co_await LoadInstance(&_campaignDatabase);
}

void MapTransitionAssetReferenceHolder::ReleaseCampaignDatabase() {
    ReleaseInstance(_campaignDatabase);
}

Routine MapTransitionAssetReferenceHolder::LoadMusicDatabase() {
    co_await LoadInstance(&_musicDatabase);
}

void MapTransitionAssetReferenceHolder::ReleaseMusicDatabase() {
    ReleaseInstance(_musicDatabase);
}

}  // namespace velmora
