/*
 * Limits how often the promotion screen opens, by counts and a date kept in Preferences.
 * OpenInterstitial checks whether a screen is due, stores the new counts, sets Open and starts
 * SpawnScreen. Open then stays true until OnClose runs, which is what ShowIfDue waits for.
 */
#include "play/promotion/InterstitialCreator.h"

#include "core/util/RoutineAssistant.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Preferences.h"
#include "play/promotion/Interstitial.h"
#include "ui/UIAssistant.h"

namespace velmora {
namespace {

int Count(std::string_view key) {
    return Preferences::Integer(std::string(key));
}

void SetCount(std::string_view key, int count) {
    Preferences::SetInteger(std::string(key), count);
}

}  // namespace

void InterstitialCreator::Describe(Fields<InterstitialCreator>& fields) {
    fields.Add("_interstitialVLR2", &InterstitialCreator::_interstitialVLR2)
        .Add("_interstitialVLR3", &InterstitialCreator::_interstitialVLR3)
        .Add("_amountPerDay", &InterstitialCreator::_amountPerDay)
        .Add("_amountOfWins", &InterstitialCreator::_amountOfWins)
        .Add("_amountTotal", &InterstitialCreator::_amountTotal)
        .Add("_waitTimeToShowInterstitial", &InterstitialCreator::_waitTimeToShowInterstitial);
}

Routine InterstitialCreator::ShowIfDue(Ref<InterstitialCreator> creator) {
    if (!creator) creator = _instance;
    if (creator) creator->OpenInterstitial();
    co_await Until([creator] { return !creator || !creator->Open; });
}

void InterstitialCreator::OpenInterstitial() {
    // VerifyTimer comes first, so once the wait time has passed, wins are no longer counted here.
    if (Open || !(VerifyTimer() || VerifyMapWins()) || Count(INTERSTITIAL_COUNT_ALL) >= _amountTotal) return;

    const std::string dateKey(INTERSTITIAL_LAST_DATE);
    int today = Count(INTERSTITIAL_COUNT_TODAY);
    if (today >= _amountPerDay && !Preferences::Text(dateKey).empty()) {
        const std::optional<DateTime> last = FromLocalText(Preferences::Text(dateKey));
        // The day is 24 hours from the last screen, not a calendar date. With a limit of 1, a
        // screen at 20:00 blocks the next until 20:00 the day after, and then the count restarts.
        // A stored date that gives no value restarts it too.
        if (last && CurrentDateTime() - *last < std::chrono::days(1)) return;
        today = 0;
    }

    SetCount(INTERSTITIAL_COUNT_TODAY, today + 1);
    SetCount(INTERSTITIAL_COUNT_ALL, Count(INTERSTITIAL_COUNT_ALL) + 1);
    SetCount(INTERSTITIAL_COUNT_MAPWINS, 0);
    Preferences::SetText(dateKey, ToLocalText(CurrentDateTime()));
    // Set before the spawn starts, because SpawnScreen clears it again on failure.
    Open = true;
    RoutineAssistant::AssistRoutine(SpawnScreen());
}

bool InterstitialCreator::VerifyTimer() const {
    return Time::UnscaledNow() > _waitTimeToShowInterstitial;
}

// With a threshold of 5, four calls raise the count from 0 to 4 and return false, and the fifth
// returns true. The count then stays at 4 until a screen opens, so a screen held back by a limit
// is still due at the next call.
bool InterstitialCreator::VerifyMapWins() const {
    const int wins = Count(INTERSTITIAL_COUNT_MAPWINS);
    if (wins >= _amountOfWins - 1) return true;
    SetCount(INTERSTITIAL_COUNT_MAPWINS, wins + 1);
    return false;
}

Routine InterstitialCreator::SpawnScreen() {
    const Ref<SceneObject> screen = co_await Spawn(_interstitialVLR3, UIAssistant::CanvasObject());
    if (auto* interstitial = screen ? screen->GetComponent<Interstitial>() : nullptr) {
        interstitial->OnClose.Subscribe(this, &InterstitialCreator::OnClose);
    } else {
        // Without a screen nothing would raise OnClose, and ShowIfDue would go on waiting.
        OnClose();
    }
}

}  // namespace velmora
