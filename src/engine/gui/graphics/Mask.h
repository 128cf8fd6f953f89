#pragma once

#include "engine/gui/layout/Rect.h"

namespace velmora::inline engine {

/// Clips all that lies below its object to its rectangle, for the eye and for the pointer. It does not turn with it.
class Mask final : public Component {
public:
    static void Describe(Fields<Mask>& fields);

    Box ScreenBounds() const;

private:
    void OnEnable() override { Rect::Of(Object()); }

    Insets _margin;
};

}  // namespace velmora::inline engine
