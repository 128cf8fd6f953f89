#pragma once

#include "engine/gui/canvas/GuiLayer.h"

namespace velmora::inline engine {

/// The root of an interface. It covers the screen and is scaled so that it is always as high as its reference
/// resolution; only a screen narrower than 4:3 makes it higher, so that nothing is pushed off the sides.
class Canvas final : public GuiLayer {
public:
    /// Canvas units to a world unit of a sprite.
    static constexpr float PIXELS_PER_UNIT = 100;

    static void Describe(Fields<Canvas>& fields);

    Vec2 ReferenceResolution() const { return _reference; }
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const { return Object().LocalScale().y; }
    /// In canvas units.
    Vec2 Size() const;
    /// In canvas units from the centre.
    Vec2 ScreenToCanvas(Vec2 screenPoint) const { return Object().WorldToLocal().Point(screenPoint); }

    /// Whether one of its graphics takes the pointer there, whatever other canvases show.
    bool IsHit(Vec2 screenPoint) const;

    void FitToScreen();

private:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;

    Vec2 _reference{1920, 1080};
    Vec2 _screenSize;
};

}  // namespace velmora::inline engine
