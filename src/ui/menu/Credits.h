#pragma once

#include "engine/scene/Component.h"

namespace velmora {

inline namespace engine {
class Rect;
class Text;
class TextAsset;
}  // namespace engine

/// Rolls the credits. A click changes their speed, and once they are over it closes them.
class Credits final : public Component {
public:
    using OnCreditsFinished = Event<>;

    static constexpr std::string_view ROW_SEPARATOR = "\n";

    static void Describe(Fields<Credits>& fields);

    OnCreditsFinished OnCreditsFinishedEvent;
    bool Play = false;
    Ref<Rect> TextTransfrom;
    Ref<engine::Text> Text;
    Ref<engine::Text> OnCreditsFinishedText;
    AssetRef<TextAsset> CreditsFile;
    float LineHeight = 1;
    float ScrollSpeed = 1;
    float ScrollSpeedModifierValue = 2;

private:
    void OnStart() override;
    void OnFrame() override;
    /// The credits file of the language shown, or the file itself.
    AssetRef<TextAsset> FileInCurrentLanguage() const;
    void FillText();
    void OnClick();

    float _scrollSpeedModifier = 1;
    float _heightChange = 0;
    Vec2 _startingPos{};
    int _lineCount = 0;
    bool _isOver = false;
};

}  // namespace velmora
