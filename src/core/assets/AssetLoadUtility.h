#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace velmora {

/// An asset that content names by key, but that is loaded only when asked for.
template <class T>
struct AssetReference {
    /// Whether it holds a load.
    bool IsValid() const { return static_cast<bool>(asset); }

    std::string key;
    AssetRef<T> asset;
};

template <class T>
void ReadValue(const DataNode& node, AssetReference<T>& reference) {
    ReadValue(node, reference.key);
}

/// Loads by key. Each finishes in a later frame, with nothing if it failed.
namespace AssetLoadUtility {

inline Task<Ref<SceneObject>> SpawnAssetAtPath(std::string_view key, SceneObject* parent) {
    return Spawn(key, parent);
}

/// A private copy, whose changes never reach the asset itself.
template <class T>
Task<AssetRef<T>> LoadAssetGameDependent(std::string key) {
    return Assets::LoadCopy<T>(std::move(key));
}

/// The asset itself, and at once if the reference already holds it. The reference must outlive the load.
template <class T>
Task<AssetRef<T>> LoadAssetAsync(AssetReference<T>* reference) {
    if (!reference->IsValid()) reference->asset = co_await Assets::Load<T>(reference->key);
    co_return reference->asset;
}

template <class T>
void ReleaseAsset(AssetReference<T>& reference) {
    reference.asset = nullptr;
}

/// Loads a database and makes it the one in use, unless the reference holds it already.
template <class T>
Routine LoadInstance(AssetReference<T>* reference) {
    if (!reference->IsValid()) T::SetInstance(co_await LoadAssetAsync(reference));
}

template <class T>
void ReleaseInstance(AssetReference<T>& reference) {
    if (reference.IsValid()) T::SetInstance(nullptr);
    ReleaseAsset(reference);
}

}  // namespace AssetLoadUtility
}  // namespace velmora
