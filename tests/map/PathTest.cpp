/*
 * These tests put a path into the saved record of a character, load it and follow the character as
 * it walks in play or in the editor's preview. LoadWalker does the loading and gives the path of
 * the new character; the tests then step the game until a position or a number of moves is
 * reached. A recurring check compares the map's text before and after, because walking and
 * shifting change the live path and position while the saved map has to stay as it was made. Each
 * walk therefore ends by leaving play, by stopping the preview or by saving.
 */
#include "core/flow/PlaymodeChanger.h"
#include "map/MapTest.h"
#include "map/movement/MovementController.h"
#include "map/movement/PathSub.h"

namespace velmora {
namespace {

/// A loaded character at the origin with that path, whose points lie on the x axis.
Ref<PathSub> LoadWalker(Journey& game, std::string_view path, std::string_view header = PLAIN_HEADER) {
    // A character is placed on the first call only. Later calls reuse the record of the one
    // already loaded and overwrite its path, so a Ref from an earlier call must not be used any
    // more.
    if (Entities().empty()) {
        OpenEditor(game);
        Place(game, "detective");
    }
    std::string record = RecordOf(Entities().front());
    // Points just past "{11>", and the text up to the closing brace is exchanged: "{11>old}"
    // becomes "{11>new}". The record must already contain such a block.
    const std::size_t start = record.find("{11>") + 4;
    record.replace(start, record.find('}', start) - start, path);
    LoadMapText(game, fmt::format("{}{}\n", header, record));
    return Entities().at(0)->GetComponent<PathSub>();
}

TEST(Path, IsWalkedRoundOrBackAndForthInPlayOnly) {
    // A leading 0 walks back and forth and a leading 1 walks round: over three points that is 0,
    // 1, 2, 1, 0, 1 against 0, 1, 2, 0, 1, 2. With two points the way back looks the same as a
    // round. The wait of 0.5 in the second case does not alter the order.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"0;1%0|0;0;-1%1|0;0;-1", {0, 1, 0, 1, 0, 1}},
        {"0;1%0|0;0;-1%1|0;0.5;-1%2|0;0;-1", {0, 1, 2, 1, 0, 1}},
        {"1%0|0;0;-1%1|0;0;-1%2|0;0;-1", {0, 1, 2, 0, 1, 2}},
    };
    Play([&](Journey& game) {
        for (const auto& [text, expected] : cases) {
            SCOPED_TRACE(text);
            const Ref<PathSub> path = LoadWalker(game, text);
            std::vector<float> visited;
            Tracked listener;
            // The first target is the starting point itself, so a move to x = 0 is heard although
            // the character already stands there.
            path->GetComponent<MovementController>()->OnMoveStarted.Subscribe(
                &listener, [&](Vec2 target) { visited.push_back(target.x); });
            // A second in the editor without any move shows that a loaded path does not start by
            // itself there.
            game.StepSeconds(1);
            EXPECT_THAT(visited, testing::IsEmpty());
            SwitchTo(game, EGameState::ArchitectPlaymode);
            game.StepUntil([&] { return visited.size() == expected.size(); });
            EXPECT_EQ(visited, expected);
            SwitchTo(game, EGameState::Architect);
        }
    });
}

TEST(Path, RestsAtAPointWithAClipForThatClipsLength) {
    Play([](Journey& game) {
        // A wait that is zero but for the smallest step a float can take counts as none.
        for (const std::string text : {"0;1%0|0;0;1%2|0;0;-1", "0;1%0|0;1.401298E-45;1%2|0;0;-1"}) {
            SCOPED_TRACE(text);
            const Ref<PathSub> path = LoadWalker(game, text);
            EXPECT_EQ(path->Serialize(ESerializationType::Map), text);
            const double start = Time::Now();
            path->ArchitectStartMovement();
            // Leaving is noticed at the first frame in which the character has moved, hence the
            // tolerance of 0.1 seconds below.
            game.StepUntil([&] { return path->Position().x > 0; });
            EXPECT_NEAR(Time::Now() - start, path->GetPath().front()->Animation()->Length(), 0.1);
            path->ArchitectStopMovement();
        }
    });
}

TEST(Path, OfOnePointIsReadAsNoneAndNoPresetCarriesOne) {
    Play([](Journey& game) {
        // A path needs two points to lead anywhere, so a single one is dropped on reading.
        EXPECT_THAT(LoadWalker(game, "1;1%3|3;0;-1")->GetPath(), testing::IsEmpty());
        EXPECT_EQ(LoadWalker(game, "0;1%0|0;0;-1%1|0;0;-1")->Serialize(ESerializationType::Preset), "");
    });
}

TEST(Path, KeepsItsFirstPointThroughAShiftInPlayAndPutsARestingWalkerBack) {
    Play([](Journey& game) {
        const std::string text = "0;1%0|0;0;-1%2|0;30;-1";
        const Ref<PathSub> path = LoadWalker(game, text, "Harbour;2;1@2;;0;0;0\n");
        // Arrived at the second point and standing still. Its wait of 30 seconds keeps the
        // character there long enough to leave play in the middle of the rest.
        const auto isResting = [&] {
            return path->Position().x == 2 && !path->GetComponent<MovementController>()->IsMoving();
        };
        SwitchTo(game, EGameState::ArchitectPlaymode);
        game.StepUntil([&] { return path->Position().x > 1; });
        Shift::ShiftToNext(0, 0);
        game.Step(2);
        game.StepUntil(isResting);

        SwitchTo(game, EGameState::Architect);
        EXPECT_EQ(path->Position().x, 0);
        // Longer than the 30 seconds of the wait: if it were still running after play, it would
        // end within this time and send the character off.
        game.StepSeconds(31);
        EXPECT_EQ(path->Position().x, 0);
        EXPECT_EQ(path->Serialize(ESerializationType::Map), text);
    });
}

TEST(Path, GoesOnFromWhereAShiftFindsItsWalkerWhileTheMapKeepsItsAuthorsFirstPoint) {
    Play([](Journey& game) {
        const Ref<PathSub> path = LoadWalker(game, "0;1%0|0;0;-1%3|0;0;-1", "Harbour;2;1@2;;0;0;0\n");
        const auto* controller = path->GetComponent<MovementController>();
        const std::string before = MapSerializer::MapText();
        // Starts a shift while the character is on its way and gives the place where the shift
        // found it. The path's first point must be that place at once, before another frame
        // passes, and the walk must go on while the shift is running. The far point at x = 3
        // leaves room for this after x = 1.
        const auto shiftMidWalk = [&] {
            game.StepUntil([&] { return path->Position().x > 1; });
            const Vec2 found(path->Position());
            Shift::ShiftToNext(0.5f, 0);
            EXPECT_EQ(path->GetPath().front()->Position, found);
            game.StepSeconds(0.25f);
            EXPECT_TRUE(controller->IsMoving());
            EXPECT_GT(path->Position().x, found.x);
            game.StepUntil([] { return !Shift::IsShifting(); });
            return found;
        };

        SwitchTo(game, EGameState::ArchitectPlaymode);
        const Vec2 found = shiftMidWalk();
        // The shift's change itself begins the walk again, from that place, which is now its first point.
        EXPECT_NEAR(path->Position().x, found.x, 0.1f);
        game.StepSeconds(0.25f);
        EXPECT_GT(path->Position().x, found.x);
        // A second shift moves the first point again. The text saved next must still hold the
        // point from the map, not either of these two.
        shiftMidWalk();
        // As when a validation play saves the map before it is published.
        ASSERT_TRUE(MapSerializer::Instance()->SerializeMap(false, false));
        EXPECT_EQ(MapSerializer::MapText(), before);
        SwitchTo(game, EGameState::Architect);
        EXPECT_EQ(Vec2(path->Position()), Vec2(0, 0));
        EXPECT_EQ(MapSerializer::MapText(), before);

        // The editor's preview of the walk, stopped by its button.
        path->ArchitectStartMovement();
        shiftMidWalk();
        path->ArchitectStopMovement();
        EXPECT_EQ(Vec2(path->Position()), Vec2(0, 0));
        EXPECT_EQ(MapSerializer::MapText(), before);
    });
}

TEST(Path, PutsItsWalkerBackAsItWasAfterATestPlayOrAPreviewOfAnyLength) {
    Play([](Journey& game) {
        // Down and to the left, then up and to the right: every way of facing comes up on the way.
        const Ref<PathSub> path = LoadWalker(game, "1;1%0|0;0;-1%-2|-1;0;-1%1|2;0.5;-1");
        const auto* controller = path->GetComponent<MovementController>();
        const std::string before = MapSerializer::MapText();
        for (const float seconds : {0.0f, 0.6f, 2.5f, 6.0f}) {
            SCOPED_TRACE(seconds);
            // Goes into play and back with one frame between, without SwitchTo, so that the return
            // comes as early as possible. Saving is left out in this case.
            if (seconds == 0) {
                PlaymodeChanger::Instance()->SetPlaymode(EGameState::ArchitectPlaymode);
                game.Step(1);
                PlaymodeChanger::Instance()->SetPlaymode(EGameState::Architect);
                game.StepUntil([] { return !Shift::IsShifting(); });
            } else {
                SwitchTo(game, EGameState::ArchitectPlaymode);
                game.StepSeconds(seconds);
                // As when a validation play saves the map before it is published.
                ASSERT_TRUE(MapSerializer::Instance()->SerializeMap(false, false));
                EXPECT_EQ(MapSerializer::MapText(), before);
                SwitchTo(game, EGameState::Architect);
            }
            EXPECT_EQ(Vec2(path->Position()), Vec2(0, 0));
            EXPECT_FALSE(controller->IsMoving());
            // Another second passes so that a walk resuming late, after the character was put
            // back, would be caught.
            game.StepSeconds(1);
            EXPECT_EQ(Vec2(path->Position()), Vec2(0, 0));
            EXPECT_EQ(MapSerializer::MapText(), before);
        }
        // The editor's preview of the walk, stopped by its button or by a save.
        for (const float seconds : {0.6f, 2.5f, 6.0f}) {
            SCOPED_TRACE(seconds);
            path->ArchitectStartMovement();
            game.StepSeconds(seconds);
            path->ArchitectStopMovement();
            EXPECT_EQ(Vec2(path->Position()), Vec2(0, 0));
            EXPECT_EQ(MapSerializer::MapText(), before);
            // The preview is started afresh so that this time the save has to end it, not the stop
            // button.
            path->ArchitectStartMovement();
            game.StepSeconds(seconds);
            ASSERT_TRUE(MapSerializer::Instance()->SerializeMap(false, false));
            EXPECT_FALSE(controller->IsMoving());
            EXPECT_EQ(MapSerializer::MapText(), before);
        }
        // A test play that begins during the preview keeps the map that its author made, and gives it back.
        path->ArchitectStartMovement();
        game.StepSeconds(2.5f);
        SwitchTo(game, EGameState::ArchitectPlaymode);
        // The character was under way when play began, so the text must come from the map as made
        // and not from where the preview had taken it.
        EXPECT_EQ(MapSerializer::MapText(), before);
        SwitchTo(game, EGameState::Architect);
        EXPECT_EQ(MapSerializer::MapText(), before);
    });
}

TEST(Path, BeginsWhereItsCharacterIsDropped) {
    Play([](Journey& game) {
        const Ref<PathSub> path = LoadWalker(game, "0;1%0|0;0;-1%2|0;0;-1");
        const Vec2 grip = ScreenPointOn(path->GetComponent<Entity>());
        game.player.Click(grip);
        game.player.Drag(grip, grip + Vec2(-150, 0));
        game.StepSeconds(1);
        // Where exactly the drag ends depends on the view, so the test asks only that the
        // character has gone clearly to the left, and then that the path's first point is the very
        // place where it was dropped.
        EXPECT_LT(path->Position().x, -1);
        EXPECT_EQ(path->GetPath().front()->Position, Vec2(path->Position()));
    });
}

}  // namespace
}  // namespace velmora
