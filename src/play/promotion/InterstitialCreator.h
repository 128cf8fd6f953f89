#pragma once

#include "engine/scene/Template.h"

namespace velmora {

/// Now and then shows the promotion screen between two maps. Whoever moves on after a map calls `OpenInterstitial` and
/// waits until `Open` is false.
class InterstitialCreator final : public Component {
public:
    static constexpr std::string_view INTERSTITIAL_COUNT_TODAY = "InterstitialCountToday";
    static constexpr std::string_view INTERSTITIAL_LAST_DATE = "InterstitialLastDate";
    static constexpr std::string_view INTERSTITIAL_COUNT_ALL = "InterstitialCountAll";
    static constexpr std::string_view INTERSTITIAL_COUNT_MAPWINS = "InterstitialCountMapWins";

    static void Describe(Fields<InterstitialCreator>& fields);
    /// The play screen's, for buttons in windows, which cannot refer to it.
    static Ref<InterstitialCreator> Instance() { return _instance; }
    /// Opens the screen if it is due, and ends when it is closed. No creator means the play screen's, if any.
    static Routine ShowIfDue(Ref<InterstitialCreator> creator);

    void OpenInterstitial();
    bool VerifyTimer() const;
    /// Counts a win, unless it is the one that reaches the threshold.
    bool VerifyMapWins() const;
    void OnClose() { Open = false; }

    bool Open = false;

private:
    void OnCreate() override { _instance = this; }

    Routine SpawnScreen();

    static inline Ref<InterstitialCreator> _instance;

    AssetRef<Template> _interstitialVLR2;
    AssetRef<Template> _interstitialVLR3;
    int _amountPerDay = 1;
    int _amountOfWins = 5;
    int _amountTotal = 3;
    float _waitTimeToShowInterstitial = 900;
};

}  // namespace velmora
