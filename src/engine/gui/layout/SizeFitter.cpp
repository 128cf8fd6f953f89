/*
 * Holds the fitted axes and their limits, asks for a layout when enabled, and lifts its overrides
 * from the rectangle when disabled.
 */
#include "engine/gui/layout/SizeFitter.h"

#include "engine/gui/layout/Layouts.h"

namespace velmora::inline engine {

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::_fitsWidth)
        .Add("height", &SizeFitter::_fitsHeight)
        .Add("min", &SizeFitter::_min)
        .Add("max", &SizeFitter::_max);
}

// The minimum wins if the two cross: with a min of 50 and a max of 30, each length becomes 50.
float SizeFitter::Limit(EAxis axis, float length) const {
    return std::max(Along(axis, _min), std::min(length, Along(axis, _max)));
}

void SizeFitter::OnEnable() {
    Layouts::Invalidate(Object());
}

void SizeFitter::OnDisable() {
    auto* const rect = GetComponent<Rect>();
    if (!rect || !Object().IsActive()) return;
    rect->Fit(EAxis::Horizontal, std::nullopt);
    rect->Fit(EAxis::Vertical, std::nullopt);
}

}  // namespace velmora::inline engine
