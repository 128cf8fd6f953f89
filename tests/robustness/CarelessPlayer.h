#pragma once

#include <map>

#include "harness/Journey.h"
#include "robustness/Chance.h"

namespace velmora {

inline namespace engine {
class Control;
}  // namespace engine

/// Uses every device at random and waits for nothing, but mostly aims at something that is shown, so as to get deep
/// into the game. Each deed is printed before it is done, which leaves a trail to a crash.
class CarelessPlayer {
public:
    CarelessPlayer(Journey& game, int seed) : _game(game), _player(game.player), _chance(seed) {}

    void Act();
    /// Lets go of everything, and gets out of whatever is open as a patient player would. Throws if that fails.
    void FindAWayOut();

private:
    struct Target {
        const Control* control;
        Vec2 point;
    };

    /// Whether another graphic covers a control is costly to ask, so it is asked only of those that are picked.
    class Controls {
    public:
        Controls();

        bool IsEmpty();
        /// Each control that passes the filter and is not covered has the same chance.
        std::optional<Target> Pick(Chance& chance, const std::function<bool(const Target&)>& filter = {});

    private:
        bool IsReachable(std::size_t index);

        std::vector<Target> _shown;
        std::vector<std::optional<bool>> _reachable;
    };

    static std::string Obstacle();
    /// Presses the button that closes the window on top, if it shows one.
    bool CloseTopWindow();

    /// Prefers what it has pressed least often.
    std::optional<Target> PickControl();
    Vec2 PickPointOfMap();
    Vec2 PickPoint();

    void ClickControl();
    void ClickMap();
    void Drag();
    void ToggleMouseButton();
    void TurnWheel();
    void PressKey();
    void PressShortcut();
    void Type();
    void Touch();
    void PressGamepadButton();
    void MoveSticks();
    void LookAway();
    void Wait();
    void LetGo();

    Journey& _game;
    Player& _player;
    Chance _chance;
    std::map<std::string, int> _pressesByPath;
    std::optional<EMouseButton> _heldButton;
};

}  // namespace velmora
