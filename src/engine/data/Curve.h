#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace velmora::inline engine {

class DataNode;

/// A smooth line through `[time, value]` keys that never swings beyond them, and is flat before and after them.
class Curve {
public:
    Curve() = default;
    /// The keys rise in time.
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Vec2>& Keys() const { return _keys; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().x; }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> _keys;
};

void ReadValue(const DataNode& node, Curve& curve);

}  // namespace velmora::inline engine
