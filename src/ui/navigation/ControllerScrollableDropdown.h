#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Lets the right stick scroll the open list of the dropdown beside it.
class ControllerScrollableDropdown final : public Component {
public:
    static void Describe(Fields<ControllerScrollableDropdown>& fields);

private:
    void OnCreate() override;

    void OnScrolled(float amount);

    /// The part of the list's length that a full push scrolls in a frame.
    float _scrollSpeed = 0.05f;
};

}  // namespace velmora
