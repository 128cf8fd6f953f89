/*
 * Follows a Text from its string to the lines, letters and pixels that come of it. The fixture
 * holds one label with a fixed area; tests change its string, area or language and read the result
 * from Block(), from the preferred size or from a screenshot. Laying out works without drawing, so
 * several tests hide the label first. Expected sizes are measured with the same label instead of
 * being written as numbers, which keeps them independent of the font.
 */
#include "engine/assets/Assets.h"
#include "engine/gui/graphics/Text.h"
#include "engine/text/Localisation.h"
#include "engine/text/Utf8.h"
#include "support/GuiTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TextTest : public GuiTest {
protected:
    std::vector<std::string> LinesShown() const {
        const Paragraph& paragraph = text.Block().Content();
        std::vector<std::string> lines;
        for (const Paragraph::Line& line : paragraph.Lines()) {
            std::u32string characters;
            for (const Letter& letter : paragraph.LettersOf(line)) characters += letter.character;
            // A line keeps the space at which it was wrapped, so it is trimmed before comparing.
            lines.emplace_back(Utf8::Trim(Utf8::Encode(characters)));
        }
        return lines;
    }

    // Leaves the measured words in the label, so a test has to set its real text afterwards.
    Vec2 SizeOf(std::string words) {
        text.SetText(std::move(words));
        return text.PreferredSize();
    }

    Text& text = *Show(R"({"Rect": {"anchor": "Centre", "size": [900, 200]}, "Text": {"sprites": "art/ui/icons"}})")
                      ->GetComponent<Text>();
};

TEST_F(TextTest, ATermFollowsTheLanguageEvenWhileHiddenUntilARawTextReplacesIt) {
    // The listener's "!" shows whether a value came by way of a translation.
    text.OnLocalise.Subscribe(&text, [](std::string& translation) { translation += "!"; });
    text.SetTerm(Term("UI/PLAY"));
    text.Object().SetActive(false);
    Localisation::SetLanguage(1);
    EXPECT_EQ(text.Value(), "Jugar!");
    // The raw text is spelled like the term on purpose: if the label still held the term, the next
    // change of language would translate it.
    text.SetText("UI/PLAY");
    Localisation::SetLanguage(0);
    EXPECT_EQ(text.Value(), "UI/PLAY");
}

TEST_F(TextTest, WrapsBetweenWordsAndKnowsItsSizeWhileHidden) {
    text.Object().SetActive(false);
    const Vec2 line = SizeOf("yellow flowers");
    // The width is exactly that of the first two words, so a line that just fits must not wrap.
    // The empty line between the paragraphs counts towards the height.
    text.Area().SetSize({line.x, 400});
    text.SetText("yellow flowers grow\n\nhere");
    EXPECT_THAT(LinesShown(), ElementsAre("yellow flowers", "grow", "", "here"));
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 4 * line.y);
    EXPECT_EQ(text.Block().Size(), text.FontSize());
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWordAndEndsInAnEllipsisWhenThatIsNotEnough) {
    const Vec2 word = SizeOf("Configuración");
    // Three lines would leave room to split the word, but 0.8 of its width does not hold it at
    // full size, so the size has to give way.
    text.Area().SetSize(word * Vec2(0.8f, 3));
    EXPECT_THAT(LinesShown(), ElementsAre("Configuración"));
    EXPECT_LT(text.Block().Size(), text.FontSize());

    text.Area().SetSize(word);
    text.SetText("Very many more words than there could ever be room for");
    EXPECT_THAT(LinesShown(), ElementsAre(AllOf(testing::StartsWith("Very many"), testing::EndsWith("…"))));
    // Half a unit of tolerance allows for rounding.
    EXPECT_TRUE(text.Area().Bounds().Grown(Vec2(0.5f)).Contains(text.Block().Bounds()));

    // Even an area of no size keeps the ellipsis rather than showing nothing.
    text.Area().SetSize({});
    EXPECT_THAT(LinesShown(), ElementsAre("…"));
}

