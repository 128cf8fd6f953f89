/*
 * Drives the editor by clicks and keys to check how a selection becomes a preset, how that preset
 * returns to a map, and when an existing one may be replaced. The helpers select, save and place
 * as a player would; the tests then compare the files on disk with the runtime list of
 * EntityDataCollection. An Installation outlives the games played on it, so what is written before
 * or during one Play is there for the next.
 */
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/MapTest.h"
#include "map/files/PresetSerializer.h"
#include "map/rendering/IRendererTouchpoint.h"
#include "play/objectives/Objectives.h"
#include "ui/windows/UIWindow.h"

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

const std::vector<EntityDataCollection::Preset>& PlayerPresets() {
    return EntityDataCollection::Instance()->PresetEntityDataRuntime;
}

void SelectAll(Journey& game) {
    for (const Ref<Entity>& entity : Entities()) ArchitectSelector::SelectObject(&entity->Object());
    game.Step();
}

void SavePresetAs(Journey& game, std::string_view name) {
    // A window that is still open is filled in again, so another name can be tried after a
    // refusal.
    if (!UIWindow::IsAnyOpen()) game.player.Click("Save As Preset");
    game.StepSeconds(1);
    Fill(game, "Preset Name", name);
    game.Screenshot("window-save-preset");
    game.player.Click("Confirm Preset");
    game.StepSeconds(1);
}

/// Places a preset from the catalogue, and gives its entities from the left to the right.
std::vector<Ref<Entity>> PlacePreset(Journey& game, std::string_view name) {
    game.player.Click("Preset");
    game.StepSeconds(0.5f);
    game.Screenshot("catalogue-presets");
    game.player.Click(fmt::format("Tiles/{}", name));
    game.player.MoveTo(Vec2(640, 400));
    game.StepSeconds(0.5f);
    game.player.Click(Vec2(640, 400));
    game.StepSeconds(0.5f);
    // This is everything on the map, so it equals the preset only if the map was empty before.
    // Things that share an x come in no fixed order.
    std::vector<Ref<Entity>> placed = Entities();
    std::ranges::sort(placed, {}, [](const Entity* entity) { return entity->Position().x; });
    return placed;
}

int OrderAt(Vec2 position) {
    return EntityAt(position)->GetComponent<IRendererTouchpoint>()->GetSortingOrder(false);
}

TEST(Preset, IsSavedWithAPictureAndPlacedAfterARestart) {
    Installation machine;
    machine.Play([&](Journey& game) {
        OpenEditor(game);
        Place(game, "barrel", {1, 1});
        MakeObjective(Place(game, "sack", {1.25f, 0.75f}), "a sack");
        Place(game, "crate", {1.5f, 1.25f});
        SelectAll(game);
        SavePresetAs(game, "Cargo");
        EXPECT_FALSE(UIWindow::IsAnyOpen());
        EXPECT_THAT(ArchitectSelector::AllSelectedObjects(), SizeIs(3));
        EXPECT_THAT(PlayerPresets(), SizeIs(1));
        EXPECT_NO_THROW(ScreenPointOn(EntityAt({1, 1})));
    });
    // One heading line and one line for each of the three records.
    EXPECT_EQ(std::ranges::count(machine.Read("SavedPresets/Cargo.preset"), '\n'), 4);
    const Pixels picture = Pixels::Decode(machine.Read("SavedPresets/Cargo.preset.png")).value();
    EXPECT_EQ(picture.Size(), Vec2i(256));
    // The middle is covered and the corner is clear, so the picture is taken without any ground
    // behind the things.
    EXPECT_EQ(picture.At({128, 128}).a, 255);
    EXPECT_EQ(picture.At({0, 0}).a, 0);

    machine.Play([&](Journey& game) {
        OpenEditor(game);
        ASSERT_THAT(PlayerPresets(), SizeIs(1));
        EXPECT_THAT(PlayerPresets().front()->Tags, testing::IsSupersetOf({"Preset", "Street", "Food"}));
        const std::vector<Ref<Entity>> placed = PlacePreset(game, "Cargo");
        ASSERT_THAT(placed, SizeIs(3));
        const Vec2 barrel = placed[0]->Position();
        // These are the offsets of the first game: the sack at (1.25, 0.75) less the barrel at (1,
        // 1) gives (0.25, -0.25).
        const Vec2 sack = barrel + Vec2(0.25f, -0.25f), crate = barrel + Vec2(0.5f, 0.25f);
        // The sack was an objective when it was saved, but its placed copy is not.
        EXPECT_THAT(Objectives::ObjectiveList(), IsEmpty());
        EXPECT_GT(OrderAt(sack), OrderAt(barrel));
        EXPECT_GT(OrderAt(barrel), OrderAt(crate));

        ArchitectSelector::SelectObjects({&placed[0]->Object()});
        game.player.Press(EKey::Delete);
        game.StepSeconds(0.5f);
        ASSERT_THAT(Entities(), SizeIs(2));
        // From here the things are found by position, because placed[0] refers to the barrel that
        // was deleted.
        game.player.Press(EKey::LeftCtrl, EKey::Z);
        game.StepSeconds(0.5f);
        EXPECT_GT(OrderAt(sack), OrderAt(barrel));
        EXPECT_GT(OrderAt(barrel), OrderAt(crate));

        EntityDataCollection::Instance()->RemoveRuntimePresetData("Cargo");
        EXPECT_THAT(machine.Files(), testing::Each(testing::Not(testing::HasSubstr("Cargo"))));
    });
}

