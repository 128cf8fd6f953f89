/*
 * These tests feed map text to the reader and check what comes out: the order of its events, the
 * entities and objectives left in the scene, and the text the map gives when written again. Texts
 * are built from a header line and one record per entity, most of them made by Rock. Loading runs
 * over several frames, so each test waits, through a helper or by stepping, before it looks at the
 * result. The reader and the current map's data are global, which is why several tests load one
 * map over another and look for remains.
 */
#include "core/flow/LoadAssistant.h"
#include "editor/tools/history/ActionTracker.h"
#include "editor/tools/selection/ArchitectSelector.h"
#include "map/MapTest.h"
#include "map/background/BackgroundPainter.h"
#include "map/files/SavedMaps.h"
#include "play/objectives/Objectives.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A rock with nothing but what every entity needs, and whatever blocks are given.
std::string Rock(Journey& game, std::string_view blocks = "{0>1|1}") {
    // The sprite block is cut from the record of a real rock, once per process, so the first call
    // needs an open editor. The cut runs from "{8>" up to and including the next closing brace:
    // with the block starting at 10 and the brace at 20, 20 + 1 - 10 = 11 characters are taken.
    // The rock is destroyed again so that it does not stay in the scene.
    static const std::string sprite = [&] {
        const Ref<Entity> rock = Place(game, "rock");
        const std::string record = RecordOf(rock);
        rock->Object().Destroy();
        const std::size_t start = record.find("{8>");
        return record.substr(start, record.find('}', start) + 1 - start);
    }();
    return fmt::format("[Rock{}{}]\n", sprite, blocks);
}

TEST(MapReading, RaisesItsEventsInOrderAndReportsWhereTheEntitiesStand) {
    Play([](Journey& game) {
        OpenEditor(game);
        // The third rock has no position block. It still counts as an entity, but it must not
        // widen the extent: the two placed rocks give x from -2 to 3 and y from 1 to 5, while a
        // point at the origin would pull the lowest y down to 0.
        const std::string text =
            std::string(PLAIN_HEADER) + Rock(game, "{0>-2|5}") + Rock(game, "{0>3|1}") + Rock(game, "");
        MapSerializer& reader = *MapSerializer::Instance();
        Tracked listener;
        std::vector<std::string> heard;
        reader.OnMapLoadStarted.Subscribe(&listener, [&] { heard.push_back("started"); });
        reader.OnEntitiesLoaded.Subscribe(&listener, [&] {
            heard.push_back("entities");
            EXPECT_EQ(reader.MinPos(), Vec2(-2, 1));
            EXPECT_EQ(reader.MaxPos(), Vec2(3, 5));
        });
        reader.OnMapLoaded.Subscribe(&listener, [&] { heard.push_back("loaded"); });

        LoadMapText(game, text);
        // Empty input raises the loaded event alone, which accounts for the second "loaded" below,
        // and leaves the three entities in place.
        reader.DeserializeMap(MapBytes{});
        EXPECT_THAT(heard, ElementsAre("started", "entities", "loaded", "loaded"));
        EXPECT_THAT(Entities(), SizeIs(3));
    });
}

TEST(MapReading, LeavesNothingOfThePreviousMap) {
    Play([](Journey& game) {
        OpenEditor(game);
        const std::string second = "Second;1;3;;1;0;0\n" + Rock(game, "{0>4|4}{1>1;a stone}");
        LoadMapText(game, second);
        // What the second map gives when nothing but the fresh editor came before it. The same
        // text is expected after a busier map has been open.
        const std::string alone = MapSerializer::MapText();

        LoadMapText(game,
                    "First;2;1@2;;2;0;1;item\n" + Rock(game, "{0>0|0}{1>1;one}") + Rock(game, "{0>2|0}{1>1;two}"));
        // This tile and the deletion that follows leave a painted background and an undo step
        // behind, in addition to the first map's objectives and second shift. Any of them still
        // present after the next load would show in the checks.
        BackgroundPainter::Instance()->OverrideTile(0, {1, 1}, Colour::WHITE, EShiftMode::Primary);
        ArchitectSelector::SelectObject(&Place(game, "barrel")->Object());
        game.player.Press(EKey::Delete);
        ASSERT_TRUE(ActionTracker::UndoAllowed());

        LoadMapText(game, second);
        EXPECT_EQ(MapSerializer::MapText(), alone);
        EXPECT_EQ(CurrentMapData::ObjectCount(), 1);
        EXPECT_EQ(CurrentMapData::ObjectiveCount(), 1);
        ASSERT_THAT(Objectives::ObjectiveList(), SizeIs(1));
        EXPECT_EQ(Objectives::ObjectiveList().front()->Description, "a stone");
        EXPECT_FALSE(ActionTracker::UndoAllowed());
    });
}

TEST(MapReading, TakesATextHandedOverAsItWouldTakeACopy) {
    Play([](Journey& game) {
        OpenEditor(game);
        const std::string body = ";1;3;;1;0;0\n" + Rock(game, "{0>4|4}{1>1;a stone}");
        // A byte order mark is dropped, and a byte that is not UTF-8 stands for the character that replaces what
        // cannot be read, whether the reader copies the bytes or is handed them.
        const std::pair<std::string, std::string> cases[]{
            {"Caf\xc3\xa9" + body, "Caf\xc3\xa9"},
            {std::string("\xef\xbb\xbf") + "Caf\xc3\xa9" + body, "Caf\xc3\xa9"},
            {"Caf\xe9" + body, "Caf\xef\xbf\xbd"},
        };
        for (const auto& [text, name] : cases) {
            SCOPED_TRACE(name);
            LoadMapText(game, text);
            const std::string handedOver = MapSerializer::MapText();
            EXPECT_TRUE(handedOver.starts_with(name + ";")) << handedOver;
            MapSerializer::Instance()->DeserializeMap(MapBytes{text});
            // Reading was started directly, without LoadMapText, so the test has to give it frames
            // to finish.
            game.Step(20);
            EXPECT_EQ(MapSerializer::MapText(), handedOver);
            EXPECT_THAT(Entities(), SizeIs(1));
        }
    });
}

