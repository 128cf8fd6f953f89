/*
 * Evaluates a cubic through keys sorted by time, taking the slope at each key from its neighbours,
 * and reads such keys from content.
 */
#include "engine/data/Curve.h"

#include "engine/data/ReadValue.h"

namespace velmora::inline engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // This is the first key later than `time`, so a time exactly on a key starts that key's
    // stretch with t = 0.
    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, [](Vec2 key) { return key.x; }) - _keys.begin();
    if (next == 0) return _keys.front().y;
    if (next == _keys.size()) return _keys.back().y;

    const Vec2 from = _keys[next - 1];
    const Vec2 span = _keys[next] - from;
    const float t = (time - from.x) / span.x;
    const float leaving = SlopeAt(next - 1) * span.x * t * (1 - t) * (1 - t);
    const float arriving = SlopeAt(next) * span.x * t * t * (1 - t);
    return from.y + span.y * t * t * (3 - 2 * t) + leaving - arriving;
}

// The end keys are level, and so is a peak, a valley or a key beside a flat stretch, which also
// keeps zero out of the divisions. Slopes of 1 and 3 over equal widths give 2 / (1 + 1/3) = 1.5.
float Curve::SlopeAt(std::size_t key) const {
    if (key == 0 || key + 1 == _keys.size()) return 0;
    const Vec2 in = _keys[key] - _keys[key - 1];
    const Vec2 out = _keys[key + 1] - _keys[key];
    // The harmonic mean of the neighbouring slopes keeps each stretch monotonic.
    return in.y * out.y <= 0 ? 0 : 2 / (in.x / in.y + out.x / out.y);
}

void ReadValue(const DataNode& node, Curve& curve) {
    auto keys = Read<std::vector<Vec2>>(node);
    if (std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end()) {
        node.Fail("the keys must rise in time");
    }
    curve = Curve(std::move(keys));
}

}  // namespace velmora::inline engine
