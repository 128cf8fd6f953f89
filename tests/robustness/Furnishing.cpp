/*
 * Fills the open map with a fixed scene for the robustness tests and sets which logged errors they
 * put up with.
 */
#include "robustness/Furnishing.h"

#include "harness/Maps.h"
#include "map/movement/MovableSub.h"

namespace velmora {

void Furnish(Journey& game) {
    Place(game, "town-house", {-2.5f, -2});
    Place(game, "chest", {1, -1});
    Place(game, "lockers", {3, 0.5f});
    Place(game, "victorian/gas-lamp", {1, 0.5f});
    Place(game, "barrel", {-2.5f, -1.3f});
    Place(game, "pet-dog", {3, -1});
    MakeObjective(Place(game, "detective", {2, -1.5f}), "Asks questions");
    // `PrepareTranslations` uses this hint and the owl's as keys, and `PrepareMaps` finds the
    // detective by its position, so change them together.
    MakeObjective(Place(game, "duck", {1, -0.8f}), "Quack");
    MakeObjective(Place(game, "owl", {2, 1.5f}), "Who?");
    // Only a thing that has started looks for a container when it moves.
    for (const Ref<Entity>& entity : Entities()) entity->RequireComponent<MovableSub>()->SavedMove(entity->Position());
    game.Step(2);
}

void TolerateErrors(std::vector<std::string> texts) {
    Console::SetListener([texts = std::move(texts)](ESeverity severity, std::string_view message) {
        const auto isPartOfIt = [&](const std::string& text) { return message.find(text) != std::string_view::npos; };
        // A part of the message is enough for a match, and anything milder than an error passes.
        if (severity != ESeverity::Error || std::ranges::any_of(texts, isPartOfIt)) return;
        ADD_FAILURE() << "The game logged: " << message;
    });
}

}  // namespace velmora
