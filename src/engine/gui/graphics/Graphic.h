#pragma once

#include "engine/gui/layout/Rect.h"

namespace velmora::inline engine {

class Control;
class DrawList;
struct Look;

/// What a graphic is drawn with in this frame.
struct Brush {
    /// From the object's own space to screen pixels.
    Affine toScreen;
    /// The graphic's colour, with the theme's and the opacity of its groups worked in.
    Colour colour;
    /// The look that the graphic chose, if any.
    const Look* look = nullptr;
    /// The opacity of its groups and itself, for parts that have a colour of their own.
    float opacity = 1;
    /// In screen pixels; the list already clips to it.
    Box clip;
};

/// Something drawn in a `Rect`, in tree order. It gets a rectangle that fills its parent if content gives it none.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Rect& Area() const;

    const Colour& Tint() const { return _colour; }
    void SetTint(Colour colour) { _colour = colour; }
    void SetAlpha(float alpha) { _colour.a = alpha; }

    /// Whether the pointer stops at it, however transparent it is.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }

    /// Whether it also takes the content colour of the nearest styled image above it, as a label or an icon does.
    bool IsContent() const { return _isContent; }
    void SetContent(bool isContent) { _isContent = isContent; }

    virtual float PreferredWidth() const { return 0; }
    /// At the rectangle's present width.
    virtual float PreferredHeight() const { return 0; }

    /// The look for the state of the nearest control, which may be none.
    virtual const Look* LookFor(const Control*) const { return nullptr; }
    /// In the object's own space. The graphic is skipped while this is out of sight.
    virtual Box DrawnBounds() const { return Area().Bounds(); }
    virtual void Draw(DrawList& list, const Brush& brush) = 0;

protected:
    /// Call it when the preferred size has changed.
    void InvalidateLayout();

    // Overrides call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<Rect> _area;
    Colour _colour;
    bool _takesPointer = false;
    bool _isContent = false;
};

}  // namespace velmora::inline engine
