/*
 * Four overloads lead to one: world points become screen points, ids become effects, and the last
 * step picks a random template and starts a routine that spawns it.
 */
#include "map/effects/PlayFxAtPosition.h"

#include "core/util/RoutineAssistant.h"
#include "map/effects/EffectDatabases.h"
#include "play/camera/CameraController.h"
#include "ui/UIAssistant.h"

namespace velmora {
namespace {

Vec2 ToScreen(Vec3 worldPosition) {
    return CameraController::MainCamera()->WorldToScreen(worldPosition);
}

// Takes its arguments by value, because a coroutine can outlive the references its caller held.
Routine Play(AssetRef<Template> source, Vec2 screenPosition, Ref<SceneObject> parent) {
    co_await Spawn(source, Placement(Vec3(screenPosition, 0), parent));
}

}  // namespace

void PlayFxAtPosition::PlayAnimAt(Vec3 worldPosition, const AssetRef<VFXData>& vfx, bool onCanvas) {
    PlayAnimAt(ToScreen(worldPosition), vfx, onCanvas);
}

void PlayFxAtPosition::PlayAnimAt(Vec3 worldPosition, int index, bool onCanvas) {
    PlayAnimAt(ToScreen(worldPosition), index, onCanvas);
}

void PlayFxAtPosition::PlayAnimAt(Vec2 screenPosition, const AssetRef<VFXData>& vfx, bool onCanvas) {
    if (!vfx || vfx->Assets.empty()) return;
    // Off the canvas the parent is null, yet the position remains in screen coordinates.
    SceneObject* parent = onCanvas ? UIAssistant::CanvasObject() : nullptr;
    RoutineAssistant::AssistRoutine(Play(Random::Pick(vfx->Assets), screenPosition, parent));
}

void PlayFxAtPosition::PlayAnimAt(Vec2 screenPosition, int index, bool onCanvas) {
    // Without a database the request is dropped.
    if (const auto& effects = VFXDatabase::Instance())
        PlayAnimAt(screenPosition, effects->GetObjectByID(index), onCanvas);
}

}  // namespace velmora