TEST(MapReading, IsCancelledAtAnyPointByTheNextOne) {
    Play([](Journey& game) {
        OpenEditor(game);
        const std::string first = "First;2;1@2;;1;0;0\n" + Rock(game) + Rock(game, "{0>2|2}{1>1;lost}");
        const std::string second = std::string(PLAIN_HEADER) + Rock(game);
        // The second map interrupts the first after 0 to 5 frames. At 0 both are started within
        // the same frame.
        for (int frames = 0; frames < 6; ++frames) {
            SCOPED_TRACE(frames);
            MapSerializer::Instance()->DeserializeMap(MapBytes{first});
            game.Step(frames);
            // Counting begins just before the second load, so a raise that came earlier from the
            // first map is left out. A total of one then means that the interrupted load did not
            // finish as well.
            const Tally loaded(MapSerializer::Instance()->OnMapLoaded);
            MapSerializer::Instance()->DeserializeMap(MapBytes{second});
            game.Step(20);
            EXPECT_EQ(loaded.count, 1);
            EXPECT_THAT(Entities(), SizeIs(1));
            EXPECT_EQ(CurrentMapData::ObjectCount(), 1);
            EXPECT_THAT(Objectives::ObjectiveList(), SizeIs(0));
        }
    });
}

TEST(DamagedMaps, AreListedAndLoadWithWhatIsIntactAndOneNotice) {
    // Each record gets a file of its own, named after its damage, and stands there between two
    // intact rocks. The "no layers" record also carries an objective, which must not be counted.
    const std::vector<std::pair<std::string, std::string>> damagedRecords{
        {"bad float", "[a{0>1|x}]"},
        {"huge float", "[a{0>1|1e99}]"},
        {"unknown id", "[a{6>1}]"},
        {"open block", "[a{0>1|1]"},
        {"no layers", "[a{0>1|1}{1>1;lost}{8>1}]"},
        {"no visuals", "[a{0>1|1}]"},
        {"unknown effect", "[a{0>1|1}{23>}{13>9999;0|0;0;1}]"},
    };
    Installation machine;
    machine.Write("SavedCreations/bad header.arctct", "Broken;x;;\n");
    // The first session only writes the files, because Rock needs a running game. The second one
    // starts with them in place and so finds them in its list of maps.
    machine.Play([&](Journey& game) {
        OpenEditor(game);
        for (const auto& [name, record] : damagedRecords) {
            machine.Write("SavedCreations/" + name + ".arctct",
                          "Harbour;1;1;;2;0;0\n" + Rock(game) + record + "\n" + Rock(game, "{0>3|3}{1>1;kept}"));
        }
    });
    machine.Play([&](Journey& game) {
        // Seven damaged files and the one with the bad header make eight: damage does not keep a
        // map off the list.
        EXPECT_THAT(SavedMaps::SavedMapData, SizeIs(damagedRecords.size() + 1));
        EXPECT_THAT(SavedMaps::SavedMapData, testing::Contains(testing::Field(&MapData::MapName, "bad header")));
        game.ExpectError("Oh no! render broke for a");
        OpenEditor(game);
        const auto open = [&](const std::string& name) {
            LoadAssistant::LoadMap(machine.Path("SavedCreations/" + name + ".arctct"), false, EGameState::Architect);
            game.WaitUntilLoaded();
        };
        for (const auto& [name, record] : damagedRecords) {
            SCOPED_TRACE(name);
            open(name);
            ExpectPopUp(game, "SAVING/DAMAGED");
            // The rocks before and after the damaged record both survive, which shows that reading
            // goes on past it. The one objective is that of the second rock.
            EXPECT_THAT(Entities(), SizeIs(2));
            EXPECT_EQ(CurrentMapData::ObjectCount(), 2);
            EXPECT_EQ(CurrentMapData::ObjectiveCount(), 1);
        }
        open("bad header");
        game.StepSeconds(1);
        game.Screenshot("pop-up-damaged-map");
        ExpectPopUp(game, "SAVING/DAMAGED");
        EXPECT_THAT(Entities(), SizeIs(0));
        EXPECT_EQ(CurrentMapData::MapName(), "");

        // A file that does not exist brings up no notice, unlike one that exists and is damaged.
        open("missing");
        game.StepSeconds(1);
        EXPECT_FALSE(UIPopUp::IsAnyPlainOpen());
    });
}

TEST(DamagedMaps, WithAHugeContainerIndexLoadLikeAnyOther) {
    Play([](Journey& game) {
        OpenEditor(game);
        std::string chest = RecordOf(Place(game, "chest"));
        // Points just past the first '%' of the chest's "{2>" block. The replacement ends before
        // the next ';', so "%5;" would become "%2147483647;".
        const std::size_t index = chest.find('%', chest.find("{2>")) + 1;
        // This is the largest value of a signed 32-bit integer, so adding one to it, or making
        // room up to it, would fail. The index must also come back unchanged when the map is
        // saved.
        chest.replace(index, chest.find(';', index) - index, "2147483647");
        LoadMapText(game, fmt::format("{}{}\n{}", PLAIN_HEADER, chest, Rock(game, "{0>5|5}{3>1;0;2000000000}")));
        EXPECT_THAT(Entities(), SizeIs(2));
        EXPECT_THAT(MapSerializer::MapText(), testing::HasSubstr("%2147483647;"));
    });
}

}  // namespace
}  // namespace velmora
