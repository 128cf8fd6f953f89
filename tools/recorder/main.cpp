/*
 * Records short films of the editor, each from a script of pointer actions at fixed screen points.
 * A script first places what it needs, then creates the film, so the preparations stay out of the
 * picture and the first frame already shows them. The main function runs the chosen scripts one
 * after another, each in a newly opened editor, and gives each a folder of its own for the frames.
 */
#include <CLI/CLI.hpp>

#include "editor/panels/colour/ColourOption.h"
#include "harness/Maps.h"
#include "play/camera/CameraController.h"
#include "recorder/Film.h"

namespace velmora {
namespace {

using Folder = std::filesystem::path;

/// A view of the middle of the map with the select menu above it.
constexpr Vec2i UNDER_THE_MENU{320, 642};
// Width in screen pixels. The height follows as 360, so this view reaches from y 642 down to 282.
constexpr int CLOSE_UP = 640;

// Converts through the camera as it stands at the call, so the thing appears at that screen point
// only until the camera moves.
Ref<Entity> PlaceOnScreen(Journey& game, std::string_view thing, Vec2 screenPoint) {
    return Place(game, thing, CameraController::MainCamera()->ScreenToWorld(screenPoint));
}

void RecordCamera(Journey& game, const Folder& folder) {
    PlaceOnScreen(game, "oak-tree", {520, 390});
    PlaceOnScreen(game, "barrel", {610, 370});
    PlaceOnScreen(game, "detective", {680, 390});
    Film film(game, folder, UNDER_THE_MENU, CLOSE_UP, {760, 480});
    // The second drag retraces the first, as the five notches back below undo the five forward, so
    // the film ends close to how it began.
    film.Drag({760, 480}, {850, 440}, EMouseButton::Right);
    film.Drag({850, 440}, {760, 480}, EMouseButton::Right);
    film.GlideTo({610, 440});
    film.TurnWheel(5);
    film.Wait(0.3f);
    film.TurnWheel(-5);
}

void RecordPlacing(Journey& game, const Folder& folder) {
    // Done by the player and not the film, so choosing the tag isn't recorded.
    game.player.Click("Tag Row/Plants");
    game.StepSeconds(0.5f);
    Film film(game, folder, {0, 432}, 768, {400, 260});
    film.Click(Vec2(196, 60));
    film.Click(Vec2(300, 290));
    // Looked up only after the click that places the plant. Index 0 is that plant only because the
    // script starts with no other entities.
    const Vec2 grip = ScreenPointOn(Entities().at(0));
    film.Drag(grip, grip + Vec2(240, 10));
    film.Wait(0.5f);
}

void RecordMirroring(Journey& game, const Folder& folder) {
    PlaceOnScreen(game, "oak-tree", {500, 340});
    const Ref<Entity> lady = PlaceOnScreen(game, "lady", {455, 350});
    Film film(game, folder, {0, 642}, 800, {300, 400});
    film.Click(ScreenPointOn(lady));
    film.Click("Mirror");
    film.Wait(0.3f);
    film.Click("Forward");
    film.Wait(0.8f);
}

void RecordColouring(Journey& game, const Folder& folder) {
    const Ref<Entity> tree = PlaceOnScreen(game, "oak-tree", {790, 300});
    Film film(game, folder, {126, 642}, 800, {700, 260});
    film.Click(ScreenPointOn(tree));
    film.Click("Recolour");
    // Searched for after the click on "Recolour". The indexes below follow the order of this list,
    // which needs at least 33 entries; adding or reordering colours changes which ones the film
    // picks.
    const auto swatches = Scene::FindComponents<ColourOption>();
    for (const int index : {9, 32}) film.Click(Rect::Of(swatches.at(index)->Object()).ScreenBounds().Centre());
    film.Wait(0.6f);
}

void RecordContainer(Journey& game, const Folder& folder) {
    PlaceOnScreen(game, "wardrobe", {600, 360});
    const Ref<Entity> key = PlaceOnScreen(game, "key", {760, 380});
    Film film(game, folder, UNDER_THE_MENU, CLOSE_UP, {700, 460});
    film.Click(Vec2(600, 430));
    film.Click("Open Container");
    // The key's point is worked out here, after the clicks before it, so the drag starts from
    // where the key is now.
    film.Drag(ScreenPointOn(key), {600, 390});
    film.Click(Vec2(600, 430));
    film.Click("Open Container");
    film.Wait(0.5f);
}

void RecordPath(Journey& game, const Folder& folder) {
    const Vec2 start(520, 400);
    const Ref<Entity> walker = PlaceOnScreen(game, "detective", start);
    Film film(game, folder, UNDER_THE_MENU, CLOSE_UP, {560, 440});
    film.Click(ScreenPointOn(walker));
    film.Click("Character Group/Walk");
    film.Click(Vec2(690, 460));
    film.Click(Vec2(860, 390));
    // The pointer is already on this point, so no glide is shot and the right click comes straight
    // after the pause of the left one.
    film.Click(Vec2(860, 390), EMouseButton::Right);
    film.Click(start);
    film.Click("Preview Walk");
    film.Wait(1.5f);
}

// The key serves both as the name given on the command line and as the folder under "videos", so
// renaming one moves its frames.
const OrderedMap<std::string, void (*)(Journey&, const Folder&)> SCRIPTS{
    {"camera", RecordCamera},    {"place", RecordPlacing},       {"mirror", RecordMirroring},
    {"colour", RecordColouring}, {"container", RecordContainer}, {"path", RecordPath}};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
    using namespace velmora;
    std::vector<std::string> names;
    Folder content = "content";
    CLI::App arguments("Records the tutorial's videos in Velmora's editor.");
    arguments.add_option("videos", names, "Only these");
    arguments.add_option("--content", content, "The folder of the content's sources");
    CLI11_PARSE(arguments, argc, argv);

    for (const auto& [name, record] : SCRIPTS) {
        // With no names given, all scripts run. The loop goes over the scripts and not the names,
        // so a name given twice is recorded once.
        if (!names.empty() && std::ranges::find(names, name) == names.end()) continue;
        Play([&](Journey& game) {
            OpenEditor(game);
            record(game, content / "videos" / name);
        });
    }
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    velmora::LogError("{}", error.what());
    return EXIT_FAILURE;
}