TEST_F(TextTest, TagsCountOnlyInMarkup) {
    // Mixes valid tags with an unknown sprite, a closing tag without an opening one and a tag that
    // never ends.
    const std::string tagged = R"(a<b><color=red>b</color></b>c<sprite name="undo"><sprite name="?"></b><i)";
    text.SetText(tagged);
    // As plain text every byte is a letter, the string being ASCII.
    EXPECT_EQ(text.Block().Content().Lines().back().end, tagged.size());

    text.SetMarkup(tagged);
    // Valid tags vanish and the known sprite becomes one letter, U+FFFC. What can't be understood
    // stays as written.
    EXPECT_THAT(LinesShown(), ElementsAre("abc\uFFFC<sprite name=\"?\"></b><i"));
    const auto letters = text.Block().Content().LettersOf(text.Block().Content().Lines().front());
    EXPECT_TRUE(letters[1].isBold && letters[1].colour == Assets::NamedColour("red"));
    EXPECT_FALSE(letters[2].isBold || letters[2].colour);
    EXPECT_TRUE(letters[3].picture);
}

TEST_F(TextTest, KernsAndFallsBackToOtherFacesAndThenToTheReplacementCharacter) {
    // Kerning pulls the pair together by more than rounding could explain.
    EXPECT_LT(SizeOf("AV").x, SizeOf("A").x + SizeOf("V").x - 0.5f);
    const Font& font = *text.CurrentStyle().font;
    EXPECT_NE(font.GlyphFor(U'你').face, font.GlyphFor(U'a').face);
    EXPECT_EQ(font.GlyphFor(U'你').character, U'你');
    // No face covers this code point. The byte 0xFF, which is never valid in UTF-8, ends up as the
    // same character below.
    EXPECT_EQ(font.GlyphFor(U'\U000E0FFF').character, Utf8::REPLACEMENT);
    EXPECT_EQ(SizeOf("\xFF"), SizeOf("\uFFFD"));
}

TEST_F(TextTest, IsDrawnOnItsBaselineWithEdgesOnePixelWideAtEveryScreenSize) {
    // Behind the text and black, so that the red channel of a pixel tells how much of it the
    // letter covers.
    Show(R"({"Image": {"colour": "#000000"}})")->SetSiblingIndex(0);
    text.SetTint({1, 0, 0, 1});
    text.SetText("l");
    for (const Vec2i& screen : {Vec2i(1280, 720), Vec2i(2560, 1440)}) {
        Resize(screen);
        Step();
        const Pixels shot = Engine::Get().Screenshot();
        int solid = 0;
        int blurred = 0;
        for (int x = 0; x < screen.x; ++x) {
            const int red = shot.At({x, screen.y / 2}).r;
            solid += red >= 250;
            blurred += red > 0 && red < 250;
        }
        EXPECT_GE(solid, 1);
        // One partly covered pixel for each side of the stem.
        EXPECT_LE(blurred, 2);

        // Rows of a screenshot count downwards, so the search runs up from the bottom to the foot
        // of the "l". That letter has nothing below the baseline, so its lowest pixel must match
        // the pen's height once the row is flipped.
        int lowestRow = screen.y - 1;
        while (lowestRow > 0 && shot.At({screen.x / 2, lowestRow}).r < 60) --lowestRow;
        EXPECT_NEAR(screen.y - 1 - lowestRow, text.Object().LocalToWorld().Point(text.Block().PenOf(0)).y, 1);
    }
}

TEST_F(TextTest, LooksTheSameAfterItHasBeenSpunAndScaledThroughMoreSizesThanTheCacheHolds) {
    Resize({640, 360});
    text.SetText("ABCDEFGHKMNOQRW");
    text.SetOverflow(EOverflow::Spill);
    const std::string before = Engine::Get().Screenshot().EncodePng();
    for (int scale = 0; scale < 45; ++scale) {
        text.Object().SetLocalScale(Vec2(static_cast<float>(scale)));
        text.Object().SetLocalRotation(static_cast<float>(scale));
        // Every eighth size is recorded after one step instead of two, so the recorded frames
        // differ in how long the label has had its new size.
        Step(scale % 8 == 0 ? 1 : 2);
        Engine::Get().RecordFrame();
    }
    // Back to the first pose, as the comparison is exact.
    text.Object().SetLocalScale(Vec2(1));
    text.Object().SetLocalRotation(0);
    Step(2);
    // Compared outside EXPECT_EQ, which would print both files on a failure.
    EXPECT_TRUE(Engine::Get().Screenshot().EncodePng() == before);
}

}  // namespace
}  // namespace velmora
