#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Particles that are authored for one view, and are scaled so that they cover the view of the camera.
class ViewFillingEffect : public Component {
public:
    static void Describe(Fields<ViewFillingEffect>& fields);

protected:
    void OnCreate() override { FitToView(); }

private:
    void OnAfterFrame() override { FitToView(); }
    void FitToView() const;

    float _referenceCameraZoomLevel = 10;
    float _referenceAspectRatio = 1.7777778f;
};

/// The flourish of particles and sound with which a shift arrives. Input is paused for as long as it plays, and it
/// removes itself afterwards.
class TransitionEffect final : public ViewFillingEffect {
public:
    void StartPlaying();
    void StopPlaying();

private:
    void OnStart() override { StartPlaying(); }
    void OnFrame() override;
    void OnDestroy() override { SetInputPaused(false); }

    bool IsPlaying() const;
    void SetInputPaused(bool isPaused);

    bool _holdsPause = false;
};

}  // namespace velmora
