#pragma once

#include "engine/assets/Asset.h"

namespace velmora::inline engine {

/// A tile that takes its shape from its neighbours: cells of one tint flow together into a patch with a rounded, inked
/// edge.
class RuleTile final : public Asset {
public:
    static void Describe(Fields<RuleTile>& fields);

    const Colour& Ink() const { return _ink; }
    float InkWidth() const { return _inkWidth; }

private:
    Colour _ink = Colour::BLACK;
    float _inkWidth = 0.04f;
};

/// What a cell shows. An empty one has no tile.
struct TileCell {
    AssetRef<RuleTile> tile;
    Colour tint;

    bool operator==(const TileCell&) const = default;
};

}  // namespace velmora::inline engine
