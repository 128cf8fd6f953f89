/*
 * Carries out editor actions for the tests as mouse and keyboard input, and lets the game run on
 * after each so that its effects are in place before the next. World positions pass through the
 * main camera to become screen points. Edit ties it together by starting a game, opening the
 * editor in it and handing that editor to the script.
 */
#include "EditorSupport.h"

#include "core/storage/SerializationHelper.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/text/Term.h"
#include "map/files/MapSerializer.h"
#include "play/camera/CameraController.h"

namespace velmora {

Editor::Editor(Journey& journey) : game(journey), player(journey.player) {
    OpenEditor(game);
    Settle();
}

Vec2 Editor::OnScreen(Vec2 world) {
    return CameraController::MainCamera()->WorldToScreen(world);
}

std::vector<Vec2> Editor::Positions() {
    std::vector<Vec2> positions;
    for (const Ref<Entity>& entity : Entities()) positions.emplace_back(entity->Position());
    return positions;
}

std::vector<Ref<Entity>> Editor::Selected() {
    const auto entities = ArchitectSelector::SelectedComponents<Entity>();
    return {entities.begin(), entities.end()};
}

void Editor::Settle() {
    game.StepSeconds(0.5f);
}

void Editor::Click(std::string_view control) {
    player.Click(control);
    Settle();
}

void Editor::Click(SceneObject& control) {
    ClickOn(game, &control);
    Settle();
}

void Editor::Select(const Entity* entity) {
    player.Click(ScreenPointOn(entity));
    Settle();
}

void Editor::SelectArea(Vec2 from, Vec2 to) {
    player.Drag(OnScreen(from), OnScreen(to));
    Settle();
}

// The press is given time to take hold before the pointer moves, so that the movement counts as a
// drag.
void Editor::Drag(const Entity* entity, Vec2 distance) {
    const Vec2 grip = ScreenPointOn(entity);
    player.MoveTo(grip);
    player.MouseDown();
    Settle();
    // Subtracting the screen point of the world's origin cancels the camera's offset and leaves a
    // pure screen distance.
    player.MoveTo(grip + OnScreen(distance) - OnScreen({}));
    player.MouseUp();
    Settle();
}

void Editor::Shortcut(EKey key) {
    player.Press(EKey::LeftCtrl, key);
    Settle();
}

void Editor::PasteAt(Vec2 world) {
    // The shortcut carries no position, so the pointer has to be in place before it is pressed.
    player.MoveTo(OnScreen(world));
    Shortcut(EKey::V);
}

void Editor::PlaceFromCatalogue(std::string_view tile, Vec2 world) {
    Click("Tiles/" + std::string(tile));
    player.Click(OnScreen(world));
    Settle();
}

void Editor::Answer(std::string_view term) {
    // The button is found by its translated text, so callers pass the term's key.
    AnswerPopUp(game, Term(std::string(term)).Translation());
    Settle();
}

void Editor::Reload() {
    SaveAndReload(game);
    Settle();
}

std::vector<std::string> SortedRecords() {
    const std::string text = MapSerializer::MapText();
    std::vector<std::string> lines;
    for (const std::string_view line : SerializationHelper::Split(text, '\n')) lines.emplace_back(line);
    std::ranges::sort(lines);
    return lines;
}

void Edit(const std::function<void(Editor&)>& script) {
    Play([&](Journey& game) {
        Editor editor(game);
        script(editor);
    });
}

}  // namespace velmora
