/*
 * Cuts text into words and single other characters, and looks each piece up in a word list that is
 * read at the first look-up and then kept. FindAll collects the flagged pieces, while Mark and
 * ReplaceAll share one loop that rebuilds the text around them.
 */
#include "online/ProfanityFilter.h"

#include <unordered_set>

#include "core/storage/SerializationHelper.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/text/Utf8.h"

namespace velmora {
namespace {

using namespace SerializationHelper;

// Entries are stored as written, but looked up in lower case with 0, 1, 3, 4, 5 and 7 turned into
// letters. An entry can only match if it is written that way too.
std::unordered_set<std::string> ReadWordList() {
    const std::string text = Assets::Require<TextAsset>("text/profanity.txt")->ReadText();
    std::unordered_set<std::string> words;
    for (const std::string_view line : Split(text, LINE_SEPARATOR)) {
        if (!line.empty() && !line.starts_with('#')) words.emplace(Trim(line));
    }
    return words;
}

// The two strings pair up by position: "h3ll0" becomes "hello", as "3" is at index 2, where
// LETTERS has "e".
std::string WithDigitsAsLetters(std::string word) {
    constexpr std::string_view DIGITS = "013457";
    constexpr std::string_view LETTERS = "oieast";
    for (char& character : word) {
        if (const std::size_t at = DIGITS.find(character); at != std::string_view::npos) character = LETTERS[at];
    }
    return word;
}

bool IsFlagged(std::string_view word) {
    static const std::unordered_set<std::string> WORDS = ReadWordList();
    const std::string lower = Utf8::Lower(word);
    // Names often end in a number.
    const std::string withoutNumbers(Trim(lower, "0123456789"));
    // A plain number is no word, though "15" would read as "is".
    if (withoutNumbers.empty()) return false;
    // Both forms are needed: "5illy" matches "silly" only whole, and "silly1" only without its
    // number.
    return WORDS.contains(WithDigitsAsLetters(lower)) || WORDS.contains(WithDigitsAsLetters(withoutNumbers));
}

/// Removes and gives the first word, or else the first character, which is then no letter or digit.
std::string_view TakePiece(std::string_view& text) {
    const std::string_view whole = text;
    if (Utf8::IsLetterOrDigit(Utf8::TakeFirst(text))) {
        // `rest` runs one character ahead, so `text` stops before the first character that ends
        // the word.
        for (std::string_view rest = text; !rest.empty() && Utf8::IsLetterOrDigit(Utf8::TakeFirst(rest));) text = rest;
    }
    return whole.substr(0, whole.size() - text.size());
}

template <class Rewrite>
std::string RewriteFlagged(std::string_view text, const Rewrite& rewrite) {
    std::string rewritten;
    while (!text.empty()) {
        const std::string_view piece = TakePiece(text);
        rewritten += IsFlagged(piece) ? rewrite(piece) : std::string(piece);
    }
    return rewritten;
}

}  // namespace

std::vector<std::string> ProfanityFilter::FindAll(std::string_view text) {
    std::vector<std::string> found;
    while (!text.empty()) {
        if (const std::string_view piece = TakePiece(text); IsFlagged(piece)) found.emplace_back(piece);
    }
    return found;
}

std::string ProfanityFilter::Mark(std::string_view text, std::string_view prefix, std::string_view suffix) {
    return RewriteFlagged(text, [&](std::string_view word) { return std::string(prefix).append(word).append(suffix); });
}

std::string ProfanityFilter::ReplaceAll(std::string_view text) {
    return RewriteFlagged(text, [](std::string_view word) { return std::string(Utf8::Length(word), '*'); });
}

}  // namespace velmora
