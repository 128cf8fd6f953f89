#pragma once

#include <limits>

#include "engine/gui/layout/Geometry.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// Gives its rectangle the size that its layout or its graphic needs.
class SizeFitter final : public Component {
public:
    static void Describe(Fields<SizeFitter>& fields);

    bool Fits(EAxis axis) const { return axis == EAxis::Horizontal ? _fitsWidth : _fitsHeight; }
    float Limit(EAxis axis, float length) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _fitsWidth = false;
    bool _fitsHeight = false;
    Vec2 _min;
    Vec2 _max{std::numeric_limits<float>::max()};
};

}  // namespace velmora::inline engine
