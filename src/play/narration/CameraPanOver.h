#pragma once

#include "play/narration/NarratorData.h"
#include "ui/ButtonAction.h"

namespace velmora {

/// Flies the camera along an introduction's curves for as long as its voice speaks.
class CameraPanOver final : public Component {
public:
    static void Describe(Fields<CameraPanOver>& fields);
    static Ref<CameraPanOver> Instance() { return _instance; }

    void StartPanOver(const AssetRef<NarratorData>& narrator);
    void SkipIntroduction();

    Event<> OnCameraPanOverFinished;

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;

    Routine Fly(AssetRef<NarratorCameraData> path);

    static inline Ref<CameraPanOver> _instance;

    /// The flight's seconds. An introduction without a voice takes as long as the one before.
    float _time = 15;
    RoutineHandle _flight;
};

class SkipNarratorButton final : public ButtonAction {
public:
    void OnPressed() override { CameraPanOver::Instance()->SkipIntroduction(); }
};

}  // namespace velmora
