/*
 * Bakes atlases and catalogue rows, given as small JSON files beside their drawings, and checks
 * the databases and templates that result. The fixture supplies a palette and one drawing; a test
 * adds the rows it needs, bakes, and either reads a baked JSON file or matches the single
 * complaint.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/BakeFixture.h"

namespace velmora::bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class BakedCatalogue : public BakeFixture {
protected:
    BakedCatalogue() {
        Put("palette.json", R"({"oak": "#b98552"})");
        Draw("mat");
    }

    void Draw(const std::string& name) const {
        // The oak fill and the dark stroke make two sprites of each drawing, `.1` and `.ink`.
        Put("art/things/noir/" + name + ".svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -60 120 120" data-tints="oak">
                 <rect x="-50" y="-30" width="100" height="60" fill="#b98552" stroke="#2b2233" stroke-width="4"/></svg>)");
    }

    json Baked(const std::string& key) const { return json::parse(ReadFile(OutputPath(key + ".json"))); }
};

TEST_F(BakedCatalogue, NumbersNewSpritesOnlyOnRequestAndOnlyAtTheEnd) {
    // The retired sprite has no drawing yet keeps number 0, and the ink comes before the tint, so
    // any sorting or closing of gaps would change the numbers.
    Put("atlases/noir.json", R"({"id": 4, "sheet": "art/things/noir", "sprites": ["retired", "mat.ink", "mat.1"]})");
    BakeCleanly();

    Draw("bin");
    EXPECT_THAT(BakeEverything(_folders), ElementsAre(HasSubstr("bin.1, bin.ink")));
    // Appending also keeps the new numbers for later, which is why the plain bake after it has no
    // complaint.
    EXPECT_THAT(BakeEverything(_folders, EUnnumberedSprites::Append), testing::IsEmpty());
    BakeCleanly();
    EXPECT_EQ(Baked("databases/AtlasToSpriteDatabase")["Objects"]["4"]["Strings"],
              R"({"0": "retired", "1": "mat.ink", "2": "mat.1", "3": "bin.1", "4": "bin.ink"})"_json);

    Put("atlases/other.json", R"({"id": 4, "sheet": "art/other", "sprites": []})");
    EXPECT_THAT(BakeEverything(_folders), ElementsAre(HasSubstr("another sheet has the id 4")));
}

TEST_F(BakedCatalogue, GathersEntriesThingsAndPresetsAndSortsFlatThingsByTheirTop) {
    Put("catalogue/noir.json", R"({"mat": {"en": "Mat", "es": "Felpudo", "tags": ["Ground"]}})");
    Put("catalogue/entries/people.json", R"(["people/porter"])");
    Put("presets/porch.json", "{}");
    BakeCleanly();

    const json catalogue = Baked("databases/EntityDataCollection");
    EXPECT_EQ(catalogue["EntityData"][0], "people/porter");
    EXPECT_EQ(catalogue["EntityData"][1]["Tags"], R"(["Ground", "Noir"])"_json);
    EXPECT_EQ(catalogue["PresetEntityData"], R"(["presets/porch"])"_json);
    // The rectangle's top edge is 30 units up and half its stroke adds 2, so the mat reaches 0.32.
    EXPECT_GT(Baked("templates/things/noir/mat")["TargetingSlots"]["PivotLocationOffset"][1], 0.32);
}

TEST_F(BakedCatalogue, NamesTheRowThatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {{R"("shakes": true)", "no column"},
                                                         {R"("animation": "melt")", "no animation"},
                                                         {R"("effect": {"kind": "hail"})", "no effect"},
                                                         {R"("swap": ["flat", "rolled"])", "pieces"}};
    for (const auto& [column, complaint] : cases) {
        // Doubled braces come out single. The faulty column joins a row that is otherwise
        // complete, so the complaint must be about that column.
        Put("catalogue/noir.json", fmt::format(R"({{"mat": {{"en": "", "es": "", "tags": [], {}}}}})", column));
        EXPECT_THAT(BakeEverything(_folders), ElementsAre(testing::AllOf(HasSubstr("(mat)"), HasSubstr(complaint))));
    }
}

TEST_F(BakedCatalogue, MakesSegmentsOfAContainersPiecesAndRefusesAMisspeltOne) {
    const auto draw = [&](std::string_view lastPiece) {
        std::string groups;
        // The number at the end of a piece's name picks its segment, so the first two pieces make
        // one segment and the last two another.
        for (const std::string_view piece :
             std::array<std::string_view, 4>{"closed-1", "back-1", "closed-2", lastPiece}) {
            groups += fmt::format(R"(<g data-piece="{}"><rect y="-50" width="50" height="50"/></g>)", piece);
        }
        Put("art/containers/noir/safe.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -60 120 120">)" + groups + "</svg>");
    };
    Put("catalogue/containers/noir.json", R"({"safe": {"en": "Safe", "es": "Caja fuerte", "tags": []}})");
    draw("closed-front-2");
    BakeCleanly();
    const json safe = Baked("templates/containers/noir/safe");
    EXPECT_EQ(safe["children"][0]["children"][1]["name"], "OpenedBack");
    EXPECT_EQ(safe["children"][1]["children"][0]["name"], "ClosedFront");
    // The pieces reach from y -50 to 0, which puts their top at 0.5.
    EXPECT_NEAR(safe["TargetingSlots"]["PivotLocationOffset"][1].get<double>(), 0.5, 0.03);

    draw("bakc-2");
    EXPECT_THAT(BakeEverything(_folders), ElementsAre(HasSubstr("\"bakc-2\" is no part of anything")));
}

}  // namespace
}  // namespace velmora::bake
