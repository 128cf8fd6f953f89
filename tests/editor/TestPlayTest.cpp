#include "EditorSupport.h"
#include "core/storage/SerializationHelper.h"
#include "map/files/MapSerializer.h"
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
