/*
 * Reads the interface by object path and works its controls through the simulated player. The
 * queries all go through one filter that keeps active objects whose path matches, in scene order,
 * and they look at the scene as it is now without stepping the game. The actions do step it, and
 * pause where the interface needs time to unfold or react. Questions about state answer with a
 * value, while an action whose target is missing throws.
 */
#include "harness/Screen.h"

#include "engine/gui/controls/Control.h"
#include "engine/gui/graphics/Text.h"
#include "support/ObjectPath.h"
#include "ui/popups/PopUpButton.h"

namespace velmora {
namespace {

constexpr float UNFOLD_SECONDS = 0.5f;

template <class T>
std::vector<T*> ShownAt(std::string_view path) {
    std::vector<T*> shown = Scene::FindComponents<T>(ESearch::IncludeInactive);
    // Inactive objects are searched and then dropped here, which leaves the order of the remaining
    // ones as the scene gave it; `IsUsable` relies on that order.
    std::erase_if(shown, [&](const T* each) { return !each->Object().IsActive() || !IsNamedBy(each->Object(), path); });
    return shown;
}

}  // namespace

bool IsShown(std::string_view path) {
    return !ShownAt<Rect>(path).empty();
}

bool IsUsable(std::string_view path) {
    const std::vector<Control*> controls = ShownAt<Control>(path);
    if (controls.empty()) throw std::runtime_error(fmt::format("No control \"{}\" shows", path));
    // Where several controls share the path, the last one in scene order decides.
    return controls.back()->IsUsable();
}

std::vector<std::string> TextsOf(std::string_view path) {
    std::vector<std::string> texts;
    for (const Text* text : ShownAt<Text>(path)) texts.push_back(text->Value());
    return texts;
}

std::string TextOf(std::string_view path) {
    const std::vector<std::string> texts = TextsOf(path);
    // Without exactly one match the count takes the place of the text, as in "(0 texts)" or "(2
    // texts)", so a failed comparison says what went wrong.
    return texts.size() == 1 ? texts.front() : fmt::format("({} texts)", texts.size());
}

std::vector<std::pair<int, Vec2i>> ScreensInEveryLanguage() {
    std::vector<std::pair<int, Vec2i>> screens;
    for (const int language : {0, 1}) {
        for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2560, 1080)})
            screens.emplace_back(language, size);
    }
    return screens;
}

std::vector<std::pair<std::string, Box>> InkBelow(std::string_view path) {
    std::vector<std::pair<std::string, Box>> ink;
    for (const Rect* above : ShownAt<Rect>(path)) {
        // The box encloses the laid-out letters and not the object's rectangle, so two texts whose
        // rectangles overlap need not have overlapping ink.
        for (const Text* text : above->GetComponentsBelow<Text>()) {
            // A tooltip's own words are not what it may cover.
            if (!text->Value().empty() && !IsNamedBy(text->Object(), "Tooltip/Tooltip Text"))
                ink.emplace_back(text->Value(), text->Object().LocalToWorld().Enclose(text->Block().Bounds()));
        }
    }
    return ink;
}

Box TooltipOf(Journey& game, std::string_view control) {
    constexpr float REST_SECONDS = 0.5f;
    game.player.MoveTo(control);
    game.StepSeconds(REST_SECONDS);
    for (const Rect* tooltip : ShownAt<Rect>(fmt::format("{}/Tooltip", control))) return tooltip->ScreenBounds();
    throw std::runtime_error(fmt::format("\"{}\" shows no tooltip", control));
}

void ClickOn(Journey& game, Ref<SceneObject> object) {
    // The player can only be told what to click by its name.
    const std::string name = object->Name();
    object->SetName("Wanted");
    const Vec2 point = game.player.Reach("Wanted");
    // The old name is back before the click, so whatever the click sets off sees the object as it
    // was.
    object->SetName(name);
    game.player.Click(point);
}

void Fill(Journey& game, std::string_view field, std::string_view text) {
    game.player.Click(field);
    // The click has given the field the focus, so the shortcut selects its content and Backspace
    // empties it. An empty `text` thus clears the field.
    game.player.Press(EKey::LeftCtrl, EKey::A);
    game.player.Press(EKey::Backspace);
    game.player.Type(text);
}

void Choose(Journey& game, std::string_view dropdown, std::string_view option) {
    game.player.Click(dropdown);
    game.StepSeconds(UNFOLD_SECONDS);
    const auto texts = Scene::FindComponents<Text>();
    // The search runs backwards, so of several texts in the dropdown that read the same, the last
    // in scene order is clicked.
    const auto found = std::ranges::find_if(texts.rbegin(), texts.rend(), [&](const Text* text) {
        return text->Value() == option &&
               IsNamedBy(text->Object(), fmt::format("{}/{}", dropdown, text->Object().Name()));
    });
    if (found == texts.rend()) throw std::runtime_error(fmt::format("There is no option \"{}\"", option));
    ClickOn(game, &(*found)->Object());
    game.StepSeconds(UNFOLD_SECONDS);
}

void AnswerPopUp(Journey& game, std::string_view button) {
    for (const PopUpButton* offered : Scene::FindComponents<PopUpButton>()) {
        if (offered->GetComponentBelow<Text>()->Value() == button) return ClickOn(game, &offered->Object());
    }
    throw std::runtime_error(fmt::format("No pop-up offers \"{}\"", button));
}

}  // namespace velmora
