/*
 * Adds the time since the scene loaded to the stored total once, either before the quit or when
 * the component is destroyed, whichever comes first.
 */
#include "core/storage/PlaytimeTracker.h"

#include "core/storage/SaveData.h"
#include "core/util/Log.h"

namespace velmora {

float PlaytimeTracker::GetPlaytime() {
    return SaveData::GetFloat(PLAYTIME_KEY);
}

void PlaytimeTracker::StoreBeforeQuit() {
    if (_running) _running->Store();
}

void PlaytimeTracker::OnStart() {
    _currentSavedPlaytime = GetPlaytime();
    _running = this;
}

void PlaytimeTracker::OnDestroy() {
    if (_running == this) Store();
}

void PlaytimeTracker::Store() {
    // Reset first, so that the destruction after a quit does not add the same time again.
    _running = nullptr;
    if (SaveData::WasCleared()) return;
    const auto added = static_cast<float>(Time::SinceSceneLoad());
    const float total = std::max(_currentSavedPlaytime, 0.0f) + added;
    Log::PostLog(ESeverity::Info, "Playtime increased by {0} for a total of {1}", added, total);
    SaveData::SetFloat(PLAYTIME_KEY, total);
}

}  // namespace velmora
