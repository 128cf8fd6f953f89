/*
 * Turns text into letters, either one for each character or with tags applied and taken out.
 * MarkupReader works from the front: a tag that it can follow changes the style or adds a picture,
 * and anything else becomes a character in the current style. Letters point to sprites without
 * owning them, so the sprites must outlive them.
 */
#include "engine/text/Markup.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"

namespace velmora::inline engine {
namespace {

// It is neither blank nor ideographic to Paragraph, so a picture wraps like a letter within a
// word.
constexpr char32_t PICTURE_CHARACTER = U'\uFFFC';

/// What follows the prefix, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // A lone quote both starts and ends the value, so the length must be checked before two
    // characters are cut off.
    const bool isQuoted = tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"');
    return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

class MarkupReader {
public:
    explicit MarkupReader(const Asset* sheet) : _sheet(sheet) {}

    std::vector<Letter> Read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
            // When a tag is refused, only its "<" is taken as a letter and reading resumes right
            // after it. In "<x<b>", the "<" and "x" are shown and "<b>" is still followed.
            if (end != std::string_view::npos && Follow(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
            const auto colour = _colours.empty() ? std::nullopt : std::optional(_colours.back());
            _letters.push_back({Utf8::TakeFirst(text), _boldDepth > 0, colour});
        }
        // This empties the member, so a reader serves for one text.
        return std::move(_letters);
    }

private:
    bool Follow(std::string_view tag) {
        if (const auto colour = ValueOf(tag, "color=")) return BeginColour(*colour);
        if (const auto name = ValueOf(tag, "sprite name=")) return AddPicture(*name);
        if (tag == "b") {
            // Counting lets bold tags nest: after two openings and one closing the text is still
            // bold.
            ++_boldDepth;
        } else if (tag == "/b" && _boldDepth > 0) {
            --_boldDepth;
        } else if (tag == "/color" && !_colours.empty()) {
            _colours.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool BeginColour(std::string_view name) {
        const auto colour = name.starts_with('#') ? Colour::FromHex(name) : Assets::NamedColour(name);
        if (colour) _colours.push_back(*colour);
        return colour.has_value();
    }

    bool AddPicture(std::string_view name) {
        // The cast turns away assets of the sheet that are not sprites. Without a sheet every
        // picture tag stays as text.
        const auto* picture = _sheet ? dynamic_cast<const Sprite*>(_sheet->SubAssets().ValueOr(name).get()) : nullptr;
        if (picture) _letters.push_back({.character = PICTURE_CHARACTER, .picture = picture});
        return picture != nullptr;
    }

    const Asset* _sheet;
    std::vector<Letter> _letters;
    std::vector<Colour> _colours;
    int _boldDepth = 0;
};

}  // namespace

std::vector<Letter> PlainLetters(std::string_view text) {
    std::vector<Letter> letters;
    while (!text.empty()) letters.push_back({.character = Utf8::TakeFirst(text)});
    return letters;
}

std::vector<Letter> MarkedUpLetters(std::string_view text, const Asset* sheet) {
    return MarkupReader(sheet).Read(text);
}

}  // namespace velmora::inline engine
