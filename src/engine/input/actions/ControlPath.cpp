/*
 * Resolves control paths to functions that read devices. Each supported device has a table from
 * folded names to readers, built once on first use and shared from then on. ControlsAt splits a
 * path at its first slash, picks the device or all of them, and copies out the readers listed
 * under the rest. Most readers ask the device for its state when they are called, while the wheel
 * and the tap come from the event itself. Table keys must be in folded form, because lookups fold
 * the name that they are given.
 */
#include "engine/input/actions/ControlPath.h"

#include "engine/input/Devices.h"

namespace velmora::inline engine {
namespace {

/// A device's controls by folded name. A name that stands for several is listed several times.
using ControlTable = std::multimap<std::string, ControlReader, std::less<>>;

/// From a function that takes the event or nothing, and gives a truth value, a number or a vector.
template <class Function>
ControlReader Reading(Function function) {
    // Truth values become 0 or 1 in x, other numbers are cast to float in x, and a vector passes
    // through unchanged.
    return [function]([[maybe_unused]] const DeviceEvent& event) -> Vec2 {
        const auto value = [&] {
            if constexpr (std::invocable<Function>) {
                return function();
            } else {
                return function(event);
            }
        }();
        // The type compared is const Vec2 because the value is declared const; without the const
        // here a vector would fall to the cast below.
        if constexpr (std::same_as<decltype(value), const Vec2>) {
            return value;
        } else {
            return {static_cast<float>(value), 0};
        }
    };
}

// The name must already be folded. For "leftstick" it adds "leftstick", "leftstick/x" and
// "leftstick/y", and the last two give their axis in x, where buttons and triggers have their
// value too.
void AddWithAxes(ControlTable& table, const std::string& name, const ControlReader& read) {
    table.emplace(name, read);
    table.emplace(name + "/x", Reading([read](const DeviceEvent& event) { return read(event).x; }));
    table.emplace(name + "/y", Reading([read](const DeviceEvent& event) { return read(event).y; }));
}

template <class Button>
void AddButtons(ControlTable& table, ControlReader (*readerOf)(Button),
                std::initializer_list<std::pair<const char*, Button>> buttons) {
    // A name may appear more than once in the list, as "{Submit}" does for the two enter keys, and
    // the multimap keeps every entry.
    for (const auto& [name, button] : buttons) table.emplace(FoldedName(name), readerOf(button));
}

ControlReader KeyReader(EKey key) {
    return Reading([key] { return Devices::Keyboard().IsDown(key); });
}

ControlTable KeyboardControls() {
    ControlTable table{{"ctrl", Reading([] { return Devices::Keyboard().HeldModifiers().ctrl; })},
                       {"shift", Reading([] { return Devices::Keyboard().HeldModifiers().shift; })},
                       {"alt", Reading([] { return Devices::Keyboard().HeldModifiers().alt; })}};
    // This relies on EKey numbering A to Z and F1 to F12 without gaps: for 'c' the step is 2,
    // which gives A + 2.
    const auto keyAfter = [](EKey first, int steps) { return static_cast<EKey>(static_cast<int>(first) + steps); };
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        table.emplace(std::string{letter}, KeyReader(keyAfter(EKey::A, letter - 'a')));
        // The plain letter stands for a key by its place, and this form for whichever key types
        // the letter in the current layout.
        table.emplace(fmt::format("#({})", letter),
                      Reading([letter] { return Devices::Keyboard().IsLetterDown(letter); }));
    }
    for (int number = 1; number <= 12; ++number) {
        table.emplace(fmt::format("f{}", number), KeyReader(keyAfter(EKey::F1, number - 1)));
    }
    using enum EKey;
    // clang-format off
    AddButtons(table, KeyReader, {
        {"enter", Enter}, {"escape", Escape}, {"backspace", Backspace}, {"delete", Delete}, {"space", Space},
        {"tab", Tab}, {"upArrow", Up}, {"downArrow", Down}, {"leftArrow", Left}, {"rightArrow", Right},
        {"{Submit}", Enter}, {"{Submit}", KeypadEnter}, {"{Cancel}", Escape}});
    // clang-format on
    return table;
}

ControlReader MouseButtonReader(EMouseButton button) {
    // Either mouse holding the button down is enough, so letting go on one while the other still
    // holds it is not a release.
    return Reading([button] { return Devices::RealMouse().IsDown(button) || Devices::SoftwareMouse().IsDown(button); });
}

/// The software mouse answers to these too, or nothing would let a gamepad click.
ControlTable MouseControls() {
    ControlTable table;
    AddWithAxes(table, "position", Reading([] { return Devices::Mouse().Position(); }));
    AddWithAxes(table, "scroll", Reading([](const DeviceEvent& event) { return event.wheel; }));
    using enum EMouseButton;
    AddButtons(table, MouseButtonReader, {{"leftButton", Left}, {"middleButton", Middle}, {"rightButton", Right}});
    return table;
}

ControlTable SoftwareMouseControls() {
    // The position reads as zero while the software mouse is not in use.
    const auto position = [] { return Devices::IsSoftwareMouseInUse() ? Devices::SoftwareMouse().Position() : Vec2(); };
    return {{"position", Reading(position)}, {"leftbutton", Reading([] { return Devices::SoftwareMouse().IsDown(); })}};
}

ControlTable TouchscreenControls() {
    ControlTable table{{"position", Reading([] { return Devices::Fingers().Position(); })},
                       {"press", Reading([] { return Devices::Fingers().IsTouched(); })},
                       {"primarytouch/tap", Reading([](const DeviceEvent& event) { return event.isTap; })}};
    for (int slot = 0; slot < Touchscreen::SLOTS; ++slot) {
        const ControlReader press = Reading([slot] { return Devices::Fingers().IsDown(slot); });
        table.emplace(fmt::format("touch{}/press", slot), press);
        // The star is an ordinary character of the key and not a pattern. Each slot is added under
        // this same name, so a lookup of it returns one reader for each slot.
        table.emplace("touch*/press", press);
    }
    return table;
}

ControlTable PenControls() {
    const ControlReader tip = Reading([] { return Devices::Pen().IsDown(); });
    // Both names share one reader, so a pen answers to "press" as the touchscreen does.
    return {{"position", Reading([] { return Devices::Pen().Position(); })}, {"tip", tip}, {"press", tip}};
}

ControlReader GamepadButtonReader(EGamepadButton button) {
    return Reading([button] { return Devices::Gamepad().IsDown(button); });
}

// Triggers give their amount in x. The pad can be read as a vector, as an axis or as four separate
// buttons, and the usages in braces are extra names for buttons that are listed above them.
ControlTable GamepadControls() {
    ControlTable table{{"lefttrigger", Reading([] { return Devices::Gamepad().leftTrigger; })},
                       {"righttrigger", Reading([] { return Devices::Gamepad().rightTrigger; })}};
    AddWithAxes(table, "leftstick", Reading([] { return Devices::Gamepad().leftStick; }));
    AddWithAxes(table, "rightstick", Reading([] { return Devices::Gamepad().rightStick; }));
    AddWithAxes(table, "dpad", Reading([] { return Devices::Gamepad().Dpad(); }));
    using enum EGamepadButton;
    // clang-format off
    AddButtons(table, GamepadButtonReader, {
        {"buttonSouth", South}, {"buttonEast", East}, {"buttonWest", West}, {"buttonNorth", North},
        {"select", Select}, {"start", Start}, {"leftStickPress", LeftStick}, {"rightStickPress", RightStick},
        {"leftShoulder", LeftShoulder}, {"rightShoulder", RightShoulder},
        {"dpad/up", Up}, {"dpad/down", Down}, {"dpad/left", Left}, {"dpad/right", Right},
        {"{Submit}", South}, {"{Cancel}", East}});
    // clang-format on
    return table;
}

// The path is held in folded form, since DeviceNamed compares it with a folded name.
struct DeviceKind {
    std::string_view path;
    EDevice device;
    ControlTable controls;
};

const std::vector<DeviceKind>& DeviceKinds() {
    // Built on the first call and never changed afterwards. The order here is also the order in
    // which a path for any device returns its controls.
    static const std::vector<DeviceKind> kinds{{"<keyboard>", EDevice::Keyboard, KeyboardControls()},
                                               {"<mouse>", EDevice::Mouse, MouseControls()},
                                               {"<virtualmouse>", EDevice::SoftwareMouse, SoftwareMouseControls()},
                                               {"<touchscreen>", EDevice::Touchscreen, TouchscreenControls()},
                                               {"<pen>", EDevice::Pen, PenControls()},
                                               {"<gamepad>", EDevice::Gamepad, GamepadControls()}};
    return kinds;
}

}  // namespace

