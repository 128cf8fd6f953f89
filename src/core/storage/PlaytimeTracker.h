#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Adds the time spent in its scene to the stored play time.
class PlaytimeTracker final : public Component {
public:
    static constexpr std::string_view PLAYTIME_KEY = "Playtime";

    /// In seconds; -1 when none was ever stored.
    static float GetPlaytime();
    /// At quit the settings are written before any scene is destroyed, so the time must be added first.
    static void StoreBeforeQuit();

private:
    void OnStart() override;
    void OnDestroy() override;

    void Store();

    static inline Ref<PlaytimeTracker> _running;
    float _currentSavedPlaytime = -1;
};

}  // namespace velmora
