/*
 * Static calls drive the one loading screen, which outlives scene changes and is switched on and
 * off rather than made anew. `_isOpen` holds the last request even while there is no instance, and
 * a screen created later starts out in that state. The pictures arrive one by one from routines,
 * and opening the screen makes sure that one of them shows if any has arrived. Without an
 * instance, the calls log a warning and do nothing more.
 */
#include "core/flow/LoadingScreen.h"

#include "core/assets/AssetLoadUtility.h"
#include "core/util/Log.h"
#include "core/util/RoutineAssistant.h"
#include "engine/base/Random.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/graphics/Text.h"

namespace velmora {
namespace {

constexpr std::string_view NOT_OPENING = "not opening loadingscreen";
constexpr std::string_view NEVER_OPENED = "it probably didn't open";

}  // namespace

void LoadingScreen::Describe(Fields<LoadingScreen>& fields) {
    fields.Add("_loadingProgressBar", &LoadingScreen::_loadingProgressBar)
        .Add("_loc", &LoadingScreen::_loc)
        .Add("_defaultText", &LoadingScreen::_defaultText)
        .Add("_loadingImageryParent", &LoadingScreen::_loadingImageryParent);
}

void LoadingScreen::OnCreate() {
    // The first screen stays the only one, and a later copy leaves before it spawns pictures of
    // its own.
    if (_instance) return Object().Destroy();
    _instance = this;
    Object().KeepAcrossScenes();
    // The assistant runs these routines, not this component, whose object the next line may switch
    // off.
    for (int number = 1; number <= LOADING_SCREEN_COUNT; ++number) RoutineAssistant::AssistRoutine(AddImagery(number));
    // Catches up with an Open or Close that came before the screen existed.
    Object().SetActive(_isOpen);
}

Routine LoadingScreen::AddImagery(int number) {
    const std::string key = fmt::format("VLR3_LoadingScreen{}", number);
    const Ref<SceneObject> imagery = co_await AssetLoadUtility::SpawnAssetAtPath(key, _loadingImageryParent);
    // A picture that cannot be spawned is left out, so the list may be shorter than the count.
    if (!imagery) co_return;
    _loadingScreens.push_back(imagery);
    // The first picture to arrive shows, whatever its number, and the later ones start hidden.
    imagery->SetActive(_loadingScreens.size() == 1);
}

void LoadingScreen::Open(bool resetProgress) {
    _isOpen = true;
    if (auto* screen = InstanceFor("Open(bool)", NOT_OPENING)) screen->Show(screen->_defaultText, resetProgress);
}

void LoadingScreen::Open(const Term& loadingText, bool resetProgress) {
    _isOpen = true;
    if (auto* screen = InstanceFor("Open(LocalizedString, bool)", NOT_OPENING))
        screen->Show(loadingText, resetProgress);
}

void LoadingScreen::Show(const Term& text, bool resetProgress) {
    if (resetProgress) SetLoadingProgress(0);
    SetLoadingProgressInfo(text);
    const auto isShown = [](const Ref<SceneObject>& imagery) { return imagery->IsActiveSelf(); };
    // A picture is drawn only when none shows, so opening an open screen again keeps its picture.
    // Close hides them all, and the next opening draws afresh.
    if (!_loadingScreens.empty() && std::ranges::none_of(_loadingScreens, isShown)) {
        Random::Pick(_loadingScreens)->SetActive(true);
    }
    // Comes last, so that the screen does not appear with the old text or progress.
    Object().SetActive(true);
}

void LoadingScreen::Close() {
    _isOpen = false;
    auto* screen = InstanceFor("Close", NEVER_OPENED);
    if (!screen) return;
    screen->Object().SetActive(false);
    for (SceneObject* imagery : screen->_loadingScreens) imagery->SetActive(false);
}

void LoadingScreen::SetLoadingProgress(float progress) {
    if (auto* screen = InstanceFor("ProgressValue", NEVER_OPENED)) screen->_loadingProgressBar->SetFill(progress);
}

void LoadingScreen::SetLoadingProgressInfo(const Term& info) {
    if (auto* screen = InstanceFor("ProgressInfoChange", NEVER_OPENED)) screen->_loc->SetTerm(info);
}

// Returns null after the warning, so callers have to check. Close without an instance logs
// "LoadingScreen > Close > No instance of loading screen is available, it probably didn't open".
LoadingScreen* LoadingScreen::InstanceFor(std::string_view operation, std::string_view consequence) {
    if (!_instance) {
        Log::PostLog(ESeverity::Warning, "LoadingScreen > {0} > No instance of loading screen is available, {1}",
                     operation, consequence);
    }
    return _instance;
}

}  // namespace velmora
