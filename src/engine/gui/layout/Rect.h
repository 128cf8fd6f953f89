#pragma once

#include <array>
#include <optional>

#include "engine/gui/layout/Geometry.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// An object's rectangle in the interface, tied by anchors to the nearest rectangle above it, which it fills unless
/// told otherwise. The object's origin is the pivot, so setting either's position moves both; rotation and scale are
/// the object's. Below a `Canvas`, local lengths are canvas units and the world is the screen in pixels.
class Rect final : public Component {
public:
    static void Describe(Fields<Rect>& fields);

    /// The object's rectangle, which is added if it has none.
    static Rect& Of(SceneObject& object) { return *object.GetOrAddComponent<Rect>(); }

    /// Fractions of the parent's rectangle, less the margin.
    const Box& Anchors() const { return _anchors; }
    void SetAnchors(const Box& anchors);
    /// Also moves the pivot to the anchor.
    void SetAnchor(EAnchor anchor);
    const Insets& Margin() const { return _margin; }
    void SetMargin(const Insets& margin);

    Vec2 Pivot() const { return _pivot.value_or(_anchorPivot); }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// What is added to the distance between the anchors. In a layout, it is the size that the rectangle asks for.
    Vec2 SizeOffset() const { return _sizeOffset; }
    void SetSizeOffset(Vec2 offset);

    /// Follows anchors at once, and layouts when they settle (see `Layouts`).
    Vec2 Size() const { return _appliedPosition ? _size : SizeWithin(AnchorArea()); }
    /// Chooses the size offset that gives this size.
    void SetSize(Vec2 size) { SetSizeOffset(size - AnchorArea().Size()); }

    /// In the object's own space.
    Box Bounds() const;
    Box ScreenBounds() const { return Object().LocalToWorld().Enclose(Bounds()); }
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return Object().WorldToLocal().Point(screenPoint); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// For layouts: overrides anchors, position and size on one axis. The start counts from the parent's lower left.
    void PlaceInSlot(EAxis axis, float start, float length);
    /// For size fitters: overrides the size on one axis, or stops doing so.
    void Fit(EAxis axis, std::optional<float> length);
    void LeaveSlot();

    Event<> OnResized;

private:
    friend class Layouts;

    struct Slot {
        float start;
        float length;
        bool operator==(const Slot&) const = default;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnTransformChanged() override;

    void ReadAnchor(EAnchor anchor);
    Box ParentBounds() const;
    Box AnchorArea() const;
    Vec2 SizeWithin(const Box& anchorArea) const;
    Vec2 PivotWithin(const Box& area) const { return area.min + area.Size() * Pivot(); }
    bool IsInSlot() const { return _slots[0] || _slots[1]; }

    void AdoptObjectPosition();
    void Refresh();
    static void RefreshBelow(const SceneObject& object);

    Box _anchors{{0, 0}, {1, 1}};
    Insets _margin;
    Vec2 _anchorPivot{0.5f, 0.5f};
    std::optional<Vec2> _pivot;
    Vec2 _position;
    Vec2 _sizeOffset;
    std::array<std::optional<Slot>, 2> _slots;
    std::array<std::optional<float>, 2> _fitted;

    /// The local position last given to the object; any other was set by someone else.
    std::optional<Vec2> _appliedPosition;
    Vec2 _appliedPivot;
    Vec2 _size;
    bool _awaitsLayout = false;
};

}  // namespace velmora::inline engine