TEST(Preset, ThatIsBuiltInHasAPictureAndOnlyRecordsThatStillRead) {
    Play([](Journey& game) {
        const auto& presets = EntityDataCollection::Instance()->PresetEntityData;
        ASSERT_THAT(presets, SizeIs(testing::Ge(3)));
        OpenEditor(game);
        for (const auto& preset : presets) {
            SCOPED_TRACE(preset->PresetName);
            EXPECT_TRUE(preset->Texture);
            // PLAIN_HEADER takes the place of the preset's own first line. Without a line break,
            // npos + 1 wraps to 0 and the whole text is kept.
            const std::string records = preset->PresetData.substr(preset->PresetData.find('\n') + 1);
            LoadMapText(game, std::string(PLAIN_HEADER) + records);
            // Each record ends in a line break, so a record that cannot be read shows up as one
            // entity too few.
            EXPECT_EQ(std::ssize(Entities()), std::ranges::count(records, '\n'));
        }
    });
}

TEST(Preset, ReplacesAnotherOnlyOnceConfirmedAndWritten) {
    Installation machine;
    machine.Write("SavedPresets/Cargo.preset", "Cargo;0|0|0\n");
    machine.Play([&](Journey& game) {
        OpenEditor(game);
        Place(game, "barrel");
        SelectAll(game);
        // The question mark stands for a list that does not hold exactly one preset, so a
        // duplicate or a loss fails the comparison too.
        const auto listedText = [] { return PlayerPresets().size() == 1 ? PlayerPresets().front()->PresetData : "?"; };

        SavePresetAs(game, "../Cargo");
        ExpectPopUp(game, "SAVING/PRESET_INVALID_NAME");
        SavePresetAs(game, "Cargo");
        ExpectPopUp(game, "SAVING/REPLACE_PRESET", "Cancel");
        EXPECT_EQ(listedText(), "Cargo;0|0|0\n");

        std::filesystem::remove(machine.Path("SavedPresets/Cargo.preset"));
        // A folder that is not empty now has the name of the preset's file, so the confirmed write
        // cannot succeed.
        machine.Write("SavedPresets/Cargo.preset/in the way", "");
        SavePresetAs(game, "Cargo");
        ExpectPopUp(game, "SAVING/REPLACE_PRESET", "Replace");
        ExpectPopUp(game, "SAVING/FAILED");
        // The list keeps the old text, so it may change only after the file has been written.
        EXPECT_EQ(listedText(), "Cargo;0|0|0\n");

        std::filesystem::remove_all(machine.Path("SavedPresets/Cargo.preset"));
        SavePresetAs(game, "Cargo");
        ExpectPopUp(game, "SAVING/REPLACE_PRESET", "Replace");
        EXPECT_EQ(listedText(), machine.Read("SavedPresets/Cargo.preset"));
    });
}

}  // namespace
}  // namespace velmora
