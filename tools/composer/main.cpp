/*
 * Reads a plan, builds it in the editor and saves the result either as a campaign map or as a
 * preset, according to one flag. A map is turned into text and loaded back for play, then
 * photographed for its preview and for a set of proof pictures, and last has its objectives sought
 * one by one. A preset is saved from the selected objects together with a rendered picture.
 * Problems met on the way are noted as test failures, which let the work continue and decide the
 * exit status at the end.
 */
#include <CLI/CLI.hpp>

#include "characters/containers/ContainerSub.h"
#include "composer/Composer.h"
#include "composer/Pictures.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "harness/Maps.h"
#include "harness/Seeking.h"
#include "map/files/CurrentMapData.h"
#include "map/files/MapSerializer.h"
#include "map/files/PresetRenderer.h"
#include "map/files/PresetSerializer.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

constexpr Vec2i PREVIEW_SIZE(768, 432);
constexpr Vec2i PROOF_SIZE(1920, 1080);
constexpr int MOST_STOREYS = 3;

struct Request {
    std::filesystem::path plan;
    std::filesystem::path content = "content";
    bool isPreset = false;
    /// Views to take further proofs of.
    std::vector<std::array<float, 3>> looks;
};

void WriteProof(const std::string& name, const Pixels& picture) {
    const std::filesystem::path file = ExecutableFolder() / "screenshots" / fmt::format("map-{}.png", name);
    create_directories(file.parent_path());
    WriteFile(file, picture.EncodePng());
}

// Leaves the game with its shift changed and containers opened, so a caller that needs a fresh map
// must load it again.
void WriteProofs(Journey& game, const std::string& name, const Request& request) {
    // The cast keeps the division from being done in integers, where 1920 / 1080 would give 1
    // instead of about 1.78.
    const Vec3 whole = WholeMap(static_cast<float>(PROOF_SIZE.x) / PROOF_SIZE.y);
    const auto photograph = [&](std::string_view state) {
        WriteProof(fmt::format("{}-{}", name, state), Photograph(whole, PROOF_SIZE));
        int number = 0;
        for (const auto& [x, y, size] : request.looks) {
            WriteProof(fmt::format("{}-{}-look-{}", name, state, ++number), Photograph({x, y, size}, PROOF_SIZE));
        }
    };
    photograph("first");
    if (Shift::HasAnyShifts()) {
        ShowShift(game, EShiftMode::Secondary);
        photograph("second");
        ShowShift(game, EShiftMode::Primary);
    }
    WriteProof(name + "-objectives", PhotographObjectives(game));

    ShowShift(game, EShiftMode::Primary);
    // Everything is shut first so that the rounds below start from the same state. Each round
    // looks the containers up afresh, asks every one for its next unopened child and lets half a
    // second pass before the picture, giving "open-1" to "open-3".
    for (ContainerSub* container : Scene::FindComponents<ContainerSub>()) container->CloseCompletely();
    for (int depth = 1; depth <= MOST_STOREYS; ++depth) {
        for (ContainerSub* container : Scene::FindComponents<ContainerSub>()) container->OpenNextUnopenedChild();
        game.StepSeconds(0.5f);
        photograph(fmt::format("open-{}", depth));
    }
    fmt::print("{}: {} objects, {} characters, {} objectives; whole in the view {:.1f} {:.1f} {:.1f}\n", name,
               CurrentMapData::ObjectCount(), CurrentMapData::CharacterCount(), CurrentMapData::ObjectiveCount(),
               whole.x, whole.y, whole.z);
}

void WriteMap(Journey& game, const Plan& plan, const Request& request) {
    const std::filesystem::path stem = request.content / "campaign" / plan.name;
    const std::string text = MapSerializer::MapText();
    // The ending is appended because replacing an extension would cut a name that has a dot:
    // "part.2" becomes "part.2.txt", not "part.txt".
    WriteFile(stem.string() + ".txt", text);

    // The pictures show what was saved, as a player will see it.
    LoadMapText(game, text, EGameState::Playmode);
    game.StepSeconds(2);
    // Taken at 1536 by 864 and halved, which gives smoother edges than a picture taken at the
    // final size.
    WriteFile(stem.string() + ".png", Photograph(plan.preview, 2 * PREVIEW_SIZE).Resized(PREVIEW_SIZE).EncodePng());
    WriteProofs(game, plan.name, request);

    // The proofs have altered the running map, so the search starts from the saved text again.
    LoadMapText(game, text, EGameState::Playmode);
    // Iterates over a copy, so the list may change while an objective is sought. One that throws
    // is noted and the rest are still tried.
    for (const ObjectivePtr& objective : std::vector(Objectives::ObjectiveList()))
        EXPECT_NO_THROW(Seek(game, *objective));
}

void WritePreset(const Plan& plan, const Request& request) {
    std::vector<SceneObject*> objects;
    for (const Ref<Entity>& entity : Entities()) objects.push_back(&entity->Object());
    // The serializer is given only a name, so the objects to save have to be selected before it is
    // called.
    ArchitectSelector::SelectObjects(objects);
    const PresetSerializer::Preset preset = PresetSerializer::SerializePreset(plan.name).value();

    const std::filesystem::path stem = request.content / "presets" / plan.name;
    WriteFile(stem.string() + ".txt", preset.text);
    PresetRenderer::Render(PresetSerializer::GetPathFor(plan.name), preset.bounds,
                           [&](const AssetRef<Texture>& picture) {
                               WriteFile(stem.string() + ".png", picture->ReadPixels().EncodePng());
                           });
}

void Compose(const Request& request) {
    // Read before the game starts, so a plan that can't be read ends the run before an editor is
    // opened.
    const Plan plan = Plan::Read(request.plan);
    Play([&](Journey& game) {
        OpenEditor(game);
        for (const std::string& problem : Composer(game, plan).Build()) ADD_FAILURE() << problem;
        request.isPreset ? WritePreset(plan, request) : WriteMap(game, plan, request);
    });
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
    velmora::Request request;
    CLI::App arguments("Builds a plan in Velmora's editor, and saves it as a map of the campaign or as a preset.");
    arguments.add_option("plan", request.plan, "The plan")->required();
    arguments.add_option("--content", request.content, "The folder of the content's sources");
    arguments.add_flag("--preset", request.isPreset, "Save a built-in preset");
    // Three numbers make one view: 10 4 3 is centred on (10, 4) and 6 high, hence about 10.7 wide
    // at the proofs' shape.
    arguments.add_option("--look", request.looks, "Also photograph this view: x, y and half its height");
    CLI11_PARSE(arguments, argc, argv);

    velmora::Compose(request);
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    velmora::LogError("{}", error.what());
    return EXIT_FAILURE;
}
