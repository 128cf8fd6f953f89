/*
 * Bakes small SVG drawings held as strings and checks the sprites, pages and outlines that come
 * out. A test puts its sources into the fixture's folders, bakes them and reads the sheet's JSON,
 * whose entries point to rectangles on PNG pages; picture checks cut those out and compare pixels.
 * Without a data-density, 100 viewBox units are one unit in the JSON and 128 pixels at level 0,
 * halved at each further level. The JSON's y runs upwards, SVG's downwards.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include "bake/BakeFixture.h"
#include "bake/art/ContactSheet.h"
#include "bake/picture/Svg.h"

namespace velmora::bake {
namespace {

using nlohmann::json;
using namespace testing;

const std::string SQUARE = "<rect width='50' height='50'/>";

/// The tints meet each other, the background and the ink, in full, in part and in a gradient.
const std::string BUSY = R"svg(
    <linearGradient id="fade"><stop stop-color="#aa5500"/><stop offset="1" stop-color="#2266ee"/></linearGradient>
    <ellipse cx="50" cy="85" rx="45" ry="10" fill="#2b2233" opacity=".16"/>
    <circle cx="45" cy="50" r="35" fill="#aa5500" stroke="#2b2233" stroke-width="4"/>
    <path d="M5 30L95 40V55L5 42Z" fill="#2266EE"/>
    <circle cx="75" cy="25" r="18" fill="#aa5500" opacity=".5"/>
    <rect x="25" y="60" width="40" height="12" fill="url(#fade)"/>
    <circle cx="35" cy="35" r="12" fill="#ffffff" opacity=".4"/>
    <circle cx="60" cy="50" r="6" fill="#33cc44"/>)svg";

std::string Svg(const std::string& attributes, const std::string& body) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body);
}

// Reads the array as doubles first, so whole numbers and fractions compare alike; an array of
// another length fails too.
auto IsNear(const std::vector<double>& expected, double tolerance = 1e-4) {
    const auto numbers = [](const json& array) { return array.get<std::vector<double>>(); };
    return ResultOf(numbers, Pointwise(DoubleNear(tolerance), expected));
}

std::vector<std::string> NamesIn(const json& sprites) {
    std::vector<std::string> names;
    for (const auto& entry : sprites.items()) names.push_back(entry.key());
    return names;
}

/// Positive if the points run anticlockwise.
double SignedArea(const std::vector<double>& outline) {
    double twice = 0;
    // The coordinates lie flat as x, y, x, y. `before` starts at the last point, so the closing
    // edge counts too. For (0,0), (1,0), (1,1) the terms are 0, 0 and 1, which halve to 0.5.
    for (size_t i = 0, before = outline.size() - 2; i < outline.size(); before = i, i += 2) {
        twice += outline[before] * outline[i + 1] - outline[i] * outline[before + 1];
    }
    return twice / 2;
}

class Art : public BakeFixture {
protected:
    Art() { Put("palette.json", R"({"wood": "#aa5500", "sky": "#2266ee", "white": "#ffffff"})"); }

    json Sprites(const std::string& sheet) const {
        return json::parse(ReadFile(OutputPath(sheet + ".json"))).at("sprites");
    }

    // Reuses the name a.svg, so a second call for the same sheet replaces the drawing. The bake
    // also covers whatever a test has put elsewhere before.
    json BakeOne(const std::string& sheet, const std::string& svg) const {
        Put(sheet + "/a.svg", svg);
        BakeCleanly();
        return Sprites(sheet);
    }

    /// Cuts a sprite out of its page, with `around` more pixels on each side.
    Image Cut(const json& sprite, int level, int around = 0) const {
        const auto& where = sprite.at("levels").at(level);
        png_image png{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_file(&png, OutputPath(where.at("page")).c_str()));
        Image page({png.width, png.height});
        EXPECT_TRUE(png_image_finish_read(&png, nullptr, page.Pixels().data(), 0, nullptr));
        const auto [x, y, width, height] = where.at("rect").get<std::array<int, 4>>();
        return page.Cropped({glm::ivec2(x, y) - around, glm::ivec2(x + width, y + height) + around});
    }

    /// Blends a layer into a premultiplied picture of the unit square below and right of the pivot.
    void Blend(Image& picture, const json& sprite, int level, glm::vec3 tint) const {
        const auto layer = Cut(sprite, level);
        // The quad holds left, bottom, right and top with y upwards, so the top is negated for a
        // picture whose rows run down. Scaling by the picture's own size suits every level: 0.25
        // is column 32 at 128 pixels and 16 at 64.
        const glm::vec2 topLeft(sprite["quad"][0].get<float>(), -sprite["quad"][3].get<float>());
        const glm::ivec2 corner = glm::round(topLeft * glm::vec2(picture.Size()));
        ForEachPixel(layer.Size(), [&](glm::ivec2 at) {
            // Opaque alpha here makes the mix below a source-over blend for colour and alpha at
            // once: a layer alpha of 51 over an empty pixel gives alpha 51 and a fifth of the
            // colour.
            const glm::vec4 colour(glm::vec3(layer[at]) * tint / 255.0f, 255);
            auto& pixel = picture[corner + at];
            pixel = glm::round(glm::mix(glm::vec4(pixel), colour, static_cast<float>(layer[at].a) / 255));
        });
    }
};

TEST_F(Art, LayersStackUpToThePlainRenderingAtEveryLevel) {
    const auto svg = Svg("viewBox='0 0 100 100' data-tints='wood sky'", BUSY);
    const auto sprites = BakeOne("art/things", svg);
    ASSERT_THAT(NamesIn(sprites), ElementsAre("a.1", "a.2", "a.ink"));
    EXPECT_EQ(sprites["a.2"]["tint"], "sky");

    auto plain = RenderSvg(svg, {128, 128}, {{0, 0}, {128, 128}});
    for (int level = 0; level < 3; ++level, plain = plain.Halved()) {
        Image stacked(plain.Size());
        Blend(stacked, sprites["a.1"], level, {0xaa, 0x55, 0x00});
        Blend(stacked, sprites["a.2"], level, {0x22, 0x66, 0xee});
        Blend(stacked, sprites["a.ink"], level, glm::vec3(0xff));
        int worst = 0;
        ForEachPixel(plain.Size(), [&](glm::ivec2 at) {
            // Wider integers keep a difference such as 3 - 5 at -2, where bytes would wrap to 254.
            const auto error = glm::abs(glm::ivec4(stacked[at]) - glm::ivec4(plain[at]));
            worst = std::max({worst, error.r, error.g, error.b, error.a});
        });
        EXPECT_LE(worst, 3) << "at level " << level;
    }
}

// At 1.28 pixels to the unit the wood square spans pixels 48 to 80 exactly, so its visible fill is
// 32 wide plus one pixel under the ink on each side. The other 6 of the 40 are transparent.
TEST_F(Art, FillReachesJustUnderTheInkAndEdgeColoursAreBled) {
    const auto sprites = BakeOne("art/things", Svg("viewBox='0 0 100 100' data-tints='wood'",
                                                   "<path d='M12.5 12.5h75v75h-75z' fill='#33cc44'/>"
                                                   "<path d='M37.5 37.5h25v25h-25z' fill='#aa5500'/>"));
    const auto fill = Cut(sprites["a.1"], 0);
    EXPECT_EQ(fill.VisibleBounds().Size(), glm::ivec2(32 + 2));
    EXPECT_EQ(fill.Size(), glm::ivec2(40));
    const auto ink = Cut(sprites["a.ink"], 0);
    // The pixel diagonally outside the ink's corner is invisible but still green, so smoothed
    // sampling at the edge mixes in no foreign colour.
    EXPECT_EQ(ink[ink.VisibleBounds().min - 1], Pixel(0x33, 0xcc, 0x44, 0));
}

// The loose rectangle yields no sprite beside the pieces. The box covers x 50 to 100 and y 50 to
// 75, so from a pivot at 50 75 its frame becomes 0, 0, 0.5, 0.25. Its copy through `use` does not
// inherit the blue, and the empty data-tints leaves that piece as one sprite without layers.
TEST_F(Art, PiecesHaveTheirOwnPivotsAndOnlyTheLayersTheyUse) {
    const auto sprites = BakeOne("art/things", Svg("viewBox='0 0 200 200' data-tints='wood sky'", R"(
        <rect width="200" height="200"/>
        <g data-piece="lid" fill="#2266ee"><rect id="box" x="50" y="50" width="50" height="25"/></g>
        <g data-piece="plain" data-tints="" data-pivot="50 75"><use href="#box"/></g>)"));
    ASSERT_THAT(NamesIn(sprites), ElementsAre("a.lid.2", "a.plain"));
    EXPECT_THAT(sprites["a.lid.2"]["frame"], IsNear({0.5, -0.75, 1, -0.5}, 0.04));
    EXPECT_THAT(sprites["a.plain"]["frame"], IsNear({0, 0, 0.5, 0.25}, 0.04));
    EXPECT_EQ(sprites["a.lid.2"]["outlines"].size(), 1U);
}

TEST_F(Art, OutlinesFollowSolidPatchesButNotHolesShadowsOrSpecks) {
    const auto outlines = BakeOne("art/things", Svg("viewBox='-100 -100 300 200'", R"(
        <rect x="-100" y="-100" width="300" height="200" opacity=".4"/>
        <circle r="70" fill="none" stroke="#000" stroke-width="20"/><circle r="30"/>
        <path d="M100 0H200V25H125V100H100Z"/><circle cx="150" cy="-50" r="2"/>)"))["a"]["outlines"];
    ASSERT_EQ(outlines.size(), 2U);
    // The ring's outer radius is 70 plus half the stroke, 80 units or 0.8. A positive area also
    // proves that the outline runs anticlockwise.
    EXPECT_NEAR(SignedArea(outlines[0]), 3.1416 * 0.8 * 0.8, 0.04);
    EXPECT_LE(outlines[0].size(), 2 * 48U);
    EXPECT_THAT(outlines[1], IsNear({1, 0, 1, -1, 1.25, -1, 1.25, -0.25, 2, -0.25, 2, 0}));
}

// The plain picture keeps the whole viewBox as its frame while its quad shrinks to the square. The
// nine-slice keeps all 90 by 70 units in its quad, though the square covers less. Density 2
// doubles the pixels to 256 a unit.
TEST_F(Art, InterfacePicturesKeepTheirFrameAndNineSlicesAreNotTrimmed) {
    Put("art/ui/slices.svg", Svg("viewBox='0 0 90 70' data-border='10 20 30 40' data-density='2'", SQUARE));
    const auto sprites = BakeOne("art/ui", Svg("viewBox='-100 -100 200 200'", SQUARE));
    EXPECT_THAT(sprites["a"]["frame"], IsNear({-1, -1, 1, 1}));
    EXPECT_THAT(sprites["a"]["quad"], IsNear({0, -0.5, 0.5, 0}, 0.04));
    EXPECT_FALSE(sprites["a"].contains("outlines"));
    EXPECT_THAT(sprites["slices"]["quad"], IsNear({0, -0.7, 0.9, 0}));
    EXPECT_THAT(sprites["slices"]["border"], IsNear({0.1, 0.2, 0.3, 0.4}));
    EXPECT_NEAR(Cut(sprites["slices"], 0).Size().x, 0.9 * 256, 4);
}

// 33 by 17 units are 42.24 by 21.76 pixels, so plain rendering would leave edge pixels partly
// transparent. Cutting one pixel more on each side takes in the gutter, which must be just as
// solid.
TEST_F(Art, PictureThatFillsItsFrameIsSolidIntoItsGutterAtEveryLevel) {
    const auto sprites = BakeOne("art/ground", Svg("viewBox='0 0 33 17'", "<rect width='33' height='17' fill='red'/>"));
    EXPECT_THAT(sprites["a"]["quad"], IsNear({0, -0.17, 0.33, 0}));
    for (int level = 0; level < 3; ++level) {
        const auto tile = Cut(sprites["a"], level, 1);
        EXPECT_EQ(std::ranges::count(tile.Pixels(), Pixel(255, 0, 0, 255)), std::ssize(tile.Pixels()));
    }
}

TEST_F(Art, EachPackHasItsOwnPagesWhichGoWithItsLastDrawing) {
    const auto svg = Svg("viewBox='0 0 50 50'", SQUARE);
    WriteFile(_folders.sources.back() / "art/a.svg", svg);
    EXPECT_EQ(BakeOne("art/ui/icons", svg)["a"]["levels"][0]["page"], "pages/ui-128-0.png");
    EXPECT_EQ(BakeOne("art/things", svg)["a"]["levels"][1]["page"], "pages/world-64-0.png");
    EXPECT_EQ(Sprites("tests/art")["a"]["levels"][2]["page"], "pages/tests-32-0.png");

    // This was the world pack's sole drawing, so its page and its sheet must vanish with it.
    std::filesystem::remove_all(SourcePath("art/things"));
    BakeCleanly();
    EXPECT_FALSE(std::filesystem::exists(OutputPath("pages/world-64-0.png")));
    EXPECT_FALSE(std::filesystem::exists(OutputPath("art/things.json")));
}

TEST_F(Art, IsBakedAgainWhenItOrTheColourOfItsTintChanges) {
    const auto square = [](const std::string& colour) {
        return Svg("viewBox='0 0 50 50' data-tints='wood'", "<g fill='" + colour + "'>" + SQUARE + "</g>");
    };
    BakeOne("art", square("#0000ff"));
    EXPECT_EQ(Cut(BakeOne("art", square("#00ff00"))["a.ink"], 0).Pixels().front(), Pixel(0, 255, 0, 255));
    // The drawing stays as it is and the palette changes: now that wood is the square's own green,
    // the whole square belongs to the tint and the ink layer disappears.
    Put("palette.json", R"({"wood": "#00ff00"})");
    EXPECT_THAT(NamesIn(BakeOne("art", square("#00ff00"))), ElementsAre("a.1"));
}

TEST_F(Art, ThatBreaksARuleIsReportedWithItsFileAndTheCause) {
    const std::string box = "viewBox='0 0 50 50' ";
    const std::string piece = "<g data-piece='lid'>" + SQUARE + "</g>";
    // Each drawing must yield exactly one message. Borders of 30 and 30 exceed the 50 units there
    // are, and 3300 units would need 4224 pixels.
    const std::pair<std::string, const char*> cases[] = {
        {Svg(box, "\n\n<g>"), "line 3"},
        {Svg("", SQUARE), "viewBox"},
        {Svg(box + "data-tints='mauve'", SQUARE), "\"mauve\" is not in the palette"},
        {Svg(box + "data-tints='sky sky'", SQUARE), "repeats"},
        {Svg(box + "data-tints='white'", SQUARE), "white"},
        {Svg(box + "data-border='1 2 3'", SQUARE), "data-border must hold 4"},
        {Svg(box + "data-border='30 0 30 0'", SQUARE), "does not fit in the viewBox"},
        {Svg(box + "data-density='0'", SQUARE), "data-density"},
        {Svg(box, piece + piece), "a name of its own"},
        {Svg(box, "<g>" + piece + "</g>"), "directly inside"},
        {Svg("viewBox='60 60 50 50'", piece), "\"lid\" shows nothing"},
        {Svg("viewBox='0 0 3300 10'", "<rect width='3300' height='10'/>"), "does not fit on a page"},
    };
    for (const auto& [svg, cause] : cases) {
        Put("art/a.svg", svg);
        EXPECT_THAT(BakeEverything(_folders),
                    ElementsAre(AllOf(StartsWith(SourcePath("art/a.svg")), HasSubstr(cause))));
    }
}

// Nothing is baked first: the sheet is drawn straight from the source folder. Counting pixels of
// the exact palette colours shows that the tints were applied.
TEST_F(Art, ContactSheetShowsDrawingsInTheirDefaultTints) {
    Put("art/a.svg", Svg("viewBox='0 0 100 100' data-tints='wood sky'", BUSY));
    const auto sheet = DrawContactSheet(SourcePath("art"), Cache(_folders.cache));
    EXPECT_GT(std::ranges::count(sheet.Pixels(), Pixel(0xaa, 0x55, 0x00, 255)), 1000);
    EXPECT_GT(std::ranges::count(sheet.Pixels(), Pixel(0x22, 0x66, 0xee, 255)), 500);
}

}  // namespace
}  // namespace velmora::bake
