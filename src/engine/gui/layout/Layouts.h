#pragma once

#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/gui/layout/Rect.h"

namespace velmora::inline engine {

/// Keeps track of the layouts and size fitters that something has disturbed, and settles them before drawing: widths
/// first, since the height of wrapping text depends on them.
class Layouts : public Service<Layouts> {
public:
    /// Notes that the object's size, or the size that it asks for, has changed.
    static void Invalidate(SceneObject& object);
    /// Settles all that is disturbed, for code that needs sizes before the frame ends.
    static void Settle();
    /// Also settles what lies in this object while it is hidden.
    static void SettleNow(SceneObject& object);

    /// The length that content or code has given the rectangle, if any.
    static std::optional<float> OwnLength(const Rect& rect, EAxis axis);
    /// The length that its layout or its graphic needs.
    static float ContentLength(const Rect& rect, EAxis axis);
    static float PreferredLength(const Rect& rect, EAxis axis);

private:
    static void Arrange(Rect& rect, EAxis axis);

    std::vector<Ref<Rect>> _disturbed;
    bool _isSettling = false;
};

}  // namespace velmora::inline engine
