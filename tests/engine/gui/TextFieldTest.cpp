/*
 * Types, clicks and pastes into the text field widget as a player would, and compares the value,
 * the clipboard and the order of the events heard. Focused() builds the widget, records its two
 * events in `changes` and `endings`, and then clicks it, so a test starts in the middle of
 * editing. Pointer tests aim by caret index through CaretOnScreen(), which depends on the label's
 * current layout.
 */
#include "engine/gui/controls/TextField.h"
#include "engine/gui/graphics/Text.h"
#include "engine/platform/SystemClipboard.h"
#include "support/GuiTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextFieldTest : public GuiTest {
protected:
    TextField& Focused(std::string_view with = "{}") {
        auto& field =
            *Show(fmt::format(R"({{"include": "widgets/text-field", "with": {}}})", with))->GetComponent<TextField>();
        field.OnValueChanged.Subscribe(&field, [this](const std::string& value) { changes.push_back(value); });
        field.OnEndEdit.Subscribe(&field, [this](const std::string& value) { endings.push_back(value); });
        player.Click("TextField");
        return field;
    }

    Vec2 CaretOnScreen(std::size_t caret) {
        const Text& label = The<Text>("Value");
        // The block's bounds are local to the label, while the pointer works on the screen.
        return label.Object().LocalToWorld().Point(label.Block().CaretBounds(caret).Centre());
    }

    std::vector<std::string> changes;
    std::vector<std::string> endings;
};

TEST_F(TextFieldTest, EditsByCharactersAndWordsAndReportsOnlyRealChanges) {
    Focused();
    player.Press(EKey::Backspace);
    EXPECT_TRUE(canvas->Find("Placeholder")->IsActive());
    player.Type("añ b");
    EXPECT_FALSE(canvas->Find("Placeholder")->IsActive());
    // The caret stands at the end, so there is nothing to delete and no change to report. The same
    // went for Backspace on the empty field.
    player.Press(EKey::Delete);
    player.Press(EKey::LeftCtrl, EKey::Backspace);
    player.Press(EKey::Left);
    // Takes the whole "ñ", though it is two bytes in UTF-8.
    player.Press(EKey::Backspace);
    player.Press(EKey::LeftShift, EKey::Home);
    // Typing over the selected "a" is one change, straight from "a " to "z ", with no step in
    // which the letter is merely gone.
    player.Type("z");
    EXPECT_THAT(changes, ElementsAre("a", "añ", "añ ", "añ b", "añ ", "a ", "z "));
    EXPECT_THAT(endings, IsEmpty());
}

TEST_F(TextFieldTest, EditingEndsOnceByEnterEscapeGamepadOrClickingAwayButNeverByCode) {
    TextField& field = Focused();
    player.Type("a");
    player.Press(EKey::Enter);
    // Editing is over, so these keys go nowhere; the next Enter begins anew with everything
    // selected, which is why "b" replaces "a".
    player.Type("ignored");
    player.Press(EKey::Enter);
    player.Type("b");
    // Escape brings back the value from before this edit, which is reported both as a change to
    // "a" and as an ending.
    player.Press(EKey::Escape);
    player.Press(EGamepadButton::South);
    player.Type("c");
    player.Press(EGamepadButton::South);
    player.Click("TextField");
    player.Type("d");
    player.Click(Vec2(5, 5));
    // Setting a value by code reports a change but no ending, and hiding the field while it is
    // edited reports none either.
    field.SetValue("e");
    field.BeginEditing();
    field.Object().SetActive(false);
    EXPECT_THAT(endings, ElementsAre("a", "a", "c", "cd"));
    EXPECT_THAT(changes, ElementsAre("a", "b", "a", "c", "cd", "e"));
}

TEST_F(TextFieldTest, ThePointerSelectsWhatTheClipboardThenTakes) {
    TextField& field = Focused();
    field.SetValue("old clock tower");
    // Caret 6 lies inside "clock", which spans 4 to 9.
    player.DoubleClick(CaretOnScreen(6));
    player.Press(EKey::LeftCtrl, EKey::C);
    EXPECT_EQ(SystemClipboardText(), "clock");
    // Lets the double click lapse, so that the next press starts a plain drag.
    StepSeconds(1);
    player.Drag(CaretOnScreen(0), CaretOnScreen(4));
    player.Press(EKey::LeftCtrl, EKey::X);
    player.Press(EKey::End);
    player.Press(EKey::LeftCtrl, EKey::V);
    EXPECT_EQ(field.Value(), "clock towerold ");
}

TEST_F(TextFieldTest, APasteIsCleanedAndCutToTheLimitAndAMaskedTextIsNeverShownOrCopied) {
    TextField& field = Focused(R"({"maxLength": 4, "masked": true})");
    // Line break and tab are dropped first, then "ñandú" is cut to four characters, not bytes. The
    // "x" finds the field full.
    SetSystemClipboardText("ñ\n\tandú");
    player.Press(EKey::LeftCtrl, EKey::V);
    player.Type("x");
    EXPECT_EQ(field.Value(), "ñand");
    EXPECT_EQ(The<Text>("Value").Value(), "••••");
    player.Press(EKey::LeftCtrl, EKey::A);
    player.Press(EKey::LeftCtrl, EKey::C);
    // Copying a masked text leaves the clipboard as it was, rather than filling it with the value
    // or the dots.
    EXPECT_EQ(SystemClipboardText(), "ñ\n\tandú");
}

TEST_F(TextFieldTest, ALongTextScrollsToKeepTheCaretInSight) {
    TextField& field = Focused();
    field.SetValue(std::string(200, 'w'));
    // Taken once, as the text moves behind the viewport and the viewport stays.
    const Box view = The<Rect>("Viewport").ScreenBounds();
    EXPECT_TRUE(view.Contains(CaretOnScreen(200)));
    player.Press(EKey::Home);
    EXPECT_TRUE(view.Contains(CaretOnScreen(0)));
}

TEST_F(TextFieldTest, SeveralLinesTakeEnterAndTheVerticalArrows) {
    // With both lines starting at the left, the caret behind the lone "a" is right below the gap
    // between the two above, so Up leads there.
    TextField& field = Focused(R"({"multiLine": true, "align": "TopLeft"})");
    player.Type("aa");
    player.Press(EKey::Enter);
    player.Type("a");
    player.Press(EKey::Up);
    player.Type("b");
    EXPECT_EQ(field.Value(), "aba\na");
    EXPECT_THAT(endings, IsEmpty());
}

}  // namespace
}  // namespace velmora
