/*
 * Gives the player's options their effect and keeps the stored display choices in line with the
 * real window. Language, sound, camera and editor options act as soon as they change, while Vsync,
 * resolution and window mode are queued as actions until Apply runs them or they are cleared.
 * Resolutions are stored as positions in the list of distinct sizes, so filling the dropdown,
 * finding the present size and applying a choice all have to build that list in the same way. At
 * start-up the stored choices are applied first and then compared with what the display really
 * shows.
 */
#include "ui/settings/Options.h"

#include "core/audio/SoundManager.h"
#include "core/storage/SaveData.h"
#include "core/util/Log.h"
#include "editor/tools/grid/ArchitectGrid.h"
#include "editor/tools/grid/GridRenderer.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/gui/controls/Dropdown.h"
#include "engine/platform/Display.h"
#include "engine/text/Localisation.h"
#include "map/files/MapSerializer.h"
#include "play/camera/CameraController.h"
#include "ui/tooltips/UITooltipAttachment.h"

namespace velmora {

namespace {

constexpr int FRAMES_PER_SECOND = 60;
/// In the order of `EWindowMode`, whose numbers are stored.
constexpr std::array WINDOW_MODE_TERMS{"SETTINGS/EXCLUSIVE_FULL_SCREEN", "SETTINGS/FULL_SCREEN_WINDOW",
                                       "SETTINGS/MAXIMISED_WINDOW", "SETTINGS/WINDOWED"};

void WarnUnknown(EToggleOptions option) {
    Log::PostLog(ESeverity::Warning, "Seems like you forgot to implement a certain toggle functionality: {0}",
                 static_cast<int>(option));
}

void WarnUnknown(ESliderOptions option) {
    Log::PostLog(ESeverity::Warning, "Seems like you forgot to implement a certain slider functionality: {0}",
                 static_cast<int>(option));
}

void WarnUnknown(EDropdownOptions option) {
    Log::PostLog(ESeverity::Warning, "Seems like you forgot to implement a certain dropdown functionality: {0}",
                 static_cast<int>(option));
}

/// In the order in which each first comes.
std::vector<Vec2i> Distinct(std::span<const Vec2i> resolutions) {
    // A linear search keeps the platform's order, which sorting would not: A, B, A, C becomes A,
    // B, C. The order matters because positions in this list are what is stored.
    std::vector<Vec2i> distinct;
    for (const Vec2i& size : resolutions) {
        if (std::ranges::find(distinct, size) == distinct.end()) distinct.push_back(size);
    }
    return distinct;
}

std::optional<int> CurrentResolutionIndex() {
    const std::vector<Vec2i> resolutions = Options::GetUniqueResolutions();
    // A maximised window and a borderless one over the whole screen have the desktop's resolution, whatever their size.
    const EWindowMode mode = Display::WindowMode();
    const bool isDesktop = mode == EWindowMode::MaximisedWindow || mode == EWindowMode::FullScreenWindow;
    const auto found = std::ranges::find(resolutions, isDesktop ? Display::DesktopResolution() : Display::Resolution());
    // A window that the player has dragged to a size outside the list has no index.
    if (found == resolutions.end()) return std::nullopt;
    return static_cast<int>(found - resolutions.begin());
}

}  // namespace

void Options::LoadAndApplyOptions() {
    if (const auto language = SaveData::TryGetInt(EDropdownOptions::Language)) {
        SetLanguage(*language);
    } else {
        // With no language stored, the one in use is stored and nothing is switched.
        DropdownReset(EDropdownOptions::Language);
    }
    SetVsync(SaveData::GetBool(EToggleOptions::Vsync));
    SetResolutionAndWindowMode(SaveData::GetInt(EDropdownOptions::Resolution),
                               SaveData::GetInt(EDropdownOptions::WindowMode));
    // A stored choice may name a size that this display does not offer, or a mode that it cannot give.
    StoreDisplayInEffect();
    // Removed first, so that loading again does not leave two subscriptions. Both come after the
    // check above, which covers the changes made by loading itself.
    Display::OnWindowChanged().Unsubscribe(&StoreDisplayInEffect);
    Display::OnWindowChanged().Subscribe(&StoreDisplayInEffect);
    // A serializer that is already initialised keeps its present auto-save state.
    if (const auto serializer = MapSerializer::Instance(); serializer && !serializer->Initialized()) {
        serializer->ApplyStoredAutoSave();
    }
    _isLoaded = true;
}

void Options::ToggleChange(EToggleOptions option, bool value) {
    // Every case returns, so the warning at the end is reached only by a value that has no case.
    // The grid and auto-save cases do nothing while their object does not exist. Apart from Vsync,
    // the cases flip the present state without reading `value`, so a call has to stand for one
    // real change.
    switch (option) {
        case EToggleOptions::GridSnap:
            if (ArchitectGrid::Instance()) ArchitectGrid::ToggleSnapping();
            return;
        case EToggleOptions::GridVisual:
            if (ArchitectGrid::Instance()) GridRenderer::Toggle();
            return;
        case EToggleOptions::Vsync:
            // Captured by value, since the action runs long after this call has returned. It also
            // does the storing, so a change that is dropped leaves no trace in the save data.
            _actionsWaitingForApply.emplace_back([=] {
                SetVsync(value);
                SaveData::SetBool(option, value);
            });
            return;
        case EToggleOptions::AutoSave:
            if (const auto serializer = MapSerializer::Instance()) serializer->ToggleAutoSave();
            return;
        case EToggleOptions::ToolTips:
            UITooltipAttachment::EnableToolTips = !UITooltipAttachment::EnableToolTips;
            return;
    }
    WarnUnknown(option);
}

void Options::SliderChange(ESliderOptions option, float value) {
    switch (option) {
        case ESliderOptions::MasterVolume: return SoundManager::SetVolume(SoundManager::MasterVolume, value);
        case ESliderOptions::FXVolume: return SoundManager::SetVolume(SoundManager::EffectsVolume, value);
        case ESliderOptions::MusicVolume: return SoundManager::SetVolume(SoundManager::MusicVolume, value);
        case ESliderOptions::UIVolume: return SoundManager::SetVolume(SoundManager::UiVolume, value);
        case ESliderOptions::SpeechVolume: return SoundManager::SetVolume(SoundManager::SpeechVolume, value);
        case ESliderOptions::CameraMoveSpeed:
            if (const auto camera = CameraController::Instance()) camera->SetMoveButtonSpeedModifier(value);
            return;
        case ESliderOptions::CameraZoomSpeed:
            if (const auto camera = CameraController::Instance()) camera->SetZoomSpeedModifier(value);
            return;
        case ESliderOptions::InteractionRange: ArchitectSelector::Instance().ClickRadiusModifier = value; return;
    }
    WarnUnknown(option);
}

void Options::DropdownChange(EDropdownOptions option, int value) {
    switch (option) {
        case EDropdownOptions::Language: return SetLanguage(value);
        case EDropdownOptions::Resolution:
        case EDropdownOptions::WindowMode:
            _actionsWaitingForApply.emplace_back([=] {
                const bool isResolution = option == EDropdownOptions::Resolution;
                // The other setting is passed as `UNCHANGED`, so that two waiting choices do not
                // undo each other: window mode 3 becomes the call (-1, 3).
                SetResolutionAndWindowMode(isResolution ? value : UNCHANGED, isResolution ? UNCHANGED : value);
                SaveData::SetInt(option, value);
            });
            return;
    }
    WarnUnknown(option);
}

void Options::ApplyBufferedActions() {
    // The queue is emptied before the first action runs. A dropdown that hears of the window
    // change meanwhile finds nothing waiting and may follow the window, and an action added during
    // the loop cannot disturb it. Actions run in the order of the choices, so after picking
    // resolution 2 and then 4, both are asked for and 4 comes last.
    for (const auto& action : std::exchange(_actionsWaitingForApply, {})) action();
}

void Options::DropdownInit(EDropdownOptions option, Dropdown& dropdown) {
    // Cleared first because a dropdown that follows the window is filled again each time, and the
    // choices would otherwise pile up.
    dropdown.ClearOptions();
    switch (option) {
        case EDropdownOptions::Language:
            for (const Language& language : Localisation::Languages()) dropdown.AddOption(language.name);
            // Leaves before the store at the end; a missing language is stored by
            // `LoadAndApplyOptions`.
            return;
        case EDropdownOptions::Resolution:
            for (const Vec2i& size : GetUniqueResolutions()) dropdown.AddOption(fmt::format("{} x {}", size.x, size.y));
            break;
        case EDropdownOptions::WindowMode:
            for (const char* term : WINDOW_MODE_TERMS) dropdown.AddTerm(Term(term));
            break;
        default: return WarnUnknown(option);
    }
    if (!SaveData::TryGetInt(option)) DropdownReset(option);
}

void Options::DropdownReset(EDropdownOptions option) {
    switch (option) {
        case EDropdownOptions::Language: return SaveData::SetInt(option, Localisation::LanguageIndex());
        case EDropdownOptions::Resolution:
            // If the present size is not in the list, the stored index stays as it was.
            if (const auto index = CurrentResolutionIndex()) SaveData::SetInt(option, *index);
            return;
        case EDropdownOptions::WindowMode: return SaveData::SetInt(option, static_cast<int>(Display::WindowMode()));
    }
    WarnUnknown(option);
}

void Options::StoreDisplayInEffect() {
    // What was asked for may not be what the system granted, and what is stored is what the next start asks for.
    const std::optional<int> resolution = CurrentResolutionIndex();
    // Only a choice that is already stored is corrected; a missing one stays missing until
    // `DropdownInit` or Apply stores it. An empty `resolution` also differs from a stored index,
    // but the reset then finds no index either and stores nothing.
    if (const auto stored = SaveData::TryGetInt(EDropdownOptions::Resolution); stored && resolution != stored) {
        DropdownReset(EDropdownOptions::Resolution);
    }
    const int mode = static_cast<int>(Display::WindowMode());
    if (const auto stored = SaveData::TryGetInt(EDropdownOptions::WindowMode); stored && mode != stored) {
        DropdownReset(EDropdownOptions::WindowMode);
    }
}

void Options::SetLanguage(int index) {
    Localisation::SetLanguage(index);
}

void Options::SetResolutionAndWindowMode(int resIndex, int windowModeIndex) {
    const auto asked = DisplayAskedFor(resIndex, windowModeIndex, Display::Resolutions(),
                                       {Display::Resolution(), Display::WindowMode()});
    // An empty answer means that an index was out of range, and the display is not touched at all.
    if (asked) Display::SetResolution(asked->resolution, asked->mode);
}

std::optional<Options::DisplaySettings> Options::DisplayAskedFor(int resIndex, int windowModeIndex,
                                                                 std::span<const Vec2i> platformResolutions,
                                                                 DisplaySettings current) {
    // A stored index counts the platform's own list, in which a size offered at several refresh rates comes more than
    // once; one past the distinct sizes still names something, and keeps the present size.
    if (windowModeIndex >= std::ssize(WINDOW_MODE_TERMS) || resIndex >= std::ssize(platformResolutions)) {
        return std::nullopt;
    }
    // Suppose the platform lists 1920 x 1080 twice and then 2560 x 1440, which makes two distinct
    // sizes. Index 1 gives 2560 x 1440, index 2 keeps the present size, and index 3 has already
    // been refused above together with any window mode that came with it. A negative index, such
    // as `UNCHANGED`, passes the check above and leaves its setting as it is in `current`.
    const std::vector<Vec2i> resolutions = Distinct(platformResolutions);
    if (resIndex >= 0 && resIndex < std::ssize(resolutions)) current.resolution = resolutions[resIndex];
    if (windowModeIndex >= 0) current.mode = static_cast<EWindowMode>(windowModeIndex);
    return current;
}

void Options::SetVsync(bool) {
    // Start-up relies on this call for the frame cap and for keeping the screen awake as well.
    Display::SetVsync(false);
    Display::SetFrameRateCap(FRAMES_PER_SECOND);
    Display::SetScreenSleepAllowed(false);
}

std::vector<Vec2i> Options::GetUniqueResolutions() {
    return Distinct(Display::Resolutions());
}

}  // namespace velmora
