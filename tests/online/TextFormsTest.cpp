/*
 * Checks the rules for text that passes between the game, its backend and its players: search
 * filters, login names, translation records, JSON replies and the profanity filter. Most cases
 * call one function on fixed text and need no game; the profanity cases run inside one.
 */
#include "harness/Journey.h"
#include "online/ProfanityFilter.h"
#include "online/accounts/PlayFabAuthentication.h"
#include "online/backend/Reply.h"
#include "online/maps/PlayFabUGCSearchFilters.h"
#include "online/translation/MapTranslationData.h"

namespace velmora {
namespace {

using Filters = PlayFabUGCSearchFilters;

TEST(SearchFilters, KeepAQuoteInsideItsValue) {
    const std::string filter = Filters::WithoutPlatforms(Filters::CreatorNameFilter("O'Neil"), {"PS5", "Xbox"});
    // The quote is doubled inside the value and the name is put in lower case. Reading the name
    // back undoes the doubling but not the case, hence "o'neil".
    EXPECT_EQ(filter,
              "DisplayProperties/CreatorName eq 'o''neil' and "
              "(DisplayProperties/Platform ne 'PS5' and DisplayProperties/Platform ne 'Xbox')");
    EXPECT_EQ(Filters::CreatorNameIn(filter), "o'neil");
    EXPECT_EQ(Filters::IdIn(filter), std::nullopt);
    // With no filter to extend, the platform part stands alone, without a leading "and".
    EXPECT_EQ(Filters::WithoutPlatforms("", {"PS5"}), "(DisplayProperties/Platform ne 'PS5')");
    EXPECT_EQ(Filters::AnyIdFilter({"a", "b"}), "Id eq 'a' or Id eq 'b'");
}

TEST(LoginName, IsAnAddressWithOneAtSignAndALaterDot) {
    for (const char* address : {"a@b.c", "a.b@c.d", "@."}) EXPECT_TRUE(PlayFabAuthentication::IsEmail(address));
    for (const char* name : {"", "a.b", "a.b@c", "a@b@c.d"}) EXPECT_FALSE(PlayFabAuthentication::IsEmail(name));
}

TEST(TranslationRecord, ReadsWhatItWroteExceptAHintWithTheDivider) {
    MapTranslationData written;
    written.Title = "Título";
    // The first hint contains '>', the sign that parts a hint from its translation. Written out it
    // becomes "a > b>x", which can't be split for certain, so reading drops it and keeps "Duck".
    written.ObjectiveHints = {{"a > b", "x"}, {"Duck", "Pato"}};
    EXPECT_EQ(written.Serialize(), "Título\001a > b>x\001Duck>Pato");

    MapTranslationData read;
    ASSERT_TRUE(read.Deserialize(written.Serialize()));
    EXPECT_EQ(read.Serialize(), "Título\001Duck>Pato");
    // A key that is a number, even with spaces or one sign as in " +2 ", is refused, and a record
    // left without hints fails. The octal escape ends after three digits, so "\0011" is the
    // divider followed by a 1.
    for (const char* noRecord : {"", "\001\001", "Title\0011>Old", "Title\001 +2 >Old"}) {
        EXPECT_FALSE(read.Deserialize(noRecord)) << noRecord;
    }
    // A key with two signs is a text, not a number.
    for (const char* record : {"Title\001++2>Two", "Title\001+-2>Two", "Title\001-+2>Two"}) {
        EXPECT_TRUE(read.Deserialize(record)) << record;
        // The same object is read into repeatedly, so a size of 1 also shows that each read
        // replaces the hints of the last.
        EXPECT_EQ(read.ObjectiveHints.size(), 1U) << record;
    }
}

TEST(Replies, ThatAreMalformedOrNestedWithoutEndReadAsEmpty) {
    constexpr int DEPTH = 200000;
    // Nesting this deep would exhaust the stack of a reader that calls itself for each level. The
    // deep value is cut short, yet "b" after it must still be read.
    const Reply deep = Reply::Parse(R"({"a":)" + std::string(DEPTH, '[') + std::string(DEPTH, ']') + R"(,"b":1})");
    EXPECT_EQ(deep["b"].Integer(), 1);
    EXPECT_LT(ToJsonText(deep.Raw()).size(), 1000);
    // Looking up a member of something that is no object gives an empty reply, so lookups can be
    // chained without checks.
    for (const char* text : {"", "{", "[1]", "3", R"({"a":null})"}) EXPECT_EQ(Reply::Parse(text)["a"]["b"].Text(), "");
}

TEST(Profanity, IsFoundInWholeWordsHoweverTheyAreSpelt) {
    Play([](Journey&) {
        // "COÑO" becomes four stars, so letters are counted and not bytes. A digit may stand for a
        // letter, an underscore ends a word, and digits at the end belong to it: "Shit42" gives
        // six stars.
        EXPECT_EQ(ProfanityFilter::ReplaceAll("¡COÑO, sh1t_happens! Shit42"), "¡****, ****_happens! ******");
        EXPECT_EQ(ProfanityFilter::Mark("a shit map", "<", ">"), "a <shit> map");
        // Words that merely contain a listed one pass, as do a bare number and bytes that are not
        // valid UTF-8.
        for (const char* clean : {"", "Scunthorpe", "A sparse computation", "5417", "\xff\xfe"}) {
            EXPECT_FALSE(ProfanityFilter::Contains(clean)) << clean;
        }
    });
}

}  // namespace
}  // namespace velmora
