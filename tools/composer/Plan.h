#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"

namespace velmora {

/// What a map or a preset is to consist of, with its scenes unfolded and its dice thrown. See docs/plans.md.
struct Plan {
    /// An area of the ground: a polygon, or with a width a band along the points.
    struct Patch {
        bool Contains(Vec2 point) const;
        Box Bounds() const;

        int layer = 0;
        std::string colour;
        std::vector<Vec2> points;
        float width = 0;
    };

    struct Item {
        [[noreturn]] void Fail(std::string_view problem) const;
        std::optional<float> Number(const std::string& option) const;
        std::vector<std::string> List(const std::string& option) const;

        /// The file and line.
        std::string source;
        std::string thing;
        Vec2 position{};
        /// -1 within a scene that is mirrored.
        float direction = 1;
        bool isFlipped = false;
        bool isScattered = false;
        /// The place in `items` of what it stands on, or with the option "in" lies in.
        std::optional<std::size_t> parent;
        OrderedMap<std::string, std::string> options;
    };

    /// Throws, naming the file and the line, when it makes no sense.
    static Plan Read(const std::filesystem::path& file);

    /// The colour of the topmost patch there, or else of the background.
    const std::string& GroundAt(Vec2 point) const;

    std::string name;
    std::vector<std::string> shifts{"Day"};
    std::vector<std::string> music;
    std::string background = "grass";
    std::vector<Patch> patches;
    /// A parent comes before its children.
    std::vector<Item> items;
    /// The centre and the camera size of the level's picture.
    Vec3 preview{0, 0, 8};
};

}  // namespace velmora
