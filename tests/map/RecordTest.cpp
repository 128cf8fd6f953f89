/*
 * Checks the text forms of a map from the smallest part up: a single record and its blocks,
 * entities that are loaded from records and written again, and the header line with its shifts,
 * ground and music. Most tests read a text and compare what is written back, so a value that is
 * lost, reordered or given a default shows as a different string. The header tests work on the one
 * current map and the current shifts, which keep their state from one line to the next.
 */
#include "core/audio/MusicDatabase.h"
#include "engine/scene/TypeRegistry.h"
#include "map/MapTest.h"
#include "map/effects/VFXSub.h"
#include "map/entities/EntityRecord.h"
#include "map/entities/NameSub.h"
#include "map/entities/SerializationIDs.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(EntityRecord, IsCutIntoItsNameAndBlocks) {
    // Only the first > of a block parts the id from its content, so 20>a>b gives a>b. Blocks stay
    // in the order of the text, not of their ids, and the carriage return at the end is ignored.
    const EntityRecord record = EntityRecord::Parse("[Old chair{0>1|2}{21>}{20>a>b}]\r");
    EXPECT_EQ(record.name, "Old chair");
    EXPECT_THAT(record.blocks, ElementsAre(FieldsAre(0, "1|2"), FieldsAre(21, ""), FieldsAre(20, "a>b")));
}

TEST(EntityRecord, KeepsTheRecordsInsideAnOldContainerInItsBlock) {
    // The first closing brace belongs to the Key inside, so the Box's block has to run on to the
    // brace after the inner record.
    EXPECT_THAT(EntityRecord::Parse("[Box{2>1;[Key{0>0|0}]}{17>a;}]").blocks,
                ElementsAre(FieldsAre(2, "1;[Key{0>0|0}]"), FieldsAre(17, "a;")));
    EXPECT_THAT(EntityRecord::Parse("[Box{2>1;2}{17>a;}]").blocks,
                ElementsAre(FieldsAre(2, "1;2"), FieldsAre(17, "a;")));
}

TEST(EntityRecord, ThatIsBrokenIsRefused) {
    // In turn: no blocks, an unclosed block, no id, an id that is no number, an id above 255, text
    // between blocks, an id missing before another block, and a lone brace.
    for (const char* line :
         {"[Bare]", "[a{0>1|2]", "[a{0}]", "[a{x>1}]", "[a{300>1}]", "[a{0>1}junk{5>1}]", "[a{5}{0>1}]", "{"}) {
        EXPECT_THROW(EntityRecord::Parse(line), ParseError) << line;
    }
}

TEST(EntityRecord, SaysWhatIsBroken) {
    // The log of a damaged map names the fault, even where the id of a block is only found in the next.
    const std::pair<const char*, std::string_view> cases[] = {
        {"[Bare]", "The record has no components"}, {"[a{0>1}junk{5>1}]", "There is text between two blocks"},
        {"[a{0>1|2]", "A block is not closed"},     {"[a{5}{0>1}]", "\"5}{0\" is not a number from 0 to 255"},
        {"[a{0>1}{7}]", "A block has no id"},
    };
    for (const auto& [line, fault] : cases) {
        try {
            // The id is the text up to the next >, which for {5}{0>1} is 5}{0. The last block {7}
            // has no > after it and so gets a message of its own.
            EntityRecord::Parse(line);
            ADD_FAILURE() << line;
        } catch (const ParseError& error) {
            EXPECT_EQ(std::string_view(error.what()), fault) << line;
        }
    }
}

TEST(SerializationIDs, EachNamesASavedComponent) {
    Play([](Journey&) {
        for (const auto& [id, name] : SerializationIDs::TYPES_BY_ID) {
            const ComponentType* type = TypeRegistry::Get().FindComponent(name);
            ASSERT_TRUE(type) << name;
            // A name in the table must belong to a registered type, and what that type creates
            // must also be an IEntitySub.
            EXPECT_TRUE(dynamic_cast<IEntitySub*>(type->Create().get())) << name;
        }
    });
}

