#pragma once

#include "engine/gui/graphics/Graphic.h"
#include "ui/decorations/WindUpAndDown.h"

namespace velmora {

inline namespace engine {
class Sprite;
}  // namespace engine

/// Repeats a sprite from left to right across its rectangle.
class TextureStrip final : public Graphic {
public:
    static void Describe(Fields<TextureStrip>& fields);

    void Draw(DrawList& list, const Brush& brush) override;

    /// Where in the sprite the left edge lies, in widths of it.
    float UVOffset = 0;
    /// How many widths of the sprite the rectangle shows.
    float UVScale = 1;

private:
    AssetRef<Sprite> _sprite;
};

/// Sends a gust through the `TextureStrip` on its object: that fades in, stretches, rushes past and fades out.
class ScrollThroughTexture final : public WindUpAndDown {
public:
    static void Describe(Fields<ScrollThroughTexture>& fields);

    bool InvertDirection = true;

private:
    void OnCreate() override;
    void OnProcessStart() override;
    void OnInterrupt() override { _renderer->SetEnabled(false); }
    void OnComplete() override { _renderer->SetEnabled(false); }
    void OnWindUpStep() override { Apply(); }
    void OnHoldingStep() override { Apply(); }
    void OnWindDownStep() override { Apply(); }
    void Apply();

    WindUpDownData _scaleData{0.5f, 0.15f, 0.5f};
    WindUpDownData _alphaData{0, 1, 0};
    WindUpDownData _speedData{0, 0.8f, 0.2f};
    Ref<TextureStrip> _renderer;
};

}  // namespace velmora
