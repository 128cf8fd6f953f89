#pragma once

#include "ui/ButtonAction.h"

namespace velmora {

/// The screen that promotes two other games, the second only once it is out.
class Interstitial final : public Component {
public:
    static void Describe(Fields<Interstitial>& fields);

    void Close();

    Event<> OnClose;

private:
    void OnStart() override;

    Ref<SceneObject> _gameOne;
    Ref<SceneObject> _gameTwo;
    // The last day on which the second game is not shown.
    int _gameTwoYearLimit = 2024;
    int _gameTwoMonthLimit = 8;
    int _gameTwoDayLimit = 15;
};

/// Opens a game's page in the device's app store.
class MobileUrlButton final : public ButtonAction {
public:
    static void Describe(Fields<MobileUrlButton>& fields);

    void OnPressed() override { OpenLink(); }
    void OpenLink() const;

    std::string iOsId;
    std::string androidId;
};

}  // namespace velmora
