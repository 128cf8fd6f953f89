/*
 * Declares the component that holds the state of an introduction and announces its start, stop and
 * skip. Other components reach it through the shared instance and subscribe to its events.
 */
#pragma once

#include "core/flow/GameState.h"
#include "engine/scene/Component.h"
#include "play/narration/NarratorData.h"

namespace velmora {

/// Opens a campaign level with its introduction, during which input is paused and the play interface hidden.
class Narrator final : public Component {
public:
    using NarratorIntroductionEvent = Event<const AssetRef<NarratorData>&>;

    static void Describe(Fields<Narrator>& fields);
    static Ref<Narrator> Instance() { return _instance; }

    bool IsIntroductionActive() const { return _introductionIsActive; }
    void SkipIntroduction();
    void StopIntroduction();

    NarratorIntroductionEvent OnStartIntroduction;
    NarratorIntroductionEvent OnStopIntroduction;
    // Raised on every skip, even when no introduction is active.
    NarratorIntroductionEvent OnSkipIntroduction;

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;

    void OnChangePlaymode(EGameState prevState, EGameState newState);
    void CheckForIntroduction();
    Routine Introduce();
    void ToggleGameplayUI(bool shown) const;

    static inline Ref<Narrator> _instance;

    std::vector<Ref<SceneObject>> _objectsToDisableDuringIntroduction;
    // Shown while an introduction runs and hidden when it ends or is skipped.
    std::vector<Ref<SceneObject>> _objectsToDisableAfterIntroduction;

    AssetRef<NarratorData> _narratorData;
    // The routine that opens the introduction, kept so that a skip can stop it while it waits for
    // the loading screen.
    RoutineHandle _pending;
    bool _introductionIsActive = false;
    bool _hasPausedInput = false;
};

}  // namespace velmora
