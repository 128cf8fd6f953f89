/*
 * Damages a text by picking places in it at random, widening each to a field, a block in braces or
 * a line, and then removing, copying or replacing one of these. Mangle calls Damage on the same
 * string again and again, so a later damage works on what the earlier ones left. Every choice
 * comes from the Chance that is passed in.
 */
#include "robustness/HostileInput.h"

namespace velmora {
namespace {

constexpr std::string_view SEPARATORS = ";|>%@{}[],:\"\n";
constexpr std::string_view ODD_VALUES[] = {
    "",     "0",     "1",     "2",   "3",          "-1",          "7",     "255",      "65536",         "1e9",  "-1e9",
    "3e38", "-3e38", "1e-40", "NaN", "2147483647", "-2147483648", "99999", "\xff\xc3", "<size=99999>a", "null", "../a"};

struct Stretch {
    std::size_t start;
    std::size_t length;
};

// Without a separator up to the place, npos + 1 wraps to 0. Without one after it, the length is
// too large, and substr and replace cut it at the end. In "a:12,b" place 3 gives start 2 and
// length 2.
Stretch FieldAround(std::string_view text, std::size_t place) {
    const std::size_t start = text.find_last_of(SEPARATORS, place) + 1;
    return {start, text.find_first_of(SEPARATORS, start) - start};
}

/// The whole text where it has no such brackets.
Stretch Enclosed(std::string_view text, std::size_t place, char opening, char closing) {
    const std::size_t start = text.rfind(opening, place);
    const std::size_t end = text.find(closing, start + 1);
    if (start == std::string_view::npos || end == std::string_view::npos) return {0, text.size()};
    // A closing bracket belongs to the stretch, but a closing line break does not: in "a\nb\nc"
    // place 2 gives "\nb", which stays one line when it is copied.
    return {start, end - start + (opening != closing)};
}

void Damage(std::string& text, Chance& chance) {
    // One past the end is a place too, so even an empty text has one.
    const auto anyPlace = [&] { return chance.Below(text.size() + 1); };
    const auto anyField = [&] { return FieldAround(text, anyPlace()); };
    const auto anyBlock = [&] { return Enclosed(text, anyPlace(), '{', '}'); };
    const auto copyOf = [&](Stretch stretch) { return text.substr(stretch.start, stretch.length); };
    const auto replace = [&](Stretch old, std::string_view with) { text.replace(old.start, old.length, with); };
    const Stretch field = anyField();
    const Stretch block = anyBlock();
    const Stretch line = Enclosed(text, anyPlace(), '\n', '\n');
    switch (chance.Below(10)) {
        case 0: return replace(block, "");
        case 1: return replace({block.start, 0}, copyOf(anyBlock()));
        case 2: return replace({line.start, 0}, copyOf(line));
        case 3: return replace(field, copyOf(anyField()));
        case 4: return replace(field, std::to_string(chance.Below(40)));
        default: return replace(field, chance.Among(ODD_VALUES));
    }
}

}  // namespace

// A text of 3000 characters gets 1 to 22 damages, and one that is already longer than the limit
// comes back as it was.
std::string Mangle(std::string text, Chance& chance, std::size_t longest) {
    // Each damage may double the text, and many of them would need more memory than there is.
    for (std::size_t count = 1 + chance.Below(2 + text.size() / 150); count > 0 && text.size() <= longest; --count) {
        Damage(text, chance);
    }
    return text;
}

}  // namespace velmora
