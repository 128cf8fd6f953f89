/*
 * Plays the game at random, as a user who presses whatever is there, and prints each deed so that
 * a failed run can be followed. Act draws one deed by weight, carries it out and lets some frames
 * pass. The deeds take their targets from PickControl, PickPoint and PickPointOfMap, and a mouse
 * button may stay held from one deed to the next. FindAWayOut closes whatever blocks play, as
 * named by Obstacle, and throws when it does not succeed. Controls is a snapshot of the usable
 * controls on the screen, made anew for each question.
 */
#include "robustness/CarelessPlayer.h"

#include "core/flow/LoadAssistant.h"
#include "core/flow/LoadingScreen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/render/Camera.h"
#include "harness/Maps.h"
#include "input/InputManager.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "ui/popups/ProgressBarPopUp.h"
#include "ui/popups/UIPopUp.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/WindowBackButton.h"

namespace velmora {
namespace {

// The last pixel that counts as on the screen, both for random points and for the bounds checks
// below.
constexpr Vec2 LAST_PIXEL{1279, 719};

template <class... Args>
void Tell(fmt::format_string<Args...> deed, Args&&... args) {
    fmt::print(stderr, "> {}\n", fmt::format(deed, std::forward<Args>(args)...));
}

}  // namespace

void CarelessPlayer::Act() {
    using Self = CarelessPlayer;
    // The shares add up to 100. If they came to less, some rolls would end without a deed.
    static constexpr std::pair<void (Self::*)(), int> SHARES_OF_A_HUNDRED[] = {
        {&Self::ClickControl, 40}, {&Self::ClickMap, 14},
        {&Self::Drag, 6},          {&Self::ToggleMouseButton, 2},
        {&Self::TurnWheel, 2},     {&Self::PressKey, 5},
        {&Self::Type, 3},          {&Self::PressShortcut, 9},
        {&Self::Touch, 3},         {&Self::PressGamepadButton, 9},
        {&Self::MoveSticks, 2},    {&Self::LookAway, 1},
        {&Self::Wait, 4}};
    int roll = _chance.Below(100);
    for (const auto& [deed, share] : SHARES_OF_A_HUNDRED) {
        // Each share is taken off the roll until it falls below zero. A roll of 45 becomes 5 after
        // the first share and -9 after the second, so the map is clicked.
        if ((roll -= share) >= 0) continue;
        (this->*deed)();
        break;
    }
    // Half of the time no further frames are asked for, so that the next deed meets the game
    // before it has caught up with this one.
    _game.Step(_chance.OneIn(2) ? 0 : _chance.Below(20));
    // What is drawn may refer to what has just been destroyed.
    if (_chance.OneIn(4)) Engine::Get().RecordFrame();
}

void CarelessPlayer::FindAWayOut() {
    constexpr int MOST_ATTEMPTS = 60;
    // A button still held from an earlier deed would turn the clicks below into part of a drag.
    LetGo();
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
        if (Obstacle().empty() || Engine::Get().IsQuitting()) return;
        // Gives loading screens and closing windows half a second to go by themselves before
        // anything is pressed.
        _game.StepSeconds(0.5f);
        if (Obstacle().empty()) return;
        Tell("Leaving {}", Obstacle());
        // Without a window to close, that key would open the pause menu over the obstacle.
        if (attempt % 2 == 1 || !UIWindow::IsAnyOpen()) {
            // Odd attempts press a random control. Of the even ones, 0, 4, 8 and so on look for
            // the top window's own button and fall back on Escape, while 2, 6, 10 and so on press
            // Escape directly. With no window open, each attempt presses a control.
            ClickControl();
        } else if (attempt % 4 == 2 || !CloseTopWindow()) {
            _player.Press(EKey::Escape);
        }
    }
    // The picture is taken before the exception ends the run, since it shows what was in the way.
    _game.Screenshot("careless-player-stuck");
    throw std::runtime_error("The player is stuck behind " + Obstacle());
}

