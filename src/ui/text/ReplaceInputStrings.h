#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Turns the control names that a text has between angle brackets into gamepad glyphs or the names of keys, whichever
/// the player is using when the text is translated.
class ReplaceInputStrings final : public Component {
public:
    enum class Mode {
        Localization,
        /// The whole text is the glyph of one control.
        RawString
    };

    static constexpr std::string_view SPRITE_PREFIX = "<sprite name=\"";
    static constexpr std::string_view SPRITE_POSTFIX = "\">";

    static void Describe(Fields<ReplaceInputStrings>& fields);

    /// Every second piece between brackets is a name, so a text must not begin with one, nor have two side by side.
    static void ReplaceWithInputLoc(std::string& translation);

private:
    void OnCreate() override;

    Mode _mode = Mode::Localization;
    bool _onAwake = true;
    std::string _buttonName;
};

}  // namespace velmora