TEST(Entity, OfEveryCatalogueEntryReadsBackToTheSameRecord) {
    Play([](Journey& game) {
        OpenEditor(game);
        int placed = 0;
        for (const auto& entry : EntityDataCollection::Instance()->EntityData) {
            if (!entry->LinkedTemplate) continue;
            // Rows of twenty keep the things apart: number 45 stands at (5, 2).
            entry->LinkedTemplate->Instantiate(Vec3(placed % 20, placed / 20, 0));
            ++placed;
        }
        game.StepSeconds(1);
        const std::string text = MapSerializer::MapText();
        LoadMapText(game, text);
        EXPECT_EQ(MapSerializer::MapText(), text);
        // Two equal texts would also come from things that were never written, so the count is
        // checked as well.
        EXPECT_GE(std::ssize(Entities()), placed);
    });
}

TEST(Entity, NamedByATermTakesItsTranslationAndKeepsTheTerm) {
    Play([](Journey& game) {
        OpenEditor(game);
        const std::string record = RecordOf(Place(game, "crate"));
        // Everything from the first brace on is kept, so only the name of the crate's record
        // changes.
        LoadMapText(game, fmt::format("{}[UI/SAVE{}\n", PLAIN_HEADER, record.substr(record.find('{'))));
        EXPECT_EQ(Entities().at(0)->Object().Name(), "Save");
        EXPECT_EQ(Entities().at(0)->GetComponent<NameSub>()->EntityName.Name(), "UI/SAVE");
    });
}

TEST(Entity, KeepsEveryEffectOfItsRecordInOrder) {
    Play([](Journey& game) {
        OpenEditor(game);
        std::string record = RecordOf(Place(game, "fountain"));
        const std::size_t start = record.find("{13>");
        ASSERT_NE(start, std::string::npos);
        // Cuts out the block from its opening brace through its closing one. Inserted at the same
        // place, it gives two equal blocks in a row.
        const std::string effect = record.substr(start, record.find('}', start) + 1 - start);
        record.insert(start, effect);
        LoadMapText(game, fmt::format("{}{}\n", PLAIN_HEADER, record));
        EXPECT_THAT(Entities().at(0)->GetComponents<VFXSub>(), testing::SizeIs(2));
        EXPECT_EQ(RecordOf(Entities().at(0)), record);
    });
}

TEST(MapHeader, IsWrittenBackInItsPresentForm) {
    Play([](Journey&) {
        // The order of the pairs matters. The line for b stops after five fields and is written
        // with the 1 and item that the pair before it left behind. Of the shifts 1, 2 and 5 the
        // last two stay, and the unknown 77 becomes 1. For music, 1@3@2@99@ loses the pair with
        // 99, and the single track left is written as a plain 3.
        const std::pair<const char*, const char*> cases[] = {
            {"a;2;1@2;bg;3;0;0", "a;2;1@2;bg;3;0;0"},
            {"a;9;1@2@5;;3\r", "a;2;2@5;;3;0;0"},
            {"a;1;77;;x", "a;1;1;;-1;0;0"},
            {"a;2;1@2;;0;1;1@3@2@99@;0", "a;2;1@2;;0;1;3;0"},
            {"a;1;1;;0;1;3;1", "a;1;1;;0;1;3;1"},
            {"a;1;1;;0;0;1;item", "a;1;1;;0;0;1;item"},
            {"b;1;1;;0", "b;1;1;;0;0;1;item"},
            // Music drops empty pieces before it pairs modes with ids, and any id that names no track.
            {"a;2;1@2;;0;1;1@@3@2@2@;0", "a;2;1@2;;0;1;1@3@2@2@;0"},
            {"a;2;1@2;;0;1;3@;0", "a;2;1@2;;0;1;3;0"},
            {"a;2;1@2;;0;1;1@99@2@3@;0", "a;2;1@2;;0;1;3;0"},
            {"a;2;1@2;;0;1;99;0", "a;2;1@2;;0;1;-1;0"},
            {"a;2;1@2;;0;1;;0", "a;2;1@2;;0;1;-1;0"},
        };
        for (const auto& [read, written] : cases) {
            ASSERT_TRUE(CurrentMapData::Deserialize(read)) << read;
            // The shifts are written from Shift and not from the line just read, so they must be
            // set before Serialize.
            Shift::InitializeWithTypes(CurrentMapData::Instance().ShiftTypes);
            EXPECT_EQ(CurrentMapData::Serialize(), written);
        }
        // A refused line must leave the current map as it was. The last one announces music of its
        // own with the 1 but has no field for it.
        const std::string last = CurrentMapData::Serialize();
        for (const char* line : {"", "x", "x;1;1;bg", "x;one;1;;0", "x;1;;;0", "x;1;256;;0", "x;1;1;;0;1"}) {
            EXPECT_FALSE(CurrentMapData::Deserialize(line)) << line;
            EXPECT_EQ(CurrentMapData::Serialize(), last);
        }
    });
}

