#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velmora {

inline namespace engine {
class Image;
}  // namespace engine

/// The one progress bar, shared by all long work. A progress of 1 or more hides it.
class ProgressBarPopUp final : public Component {
public:
    static void Describe(Fields<ProgressBarPopUp>& fields);

    static Ref<ProgressBarPopUp> Instance() { return _instance; }
    /// Makes the pop-up if the scene has none yet, and readies it. The template and the parent default to the main
    /// canvas's and the main canvas.
    static Routine Create(AssetRef<Template> popUp = {}, bool enable = true, Ref<SceneObject> parent = {});
    /// Progress that is reported before the pop-up exists is kept for it.
    static void UpdateProgress(float value);
    /// For work that may run without the pop-up, and whose end must not be kept for the next work that asks for it.
    static void UpdateProgressIfCreated(float value) {
        if (_instance) UpdateProgress(value);
    }

    /// Empties the bar, and with `enable` shows it in the next frame unless the work has ended by then.
    Routine Ready(bool enable);
    float Progress() const;

    float WaitSecondsBeforeEnable = 0.2f;

private:
    static Routine Instantiate(AssetRef<Template> popUp, Ref<SceneObject> parent);

    static inline Ref<ProgressBarPopUp> _instance;
    static inline RoutineHandle _creation;
    static inline bool _cachingProgress = false;
    static inline float _cachedProgressValue = 0;

    Ref<Image> _progressBarImage;
};

}  // namespace velmora
