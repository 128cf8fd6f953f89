#pragma once

#include "harness/Maps.h"
#include "harness/Screen.h"

namespace velmora {

/// The player in the editor, with an empty map before them.
class Editor {
public:
    explicit Editor(Journey& journey);

    static Vec2 OnScreen(Vec2 world);
    static std::vector<Vec2> Positions();
    static std::vector<Ref<Entity>> Selected();

    /// Gives whatever the last deed began the time to finish.
    void Settle();
    void Click(std::string_view control);
    void Click(SceneObject& control);
    void Select(const Entity* entity);
    void SelectArea(Vec2 from, Vec2 to);
    void Drag(const Entity* entity, Vec2 distance);
    void Shortcut(EKey key);
    void Undo() { Shortcut(EKey::Z); }
    void Redo() { Shortcut(EKey::Y); }
    void PasteAt(Vec2 world);
    /// Presses a tile of the catalogue, and puts down what comes of it.
    void PlaceFromCatalogue(std::string_view tile, Vec2 world);
    /// Presses the button of the open pop-up that shows this term.
    void Answer(std::string_view term);
    void Reload();

    Journey& game;
    Player& player;
};

/// Runs the script in the editor of a new installation.
void Edit(const std::function<void(Editor&)>& script);

/// The open map's text, a line each, in an order that does not depend on when each thing was made.
std::vector<std::string> SortedRecords();

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

}  // namespace velmora
