#pragma once

#include <optional>
#include <string>

#include "engine/gui/graphics/Graphic.h"
#include "engine/text/Term.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextStyle.h"

namespace velmora::inline engine {

/// Shows a term in the current language, or a text as it is given. It has its style's colour unless it is tinted or is
/// a control's content.
class Text final : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    /// What is shown, with its tags.
    const std::string& Value() const { return _text; }
    /// Shows exactly this, tags and all, and so is safe for whatever a player wrote. Drops the term.
    void SetText(std::string text);
    /// Like `SetText`, but follows the tags of Markup.h.
    void SetMarkup(std::string text);

    const Term& CurrentTerm() const { return _term; }
    /// Follows the language from now on. Tags count only if markup is allowed, since players write terms too.
    void SetTerm(Term term);
    void AllowMarkup(bool isAllowed);
    /// Translates the term again, if there is one.
    void Relocalise();

    /// Where `<sprite name="…">` looks.
    void SetSpriteSheet(const AssetRef<Asset>& sheet);
    const TextStyle& CurrentStyle() const;
    void SetStyle(const AssetRef<TextStyle>& style);
    float FontSize() const { return _size.value_or(CurrentStyle().size); }
    void SetFontSize(float size);
    void SetAlignment(EAnchor alignment) { _alignment = alignment; }
    void SetWraps(bool wraps);
    void SetOverflow(EOverflow overflow) { _overflow = overflow; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    /// The size that it needs when it may be that wide at most.
    Vec2 PreferredSize(float maxWidth = Paragraph::UNLIMITED) const;
    /// The text as it is set in its rectangle now.
    const TextBlock& Block() const;

    Box DrawnBounds() const override;
    void Draw(DrawList& list, const Brush& brush) override;

    /// A translation is about to be shown, and listeners may rewrite it.
    Event<std::string&> OnLocalise;
    /// The text or its type has changed, and with it the preferred size.
    Event<> OnChanged;

private:
    void ReadTerm(Term term);
    void ReadText(std::string text);
    void Show(std::string text, bool isMarkup);
    void Changed();
    Paragraph& Shaped() const;

    Term _term;
    std::string _text;
    mutable AssetRef<TextStyle> _style;
    AssetRef<Asset> _sheet;
    std::optional<float> _size;
    EAnchor _alignment = EAnchor::Centre;
    EOverflow _overflow = EOverflow::Shrink;
    bool _wraps = true;
    bool _allowsMarkup = false;
    bool _isMarkup = false;
    bool _followsLanguage = false;

    mutable std::optional<Paragraph> _paragraph;
    mutable std::optional<TextBlock> _block;
    float _lastScale = 0;
    std::optional<std::int64_t> _lastDrawnFrame;
};

}  // namespace velmora::inline engine
