#include <fstream>

#include "EditorSupport.h"
#include "core/flow/PlaymodeChanger.h"
#include "core/storage/SerializationHelper.h"
#include "map/files/MapSerializer.h"
#include "map/movement/MovementController.h"
#include "map/movement/PathSub.h"
#include "map/shifts/Shift.h"

namespace velmora {
namespace {

/// Something that a player does in a test play, or that an author does before it, to one thing of the map.
struct Deed {
    const char* what;
    const char* thing;
    Vec2 at;
    bool byAuthor = false;
    bool inPlay = true;
};

/// The lines of the map's text that are not as they were, as they are now, or the whole text if it has other lines.
std::vector<std::string> ChangedSince(const std::string& before) {
    using SerializationHelper::LINE_SEPARATOR;
    const TextParts old = SerializationHelper::Split(before, LINE_SEPARATOR);
    const std::string now = MapSerializer::MapText();
    const TextParts lines = SerializationHelper::Split(now, LINE_SEPARATOR);
    if (lines.size() != old.size()) return {now};
    std::vector<std::string> changed;
    for (const std::string_view line : lines) {
        if (std::ranges::find(old, line) == old.end()) changed.emplace_back(line);
    }
    return changed;
}

void ClickOnThing(Editor& editor, const Entity* entity) {
    editor.player.Click(ScreenPointOn(entity));
    editor.game.StepSeconds(0.5f);
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Whatever a play has changed, a save writes the map that its author made and the play goes on as the player left it,
// also the autosave on entering the play, which may come after the listeners that set the play going.
TEST(TestPlay, SavesTheAuthorsMapAndGoesOnAsThePlayerLeftIt) {
    Edit([&](Editor& editor) {
        Journey& game = editor.game;
        LoadMapText(game, "Harbour;2;1@2;;0;0;0\n");
        const std::vector<Ref<Entity>> things = {Place(game, "gas-lamp", {-6, -2}), Place(game, "desk-fan", {-3, -2}),
                                                 Place(game, "surprise-box", {0, -2}), Place(game, "chest", {3, -2})};
        // The author opens a chest, which the play closes as it starts.
        const Ref<Entity> opened = Place(game, "chest", {6, -2});
        editor.player.Click(ScreenPointOn(opened), EMouseButton::Middle);
        game.StepSeconds(0.5f);
        // On its way for longer than the test lasts.
        const Ref<Entity> walker = Place(game, "detective", {-8, 2});
        ASSERT_TRUE(walker->GetComponent<PathSub>());
        for (const Vec2& point : {Vec2(-8, 2), Vec2(40, 2)}) walker->GetComponent<PathSub>()->AddPoint(point);
        editor.Settle();
        const std::string made = MapSerializer::MapText();
        const std::string file = MapSerializer::GetFolderPath(false, {}, true);
        const auto* walking = walker->GetComponent<MovementController>();
        // Switched on again, the autosave listens after everything that the map holds.
        MapSerializer::Instance()->ToggleAutoSave();
        MapSerializer::Instance()->ToggleAutoSave();

        SwitchTo(game, EGameState::ArchitectPlaymode);
        EXPECT_EQ(FileText(file), made) << "the autosave";
        for (const Ref<Entity>& thing : things) ClickOnThing(editor, thing);
        game.StepUntil([&] { return walker->Position().x > -2; });
        const std::string played = EntityRecords();
        const TextParts authors = SerializationHelper::Split(made, '\n');
        const TextParts plays = SerializationHelper::Split(played, '\n');
        ASSERT_EQ(plays.size() + 1, authors.size());
        for (std::size_t thing = 0; thing <= things.size(); ++thing) {
            EXPECT_NE(plays[thing], authors[thing + 1]) << "the play has changed " << plays[thing];
        }

        std::filesystem::remove(file);
        // Ctrl+S belongs to the editor's keys, which a play switches off; the upload's save is such a save.
        game.player.Press(EKey::LeftCtrl, EKey::S);
        game.Step(2);
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_TRUE(MapSerializer::Instance()->SerializeMap(false, false));
        game.Step(2);
        EXPECT_EQ(FileText(file), made);
        EXPECT_EQ(MapSerializer::MapText(), made);
        EXPECT_EQ(EntityRecords(), played);
        const float reached = walker->Position().x;
        EXPECT_GT(reached, -2) << "the walker stays where it was";
        game.StepSeconds(1);
        EXPECT_TRUE(walking->IsMoving());
        EXPECT_GT(walker->Position().x, reached + 1) << "the walker walks on";

        SwitchTo(game, EGameState::Architect);
        game.StepSeconds(1);
        EXPECT_EQ(MapSerializer::MapText(), made);
    });
}

// Everything that a play changes, it changes in the author's map only for as long as the play lasts.
TEST(TestPlay, GivesTheMapBackAsItsAuthorLeftItWhateverThePlayerDid) {
    const Deed deeds[] = {
        {"a lamp switched", "gas-lamp", {-6, -2}},
        {"a loop started", "desk-fan", {-3, -2}},
        {"a swap clicked", "surprise-box", {0, -2}},
        {"a swap that its author turned", "surprise-box", {0, -2}, true, false},
        {"a swap that its author turned, clicked", "surprise-box", {0, -2}, true},
        {"a looping swap clicked", "parasol", {3, -2}},
        {"a chest opened", "chest", {6, -2}},
        {"a chest that its author opened", "chest", {6, -2}, true, false},
        {"an effect played", "coin", {-6, 2}},
        {"a bush shaken", "bush", {-3, 2}},
        {"an objective found", "teddy-bear", {0, 2}},
    };
    Edit([&](Editor& editor) {
        Journey& game = editor.game;
        LoadMapText(game, "Harbour;2;1@2;;0;0;0\n");
        for (const Deed& deed : deeds) {
            if (!std::ranges::any_of(Entities(), [&](const Ref<Entity>& e) { return Vec2(e->Position()) == deed.at; }))
                Place(game, deed.thing, deed.at);
        }
        MakeObjective(EntityAt({0, 2}), "a bear");
        editor.Settle();
        const std::string made = MapSerializer::MapText();

        for (const Deed& deed : deeds) {
            SCOPED_TRACE(deed.what);
            LoadMapText(game, made);
            const Ref<Entity> thing = EntityAt(deed.at);
            std::string before = MapSerializer::MapText();
            if (deed.byAuthor) {
                // The editor's gesture that opens containers, and turns a swap.
                editor.player.Click(Editor::OnScreen(deed.at + Vec2(0, 0.5f)), EMouseButton::Middle);
                game.StepSeconds(0.5f);
                EXPECT_THAT(ChangedSince(before), testing::SizeIs(1));
                before = MapSerializer::MapText();
            }
            SwitchTo(game, EGameState::ArchitectPlaymode);
            if (deed.inPlay) ClickOnThing(editor, thing);
            SwitchTo(game, EGameState::Architect);
            game.StepSeconds(1);
            EXPECT_THAT(ChangedSince(before), testing::IsEmpty());
        }

        SCOPED_TRACE("a shift");
        LoadMapText(game, made);
        const std::string before = MapSerializer::MapText();
        SwitchTo(game, EGameState::ArchitectPlaymode);
        Shift::ShiftToNext(0, 0);
        game.StepSeconds(2);
        SwitchTo(game, EGameState::Architect);
        game.StepSeconds(1);
        EXPECT_THAT(ChangedSince(before), testing::IsEmpty());
    });
}

TEST(TestPlay, GivesBackAHouseWithTheStoreysThatItsAuthorOpened) {
    Edit([&](Editor& editor) {
        Journey& game = editor.game;
        const Ref<Entity> house = Place(game, "town-house");
        for (int opened = 0; opened < 3; ++opened) {
            SCOPED_TRACE(opened);
            const std::string before = MapSerializer::MapText();
            SwitchTo(game, EGameState::ArchitectPlaymode);
            ClickOnThing(editor, house);
            SwitchTo(game, EGameState::Architect);
            game.StepSeconds(1);
            EXPECT_THAT(ChangedSince(before), testing::IsEmpty());
            // The editor's gesture opens one storey more.
            editor.player.Click(ScreenPointOn(house), EMouseButton::Middle);
            game.StepSeconds(0.5f);
            EXPECT_THAT(ChangedSince(before), testing::SizeIs(1));
        }
    });
}

}  // namespace
}  // namespace velmora
