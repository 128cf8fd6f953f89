#pragma once

#include <array>
#include <optional>

#include "engine/assets/Asset.h"

namespace velmora::inline engine {

class Sprite;

enum class EControlState { Normal, Hover, Pressed, Disabled, Focused };

/// How an image is drawn in one state.
struct Look {
    AssetRef<Sprite> sprite;
    Colour colour;
    /// Drawn over the sprite in a colour of its own: an outline, a focus ring.
    AssetRef<Sprite> overlay;
    Colour overlayColour;
    /// How far the overlay reaches beyond the rectangle.
    Vec2 overlayOutset;
    /// For the labels and icons below the image that are marked as "content".
    std::optional<Colour> contentColour;
    /// Shifts all that is drawn below the image.
    Vec2 contentOffset;
};

/// One entry of the theme: a look for each state of a control. A state says only how it differs from "normal", and a
/// style only how it differs from the one that it is "like".
class Style final : public Asset {
public:
    static void Describe(Fields<Style>& fields);

    const Look& In(EControlState state) const { return _looks[static_cast<int>(state)]; }
    /// The style to use instead while the control is switched on.
    const Style& WhenOn() const { return _on ? *_on : *this; }

private:
    static constexpr int STATE_COUNT = 5;

    struct Changes {
        static void Describe(Fields<Changes>& fields);
        void ApplyTo(Look& look) const;

        std::optional<AssetRef<Sprite>> sprite;
        std::optional<Colour> colour;
        std::optional<AssetRef<Sprite>> overlay;
        std::optional<Colour> overlayColour;
        std::optional<Vec2> overlayOutset;
        std::optional<Colour> contentColour;
        std::optional<Vec2> contentOffset;
    };

    void OnLoaded() override;
    void Apply(EControlState state, Look& look) const;

    template <EControlState State>
    void SetChanges(const Changes& changes) {
        _changes[static_cast<int>(State)] = changes;
    }

    AssetRef<Style> _like;
    AssetRef<Style> _on;
    std::array<Changes, STATE_COUNT> _changes;
    std::array<Look, STATE_COUNT> _looks;
};

}  // namespace velmora::inline engine
