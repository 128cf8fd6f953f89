#pragma once

#include <optional>
#include <string>

#include "online/backend/CatalogItem.h"
#include "ui/ButtonAction.h"

namespace velmora {

inline namespace engine {
class Toggle;
}  // namespace engine

class InterstitialCreator;

// The controls of the screen that follows the last find of a shared map.

/// The like toggle. Its verdict is sent when the screen goes, and not at all for the player's own map.
class AddRating final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;

    /// By the time that the screen goes, the active map may already be the next.
    std::optional<CatalogItem> _activeMap;
    bool _hasPressed = false;
};

/// Counts a play of the active map.
class CompleteMap final : public ButtonAction {
public:
    void OnPressed() override;
};

class AddToOnlinePlayedMapsData final : public ButtonAction {
public:
    void OnPressed() override;
};

/// On a button that leaves the screen: makes the favourites follow the toggle.
class AddToFavouritesMapsData final : public ButtonAction {
public:
    static void Describe(Fields<AddToFavouritesMapsData>& fields);

    void OnPressed() override;

private:
    void OnStart() override;

    Ref<Toggle> _toggle;
};

/// Plays the map that followed this one in the last list. It hides when there is none.
class OnlineNextLevelButton final : public ButtonAction {
public:
    static void Describe(Fields<OnlineNextLevelButton>& fields);

    void OnPressed() override;

private:
    void OnStart() override;
    Routine PlayNextLevel();

    std::string _nextLevelId;
    /// The play screen's if not given.
    Ref<InterstitialCreator> _interstitialCreator;
};

}  // namespace velmora
