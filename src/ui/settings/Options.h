#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/storage/OptionKeys.h"
#include "engine/base/Math.h"

namespace velmora {

inline namespace engine {
class Dropdown;
enum class EWindowMode;
}  // namespace engine

/// What the player's options do: at start-up, when one is changed, and for those of the display, on Apply.
class Options {
public:
    /// For a resolution or a window mode: leave it as it is.
    static constexpr int UNCHANGED = -1;

    static bool IsLoaded() { return _isLoaded; }
    static void LoadAndApplyOptions();

    static void ToggleChange(EToggleOptions option, bool value);
    static void SliderChange(ESliderOptions option, float value);
    static void DropdownChange(EDropdownOptions option, int value);

    static void ApplyBufferedActions();
    static void ClearBufferedActions() { _actionsWaitingForApply.clear(); }
    static bool HasBufferedActions() { return !_actionsWaitingForApply.empty(); }

    /// Fills in the choices, and stores the one in effect if none is stored.
    static void DropdownInit(EDropdownOptions option, Dropdown& dropdown);
    /// Stores the choice that is in effect.
    static void DropdownReset(EDropdownOptions option);

    // An index that names nothing changes nothing.
    static void SetLanguage(int index);
    static void SetResolutionAndWindowMode(int resIndex, int windowModeIndex);

    struct DisplaySettings {
        Vec2i resolution;
        EWindowMode mode;
        bool operator==(const DisplaySettings&) const = default;
    };
    /// What `SetResolutionAndWindowMode` asks of a display that offers these sizes and now shows `current`.
    static std::optional<DisplaySettings> DisplayAskedFor(int resIndex, int windowModeIndex,
                                                          std::span<const Vec2i> platformResolutions,
                                                          DisplaySettings current);
    /// The game paces its own frames, whatever the option says.
    static void SetVsync(bool enabled);
    static std::vector<Vec2i> GetUniqueResolutions();

private:
    /// Once the window has changed, by a request or by the player.
    static void StoreDisplayInEffect();

    static inline bool _isLoaded = false;
    static inline std::vector<std::function<void()>> _actionsWaitingForApply;
};

}  // namespace velmora