// Returns false without pressing anything when the top window has no back button that can be
// reached, so that the caller can try the key instead.
bool CarelessPlayer::CloseTopWindow() {
    // Some windows, such as the tutorial's, stay open on that key, and are closed only by their button.
    const std::optional<Target> button = Controls().Pick(_chance, [](const Target& target) {
        const auto* const back = target.control->GetComponent<WindowBackButton>();
        // A window further down may have such a button too, so the nearest window above the button
        // must be the top one.
        return back && back->GetComponentAbove<UIWindow>() == UIWindow::Top();
    });
    if (!button) return false;
    Tell("Close {}", button->control->Object().Path());
    _player.Click(button->point);
    return true;
}

// Names the first thing found that keeps the player from the game, or returns an empty text when
// the way is free. The test for controls comes last, so that a more telling cause is named first.
std::string CarelessPlayer::Obstacle() {
    if (LoadAssistant::IsLoading() || LoadingScreen::IsOpen()) return "the loading screen";
    if (!Scene::FindComponents<ProgressBarPopUp>().empty()) return "the progress bar";
    if (!Scene::FindComponents<UIPopUp>().empty()) return "a pop-up";
    if (UIWindow::IsAnyOpen()) return "a window";
    if (InputManager::Instance()->CurrentInputMode() == EInputMode::Paused) return "paused input";
    if (Controls().IsEmpty()) return "a screen without controls";
    return {};
}

CarelessPlayer::Controls::Controls() {
    for (const Control* control : Scene::FindComponents<Control>()) {
        if (!control->IsUsable()) continue;
        // Rounded to a whole pixel, so that the point checked here is the one clicked later.
        const Vec2 point = glm::round(Rect::Of(control->Object()).ScreenBounds().Centre());
        // A point that clamping leaves unchanged is on the screen. A centre at x = 1280 would be
        // moved to 1279, and its control is left out.
        if (point == glm::clamp(point, Vec2(), LAST_PIXEL)) _shown.push_back({control, point});
    }
    // One entry for each shown control, empty until IsReachable is first asked about it.
    _reachable.resize(_shown.size());
}

// Looks up what is drawn on top at the control's centre, once for each control, and keeps the
// answer. The snapshot does not follow later changes of the screen, so it has to be used at once.
bool CarelessPlayer::Controls::IsReachable(std::size_t index) {
    if (!_reachable[index]) {
        const Graphic* const hit = Gui::GraphicAt(_shown[index].point);
        // The hit may be a part inside the control, such as its label. Something else lying on top
        // makes the control unreachable.
        _reachable[index] = hit && hit->Object().IsWithin(&_shown[index].control->Object());
    }
    return *_reachable[index];
}

bool CarelessPlayer::Controls::IsEmpty() {
    for (std::size_t index = 0; index < _shown.size(); ++index) {
        if (IsReachable(index)) return false;
    }
    return true;
}

// Draws at random from the controls that pass the filter until one can be reached, or returns
// nothing when none is left. An empty filter lets all of them pass. Testing just the drawn ones
// saves looking up the rest.
std::optional<CarelessPlayer::Target> CarelessPlayer::Controls::Pick(Chance& chance,
                                                                     const std::function<bool(const Target&)>& filter) {
    std::vector<std::size_t> left;
    for (std::size_t index = 0; index < _shown.size(); ++index) {
        if (!filter || filter(_shown[index])) left.push_back(index);
    }
    while (!left.empty()) {
        const std::size_t place = chance.Below(left.size());
        if (IsReachable(left[place])) return _shown[left[place]];
        // The last entry fills the gap, so that the same control is not drawn twice. With 0, 1, 2
        // left and place 0 out of reach, 2 and 1 remain.
        left[place] = left.back();
        left.pop_back();
    }
    return std::nullopt;
}

