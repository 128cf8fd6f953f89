/*
 * Checks how terms fall back when a translation is absent, when a change of language is announced,
 * how new terms join a category and how faulty content is reported. Each test first builds a
 * TermFiles, which writes the content and starts a Stage, and must keep it alive while it calls
 * the static Localisation functions.
 */
#include "engine/text/Localisation.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// An engine whose content is two languages and two files of terms.
class TermFiles {
public:
    TermFiles(std::string_view first, std::string_view second) {
        _folder.Write("palette.json", "{}");
        // The order here sets the indexes that SetLanguage takes, English 0 and Spanish 1, and the
        // order of AllTranslations.
        _folder.Write("text/languages.json", R"({"type": "LanguageList", "languages": [
            {"name": "English", "code": "en"}, {"name": "Español", "code": "es"}]})");
        _folder.Write("text/terms/a.json", first);
        _folder.Write("text/terms/b.json", second);
        _stage.emplace(EngineSettings{.contentFolder = _folder.Path(), .dataFolder = _folder.Path()});
    }

private:
    TemporaryFolder _folder;
    std::optional<Stage> _stage;
};

TEST(Localisation, FallsBackToAnyLanguageAndThenToTheTerm) {
    // English is current, so UI/HI has to borrow its Spanish text, while UI/MUTE is defined but
    // has no text at all and reads as its own name.
    const TermFiles files(R"({"UI/GO": {"en": "Go", "es": "Ir"}})", R"({"UI/HI": {"es": "Hola"}, "UI/MUTE": {}})");
    EXPECT_EQ(Localisation::Translate("UI/GO"), "Go");
    EXPECT_EQ(Localisation::Translate("UI/HI"), "Hola");
    EXPECT_EQ(Localisation::Translate("UI/MUTE"), "UI/MUTE");
    EXPECT_EQ(Localisation::Translate("UI/NONE"), "UI/NONE");
    EXPECT_TRUE(Localisation::HasTranslation("UI/HI"));
    EXPECT_FALSE(Localisation::HasTranslation("UI/MUTE"));
    EXPECT_THAT(Localisation::AllTranslations("UI/GO"), ElementsAre("Go", "Ir"));
}

TEST(Localisation, AnnouncesOnlyARealChangeOfLanguage) {
    const TermFiles files("{}", "{}");
    Tracked listener;
    std::vector<std::string> heard;
    Localisation::OnLanguageChanged().Subscribe(&listener,
                                                [&] { heard.push_back(Localisation::CurrentLanguage().code); });
    // Of the six calls two are heard: 0 is already current, 1 gives "es", the second 1 changes
    // nothing, 99 and -1 are out of range, and the last 0 gives "en".
    for (const int index : {0, 1, 1, 99, -1, 0}) Localisation::SetLanguage(index);
    EXPECT_THAT(heard, ElementsAre("es", "en"));
}

TEST(Localisation, TermsAddedWhileRunningJoinTheirCategory) {
    // One category's name begins with the other's, so matching on a bare prefix would put
    // HINTSCUSTOM/B under HINTS as well.
    const TermFiles files(R"({"HINTS/Z": {"en": "z"}, "HINTSCUSTOM/B": {"en": "b"}})", "{}");
    Localisation::SetLanguage(1);
    Localisation::SetTranslation("HINTSCUSTOM/A/C", "a/c");
    // Fills in the current language, Spanish, and leaves the English "b" from the file in place.
    Localisation::SetTranslation("HINTSCUSTOM/B", "be");
    EXPECT_THAT(Localisation::TermsIn("HINTS"), ElementsAre("HINTS/Z"));
    EXPECT_THAT(Localisation::TermsIn("HINTSCUSTOM"), ElementsAre("HINTSCUSTOM/B", "HINTSCUSTOM/A/C"));
    EXPECT_THAT(Localisation::AllTranslations("HINTSCUSTOM/B"), ElementsAre("b", "be"));
}

TEST(Localisation, AFaultyFileOfTermsIsNamed) {
    for (const auto* second : {R"({"A": {}})", R"({"B": {}, "B": {}})", R"({"B": {"xx": "?"}})", R"({"B": "b"})"}) {
        SCOPED_TRACE(second);
        // Starting on a faulty file must not throw here; the error comes with the first Translate,
        // even though "A" itself is sound in the first file.
        const TermFiles files(R"({"A": {}})", second);
        EXPECT_THAT([] { Localisation::Translate("A"); }, ThrowsMessage<ContentError>(HasSubstr("terms/b.json")));
    }
}

TEST(Term, ThatContentDoesNotDefineIsAnErrorThatNamesFileAndField) {
    const TermFiles files(R"({"A": {"en": "a"}})", "{}");
    const auto document = DataDocument::Parse("menu.json", R"({"known": "A", "none": "", "title": "B"})");
    EXPECT_EQ(Read<Term>(document.Root().At("known")).Translation(), "a");
    EXPECT_EQ(Read<Term>(document.Root().At("none")).Translation(), "");
    EXPECT_THAT([&] { Read<Term>(document.Root().At("title")); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("menu.json"), HasSubstr("title"))));
}

}  // namespace
}  // namespace velmora
