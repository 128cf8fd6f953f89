/*
 * Shows one promoted game at once and the second only after a set date, and tells its subscribers
 * when the screen closes. The button class beside it passes a store link to Links.
 */
#include "play/promotion/Interstitial.h"

#include "core/util/SceneObjectExtension.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Links.h"

namespace velmora {

void Interstitial::Describe(Fields<Interstitial>& fields) {
    fields.Add("_gameOne", &Interstitial::_gameOne)
        .Add("_gameTwo", &Interstitial::_gameTwo)
        .Add("_gameTwoYearLimit", &Interstitial::_gameTwoYearLimit)
        .Add("_gameTwoMonthLimit", &Interstitial::_gameTwoMonthLimit)
        .Add("_gameTwoDayLimit", &Interstitial::_gameTwoDayLimit)
        .Operation("Close", &Interstitial::Close);
}

void Interstitial::OnStart() {
    const auto limit = std::chrono::year(_gameTwoYearLimit) / _gameTwoMonthLimit / _gameTwoDayLimit;
    SceneObjectExtension::Enable(_gameOne);
    // The comparison is strict and uses the local date: with the default limit, 15 August 2024
    // still hides the second game and 16 August shows it.
    SceneObjectExtension::SetShown(_gameTwo, limit < LocalDateOf(CurrentDateTime()));
}

void Interstitial::Close() {
    // Raised first, so that subscribers are told before the object is destroyed.
    OnClose.Raise();
    Object().Destroy();
}

void MobileUrlButton::Describe(Fields<MobileUrlButton>& fields) {
    fields.Add("iOsId", &MobileUrlButton::iOsId).Add("androidId", &MobileUrlButton::androidId);
}

void MobileUrlButton::OpenLink() const {
    Links::Open("market://details?id=" + androidId);
}

}  // namespace velmora
