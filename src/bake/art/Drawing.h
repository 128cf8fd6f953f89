#pragma once

#include <optional>
#include <string>

#include "bake/art/Palette.h"
#include "bake/picture/Image.h"

namespace velmora::bake {

struct Tint {
    std::string name;
    std::string colour;
};

/// A whole SVG file, or one of its pieces, as `docs/drawing.md` describes them. Lengths are SVG units, with y down.
struct Drawing {
    static constexpr double UNITS_PER_WORLD_UNIT = 100;

    /// The name of its group, or empty for a whole file.
    std::string piece;
    Area viewBox;
    glm::dvec2 pivot{0};
    double density = 1;
    std::optional<glm::dvec4> border;
    std::vector<Tint> tints;
};

/// The file's pieces, or the file itself if it has none. Throws if it breaks the rules.
std::vector<Drawing> ParseDrawings(const std::string& svg, const Palette& palette);

/// A document that shows only this drawing of the file, stretched over whatever canvas it is given.
std::string IsolateDrawing(const std::string& svg, const Drawing& drawing);

}  // namespace velmora::bake
