#pragma once

#include <functional>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/text/Term.h"

namespace velmora {

inline namespace engine {
class Image;
class Sprite;
class Style;
class Text;
}  // namespace engine

/// A button that is made while the game runs, for a pop-up or a menu, and is given its text, icon and action then.
class PopUpButton final : public Component {
public:
    static void Describe(Fields<PopUpButton>& fields);

    void LinkCallback(std::function<void()> callback);
    /// The callback is told where the button is on the screen.
    void LinkCallback(std::function<void(Vec2)> callback);

    void SetText(const Term& text);
    void SetTooltipText(const Term& text);
    void SetIcon(const AssetRef<Sprite>& sprite);
    /// Shows the sprite once it has loaded.
    void SetIcon(std::string spriteKey);

private:
    Routine LoadIcon(std::string spriteKey);

    Ref<Text> _buttonText;
    Ref<Image> _image;
    /// Lets an answer that declines or destroys look the part, whoever asks the question.
    OrderedMap<std::string, AssetRef<Style>> _styleByTerm;
};

}  // namespace velmora
