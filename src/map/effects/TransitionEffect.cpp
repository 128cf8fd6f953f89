/*
 * Scales an effect to cover the camera's view, and pauses input while a transition's particles and
 * sound play. OnFrame ends the pause once neither is playing, then destroys the object when its
 * particles are gone.
 */
#include "map/effects/TransitionEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/particles/ParticleSystem.h"
#include "input/InputManager.h"
#include "play/camera/CameraController.h"

namespace velmora {

void ViewFillingEffect::Describe(Fields<ViewFillingEffect>& fields) {
    fields.Add("_referenceCameraZoomLevel", &ViewFillingEffect::_referenceCameraZoomLevel)
        .Add("_referenceAspectRatio", &ViewFillingEffect::_referenceAspectRatio);
}

// An emitter's sizes, areas and speeds all follow its object's scale.
void ViewFillingEffect::FitToView() const {
    const Ref<Camera> camera = CameraController::MainCamera();
    if (!camera) return;
    // A narrower view keeps 1, since its height must still be covered. With a reference aspect of
    // 1.5, a camera aspect of 3 gives 2.
    const float widening = std::max(camera->Aspect() / _referenceAspectRatio, 1.0f);
    Object().SetLocalScale(Vec2(camera->Size() / _referenceCameraZoomLevel * widening));
    Object().SetPosition(Vec3(Vec2(camera->Position()), 0));
}

void TransitionEffect::StartPlaying() {
    SetInputPaused(true);
    RequireComponent<ParticleSystem>()->Play();
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
}

void TransitionEffect::StopPlaying() {
    SetInputPaused(false);
    RequireComponent<ParticleSystem>()->Stop();
    if (auto* sound = GetComponent<AudioSource>()) sound->Stop();
}

void TransitionEffect::OnFrame() {
    if (IsPlaying()) return;
    // Runs on every frame after the end, which SetInputPaused turns into a single release.
    SetInputPaused(false);
    // The last particles live out their time.
    if (!RequireComponent<ParticleSystem>()->IsAlive()) Object().Destroy();
}

bool TransitionEffect::IsPlaying() const {
    const auto* sound = GetComponent<AudioSource>();
    return (sound && !sound->IsVirtual()) ||
           std::ranges::any_of(GetComponentsBelow<ParticleSystem>(), &ParticleSystem::IsEmitting);
}

// Pauses are counted, so this one is given back exactly once, however the effect ends.
void TransitionEffect::SetInputPaused(bool isPaused) {
    const Ref<InputManager> input = InputManager::Instance();
    // Without an input manager the flag stays as it was. StopPlaying followed by OnFrame asks for
    // release twice, but the second finds the flag already false and returns.
    if (!input || std::exchange(_holdsPause, isPaused) == isPaused) return;
    isPaused ? input->PauseInput() : input->UnpauseInput();
}

}  // namespace velmora