// Draws four controls and prefers the one pressed least so far, so that seldom used ones get their
// turn. On a tie the earlier draw stays.
std::optional<CarelessPlayer::Target> CarelessPlayer::PickControl() {
    constexpr int CANDIDATES = 4;
    Controls controls;
    std::optional<Target> best = controls.Pick(_chance);
    if (!best) return std::nullopt;
    const auto pressesOf = [&](const Target& target) -> int& {
        // Counts are kept by path, so a control that is destroyed and made again under the same
        // path keeps its count. A path not met before starts at 0.
        return _pressesByPath[target.control->Object().Path()];
    };
    for (int count = 1; count < CANDIDATES; ++count) {
        // Reading the result without a check relies on the first draw above: it found a reachable
        // control, and the snapshot still holds it.
        const Target other = *controls.Pick(_chance);
        if (pressesOf(other) < pressesOf(*best)) best = other;
    }
    // The buttons beside a selection are gone again so soon that they would hardly ever be picked.
    for (int count = 0; count < 12; ++count) {
        const Target other = *controls.Pick(_chance);
        if (other.control->Object().Path().find("Select Menu") != std::string::npos) best = other;
    }
    // Nine times in ten a quit button is given up, without counting it as pressed, and the caller
    // does something else. Otherwise most runs would soon be over.
    if (best->control->Object().Path().ends_with("Quit") && !_chance.OneIn(10)) return std::nullopt;
    ++pressesOf(*best);
    return best;
}

Vec2 CarelessPlayer::PickPoint() {
    return glm::round(_chance.Between(Vec2(), LAST_PIXEL));
}

// Aims at the middle of a random entity's picture. A quarter of the time, and whenever there is no
// entity, camera or loaded picture, or the middle lies off the screen, any point of the screen is
// taken instead.
Vec2 CarelessPlayer::PickPointOfMap() {
    const std::vector<Ref<Entity>> entities = Entities();
    if (entities.empty() || !Camera::Main() || _chance.OneIn(4)) return PickPoint();
    const auto* const picture = _chance.Among(entities)->GetComponent<IRendererTouchpoint>();
    if (!picture || !picture->IsDoneLoading()) return PickPoint();
    const Vec2 point = glm::round(Camera::Main()->WorldToScreen(picture->GetBounds().Centre()));
    return point == glm::clamp(point, Vec2(), LAST_PIXEL) ? point : PickPoint();
}

void CarelessPlayer::ClickControl() {
    const std::optional<Target> target = PickControl();
    if (!target) return Wait();
    Tell("Click {}", target->control->Object().Path());
    // One press in ten is a double click. Of the rest one in fifteen is a tap, which leaves 6 taps
    // and 84 single clicks in a hundred.
    if (_chance.OneIn(10)) return _player.DoubleClick(target->point);
    _chance.OneIn(15) ? _player.Tap(target->point) : _player.Click(target->point);
}

void CarelessPlayer::ClickMap() {
    const Vec2 point = PickPointOfMap();
    const int manner = _chance.Below(10);
    Tell("Click at {}, {} in manner {}", point.x, point.y, manner);
    // Manners 4 to 9 fall to the default, so six clicks in ten are plain ones.
    switch (manner) {
        case 0: return _player.Click(point, EMouseButton::Right);
        case 1: return _player.Click(point, EMouseButton::Middle);
        case 2: return _player.Click(point, EKey::LeftShift);
        case 3: return _player.Click(point, EKey::LeftCtrl);
        default: return _player.Click(point);
    }
}

void CarelessPlayer::Drag() {
    const Vec2 from = PickPointOfMap();
    const Vec2 to = PickPointOfMap();
    Tell("Drag from {}, {} to {}, {}", from.x, from.y, to.x, to.y);
    _player.Drag(from, to, _chance.OneIn(6) ? EMouseButton::Right : EMouseButton::Left);
}

void CarelessPlayer::ToggleMouseButton() {
    // Every second call just releases the button. Until then the deeds in between run with it held
    // down.
    if (_heldButton) return LetGo();
    _heldButton = _chance.OneIn(4) ? EMouseButton::Right : EMouseButton::Left;
    Tell("Hold mouse button {}", static_cast<int>(*_heldButton));
    _player.MoveTo(PickPointOfMap());
    _player.MouseDown(*_heldButton);
    // Holds still for the length of a long press before moving on, so that the press is more than
    // a short click.
    _game.StepSeconds(Player::LONG_PRESS_SECONDS);
    _player.MoveTo(PickPoint());
    // The shortcut is pressed while the mouse button is still down, in the middle of the drag.
    PressShortcut();
}

