#pragma once

#include "engine/gui/layout/LayoutItem.h"
#include "engine/gui/layout/Rect.h"

namespace velmora::inline engine {

/// Places the children that are switched on, in their order.
class Layout : public Component {
public:
    static void Describe(Fields<Layout>& fields);

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

    /// The length that the children need, with the padding. Heights are asked for once the widths are arranged.
    virtual float Measure(EAxis axis) const = 0;
    virtual void Arrange(EAxis axis) = 0;

    template <class Visitor>
    void ForEachItem(Visitor&& visit) const {
        Object().ForEachChild([&](SceneObject& child) {
            if (child.IsActiveSelf() && !LayoutItem::IsIgnored(child)) visit(Rect::Of(child));
        });
    }

protected:
    explicit Layout(EAnchor alignment) : _alignment(alignment) {}

    int ItemCount() const;
    /// The length inside the padding.
    float Room(EAxis axis) const;
    /// How far from the left or the top something of that length begins, when it is aligned within the room.
    float AlignedOffset(EAxis axis, float length) const;
    /// The offset counts from the left or the top of the room.
    void Place(Rect& item, EAxis axis, float offset, float length) const;
    void Invalidate();

private:
    void OnEnable() override { OnChildrenChanged(); }
    void OnDisable() override;
    void OnChildrenChanged() override;

    Insets _padding;
    EAnchor _alignment;
};

}  // namespace velmora::inline engine
