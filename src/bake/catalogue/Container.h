#pragma once

#include "bake/catalogue/SegmentArt.h"

namespace velmora::bake {

/// A row for something that opens, and the content that follows from it and its drawing. See `docs/containers.md`.
class Container : public Listing {
public:
    Container(Place place, Json row, const ArtFile& drawing);

    Json Template() const;
    Json Entry() const;

protected:
    /// Leaves it to the subclass to find the segments.
    Container(Place place, Json row, const ArtFile& drawing, const std::set<std::string>& columns);

    /// A piece with a misspelt name would otherwise simply be missing.
    void RequireEveryPieceAmong(const std::vector<SegmentArt>& used) const;

    const ArtFile* _drawing;
    std::vector<SegmentArt> _segments;

private:
    std::vector<glm::dvec2> BaseOutline() const;
    Json TargetingSlots() const;
};

}  // namespace velmora::bake