void CarelessPlayer::TurnWheel() {
    Tell("Turn the wheel");
    _player.MoveTo(PickPoint());
    // Gives -4 to 4, so the wheel turns either way, or now and then not at all.
    _player.TurnWheel(_chance.Below(9) - 4);
}

void CarelessPlayer::PressKey() {
    using enum EKey;
    static constexpr EKey COMMON[] = {Escape, Escape, Enter, Delete, Tab, Space, Backspace, Up, Down, Left, Right};
    // A third of the presses take any key code from 4 to 83, and the rest one of the common keys,
    // where Escape is listed twice to come up twice as often.
    const EKey key = _chance.OneIn(3) ? static_cast<EKey>(4 + _chance.Below(80)) : _chance.Among(COMMON);
    Tell("Press key {}", static_cast<int>(key));
    _player.Press(key);
}

void CarelessPlayer::PressShortcut() {
    // A letter's repeats are its weight: Z has 4 of the 16 places, V has 3, and M has 1.
    const char letter = _chance.Among(std::string_view("ZZZZYYCCVVVXMASL"));
    Tell("Press Ctrl+{}", letter);
    // Counts on from the code of A, which needs the letters to follow one another in EKey. For C
    // it is two further.
    _player.Press(EKey::LeftCtrl, static_cast<EKey>(static_cast<int>(EKey::A) + letter - 'A'));
}

void CarelessPlayer::Type() {
    // Besides plain words these hold a number too large for a float, a step up in a path, the
    // separators of the progress text, markup, a format placeholder, quotes and letters beyond
    // ASCII.
    static constexpr std::string_view TEXTS[] = {"Harbour", "a", "-1e39", "7", "../x", "{[;|>%@]}", "<b>{0}", "ñ語'\""};
    const std::string_view text = _chance.Among(TEXTS);
    Tell("Type {}", text);
    _player.Type(text);
}

void CarelessPlayer::Touch() {
    const Vec2 point = PickPointOfMap();
    const int manner = _chance.Below(4);
    Tell("Touch {}, {} in manner {}", point.x, point.y, manner);
    switch (manner) {
        case 0: return _player.Swipe(point, PickPoint());
        // The second figure may be below or above 100, so the pinch can go either way.
        case 1: return _player.Pinch(point, 100, _chance.Between(0, 200));
        case 2: return _player.PenTap(point);
        default: return _player.Tap(point);
    }
}

void CarelessPlayer::PressGamepadButton() {
    for (int presses = 1 + _chance.Below(4); presses > 0; --presses) {
        // A quarter of the presses go straight to button 0. The added 1 keeps Right itself among
        // the others.
        const int button = _chance.OneIn(4) ? 0 : _chance.Below(static_cast<int>(EGamepadButton::Right) + 1);
        Tell("Press gamepad button {}", button);
        _player.Press(static_cast<EGamepadButton>(button));
    }
}

void CarelessPlayer::MoveSticks() {
    Tell("Move the sticks");
    _player.SetLeftStick(_chance.Between(Vec2(-1), Vec2(1)));
    _player.SetRightStick(_chance.Between(Vec2(-1), Vec2(1)));
    // One trigger is pulled fully while the other is let go.
    _chance.OneIn(2) ? _player.SetTriggers(1, 0) : _player.SetTriggers(0, 1);
    PressGamepadButton();
    // The gamepad goes while its sticks and one trigger are still held, so the game has to cope
    // with input that is not returned to rest first.
    _player.UnplugGamepad();
}

void CarelessPlayer::LookAway() {
    Tell("Switch to another window");
    _player.SwitchToAnotherWindow();
}

void CarelessPlayer::Wait() {
    Tell("Wait");
    _game.StepSeconds(_chance.Between(0, 1));
}

void CarelessPlayer::LetGo() {
    Tell("Let go");
    // The field is emptied in the same step as it is read, so a second call does not release the
    // button again. With nothing held, nothing is sent.
    if (const auto button = std::exchange(_heldButton, std::nullopt)) _player.MouseUp(*button);
}

}  // namespace velmora
