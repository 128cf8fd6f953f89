/*
 * Swaps control names inside a text for gamepad glyphs or key names. In `Localization` mode the
 * component hooks into the text's translation, splits each translated string at its angle brackets
 * and looks up every second piece. A change of control scheme makes the text translate again,
 * which runs the same path with the other lookup. In `RawString` mode the text is set once to a
 * single glyph.
 */
#include "ui/text/ReplaceInputStrings.h"

#include "core/assets/InputTextDatabases.h"
#include "engine/assets/Assets.h"
#include "engine/gui/graphics/Text.h"
#include "input/InputManager.h"

namespace velmora {

namespace {

constexpr std::string_view SPLIT_CHARACTERS = "<>";
constexpr std::string_view CONSOLE_PREFIX = "XBOX_";
constexpr std::string_view GLYPH_SHEET = "art/ui/glyphs";

std::optional<std::string> GlyphOf(std::string_view control) {
    const auto& glyphs = InputGlyphConversionDatabase::Instance();
    const std::string* const glyph = glyphs ? glyphs->Conversions.Find(control) : nullptr;
    if (!glyph) return std::nullopt;
    // A control whose conversion is A yields the sprite tag for XBOX_A. With no database or no
    // entry there is no result, and the caller decides what to show.
    return fmt::format("{}{}{}{}", ReplaceInputStrings::SPRITE_PREFIX, CONSOLE_PREFIX, *glyph,
                       ReplaceInputStrings::SPRITE_POSTFIX);
}

std::optional<std::string> KeyNameOf(std::string_view control) {
    const auto& names = InputStringConversionDatabase::Instance();
    const Term* const name = names ? names->Conversions.Find(control) : nullptr;
    return name ? std::optional(name->Translation()) : std::nullopt;
}

std::vector<std::string_view> SplitAtBrackets(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // With square brackets standing for angle ones, "Press [Jump] now" gives "Press ", "Jump"
        // and " now", cut at 0 to 6, 7 to 11 and 12 to 16. Empty pieces are dropped, so a text
        // that begins with a bracket has its name at index 0, where it counts as plain text. The
        // pieces are views into `text` and must not outlive it.
        const std::size_t end = std::min(text.find_first_of(SPLIT_CHARACTERS, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

void ReplaceInputStrings::Describe(Fields<ReplaceInputStrings>& fields) {
    fields.Add("_mode", &ReplaceInputStrings::_mode)
        .Add("_onAwake", &ReplaceInputStrings::_onAwake)
        .Add("_buttonName", &ReplaceInputStrings::_buttonName);
}

void ReplaceInputStrings::ReplaceWithInputLoc(std::string& translation) {
    const std::vector<std::string_view> pieces = SplitAtBrackets(translation);
    // A text with fewer than two pieces holds no name to replace and stays as it is.
    if (pieces.size() < 2) return;
    const auto nameOf = InputManager::IsUsing(EControlScheme::Gamepad) ? GlyphOf : KeyNameOf;
    std::string joined;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const std::string piece(pieces[index]);
        // A name that is not found is kept as a word, without its brackets.
        joined += index % 2 == 0 ? piece : nameOf(piece).value_or(piece);
    }
    // Assigned only now, because the pieces still point into `translation` while the loop runs.
    translation = std::move(joined);
}

void ReplaceInputStrings::OnCreate() {
    auto* const text = GetComponent<Text>();
    if (!text) return;
    text->SetSpriteSheet(Assets::Require<Asset>(GLYPH_SHEET));
    if (_mode == Mode::RawString) {
        if (const auto glyph = GlyphOf(_buttonName)) text->SetMarkup(*glyph);
        return;
    }
    text->OnLocalise.Subscribe(this, &ReplaceInputStrings::ReplaceWithInputLoc);
    if (const auto input = InputManager::Instance()) input->OnControlsChanged.Subscribe(text, &Text::Relocalise);
    text->AllowMarkup(true);
    // Comes last: the handler and markup must be in place before the text is translated. With
    // `_onAwake` off, names are replaced from the next translation on.
    if (_onAwake) text->Relocalise();
}

}  // namespace velmora