// The angle brackets are part of the name: "<Mouse>" folds to "<mouse>" and matches, while "Mouse"
// finds nothing.
std::optional<EDevice> DeviceNamed(std::string_view devicePath) {
    const auto kind = std::ranges::find(DeviceKinds(), FoldedName(devicePath), &DeviceKind::path);
    return kind == DeviceKinds().end() ? std::nullopt : std::optional(kind->device);
}

std::vector<DeviceControl> ControlsAt(std::string_view path) {
    // Only the first slash separates, so "<Gamepad>/leftStick/x" leaves "leftStick/x", which folds
    // to a key of the gamepad's table.
    const std::size_t separator = path.find('/');
    if (separator == std::string_view::npos) throw ContentError(fmt::format("\"{}\" is not a control path", path));
    const bool isAnyDevice = path.substr(0, separator) == "*";
    const std::optional<EDevice> device = DeviceNamed(path.substr(0, separator));
    // This return has to come before the check for an empty result, so that an unsupported device
    // is passed over while a misspelt control is an error.
    if (!isAnyDevice && !device) return {};

    std::vector<DeviceControl> controls;
    for (const DeviceKind& kind : DeviceKinds()) {
        if (!isAnyDevice && kind.device != device) continue;
        const auto [first, end] = kind.controls.equal_range(FoldedName(path.substr(separator + 1)));
        for (auto entry = first; entry != end; ++entry) controls.push_back({kind.device, entry->second});
    }
    if (controls.empty()) throw ContentError(fmt::format("there is no control \"{}\"", path));
    return controls;
}

// Only ASCII capitals change, whatever the locale; other bytes, including those of UTF-8 letters,
// stay as they are. 'G' is 71 and becomes 71 + 32 = 103, which is 'g'.
std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (char& letter : folded) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return folded;
}

}  // namespace velmora::inline engine