TEST(MapHeader, WritesEveryPaintedCellWithItsOwnColours) {
    Play([](Journey& game) {
        // Cells painted alike one after another, a change, the same two colours per shift in either order, and the
        // first colour once more, on two of the three layers.
        const std::string background =
            "1|1|1|1{0|0>0.5|0.25|0.5|1%1|0>0.5|0.25|0.5|1%2|0>0.2|0.4|0.6|1%3|0>1@0.5|0.25|0.5|1@2@0.2|0.4|0.6|1@%"
            "4|0>2@0.2|0.4|0.6|1@1@0.5|0.25|0.5|1@%5|0>0.5|0.25|0.5|1%}-1|-1>0.5|0.25|0.5|1%-2|-1>1|0|0|1%}";
        // A closing brace parts one layer from the next, so the cells at (-1, -1) and (-2, -1) lie
        // on the second and the third stays empty.
        LoadMapText(game, fmt::format("Harbour;2;1@2;{};0;0;0\n", background));
        EXPECT_EQ(CurrentMapData::Serialize(), fmt::format("Harbour;2;1@2;{};0;0;0", background));
    });
}

TEST(MapHeader, MusicFollowsTheShiftsUntilTheAuthorChoosesAndAgainOnANewMap) {
    Play([](Journey&) {
        const auto clip = [](int id) { return MusicDatabase::Instance()->GetObjectByID(id)->MusicClip; };
        CurrentMapData::Deserialize("a;2;1@2;;0;1;2;0");
        Shift::InitializeWithTypes({EShiftType::Day, EShiftType::Night});
        // The single 2 in the header counts for both shifts.
        EXPECT_EQ(CurrentMapData::GetMusicClip(EShiftMode::Secondary), clip(2));
        CurrentMapData::UpdateMusic(EShiftMode::Primary, clip(3));
        // Once the two shifts differ, the music is written as pairs of mode and track: 1 with 3,
        // and 2 with 2.
        EXPECT_EQ(CurrentMapData::Serialize(), "a;2;1@2;;0;1;1@3@2@2@;0");

        CurrentMapData::Clear();
        Shift::AddShiftMode(EShiftType::Misty);
        // Track 3 was chosen for this mode before Clear, so track 2 shows that the choice is gone.
        // The sixth field is back to 0 as well.
        EXPECT_EQ(CurrentMapData::GetMusicClip(EShiftMode::Primary), clip(2));
        EXPECT_EQ(CurrentMapData::GetMusicClip(EShiftMode::Secondary), clip(3));
        EXPECT_EQ(CurrentMapData::Serialize(), ";2;1@4;;0;0;0");
    });
}

}  // namespace
}  // namespace velmora
