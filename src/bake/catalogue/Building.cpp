/*
 * Derives a building's templates and database entries from its row and the piece names of one
 * drawing, such as `ground-closed-2`. The constructor does the search: it gathers a segment for
 * each storey drawn and the variants of its outside, inside and floor, and refuses add-ons that do
 * not fit. The other methods read what it stored and the row. Variant ids count from 0, while
 * numbered pieces and template keys count from 1; `VariantKey` ties the two together for both
 * `VariantTemplates` and `Variants`.
 */
#include "bake/catalogue/Building.h"

#include <algorithm>

#include <fmt/format.h>

namespace velmora::bake {

namespace {

using Json = Listing::Json;

struct Storey {
    std::string name;
    /// In the order of `PARTS_BY_TYPE`.
    std::array<std::string, 3> types;
};

// Their order numbers the segments; a storey without pieces takes no number.
const Storey STOREYS[] = {{"ground", {"GroundLevelOuter", "GroundLevelInner", "GroundLevelFloor"}},
                          {"first", {"FirstLevelOuter", "FirstLevelInner", "FirstLevelFloor"}},
                          {"top", {"TopLevelOuter", "TopFloorInner", "TopLevelFloor"}},
                          {"roof", {"RoofLevelOuter", "RoofLevelInner", "RoofLevelFloor"}}};
/// What is exchanged together: the outside, the inside and the floor. Every variant has the first of its list.
const std::array<std::vector<std::string>, 3> PARTS_BY_TYPE = {
    {{"closed", "closed-front", "front"}, {"back"}, {"floor", "special"}}};

/// In the interface's reference pixels.
constexpr double PICTURE_SIZE = 140;

/// The slots of a category on one variant of its storey. The last list serves all further variants.
Json SlotSettings(const Json& category, size_t variant) {
    // With two lists, variant 1 takes the second and so does variant 5. An empty `slots` throws,
    // since `size() - 1` wraps and `at` finds nothing.
    const Json& lists = category.at("slots");
    Json settings = {{"AddonSlots", Json::array()}, {"SlotFlips", Json::array()}};
    for (const Json& slot : lists.at(std::min(variant, lists.size() - 1))) {
        settings["AddonSlots"].push_back(Listing::WorldPoint(slot));
        // The size is tested first because a const `[]` does not check bounds; a slot may well end
        // after its point.
        settings["SlotFlips"].push_back(slot.size() > 2 && slot[2] == "flipped");
    }
    return settings;
}

// Fits the part's sprites into a square by their longer side: an extent of 4 by 2 units gives a
// scale of 35 and fills 140 by 70. The part must have a sprite. That holds for the first part of
// each variant, as `FindVariants` looks for that piece.
Json Picture(const SegmentArt& art, const std::string& part) {
    const std::vector<const Sprite*> sprites = art.SpritesOf(part);
    Area extent = sprites.front()->frame;
    for (const Sprite* sprite : sprites) {
        extent = {glm::min(extent.min, sprite->frame.min), glm::max(extent.max, sprite->frame.max)};
    }
    const double scale = PICTURE_SIZE / std::max(extent.max.x - extent.min.x, extent.max.y - extent.min.y);

    Json picture = {{"name", "UI"}, {"Rect", {{"anchor", "Centre"}, {"size", PICTURE_SIZE}}}};
    // The list's first sprite becomes the last child.
    for (auto layer = sprites.rbegin(); layer != sprites.rend(); ++layer) {
        const Sprite& sprite = **layer;
        // The distance between the two centres: in an extent from 0 to 4, a frame from 0 to 2
        // gives -1.
        const glm::dvec2 offCentre = (sprite.frame.min + sprite.frame.max - extent.min - extent.max) / 2.0;
        const Json rect = {{"anchor", "Centre"},
                           {"position", Listing::Rounded(offCentre * scale)},
                           {"size", Listing::Rounded((sprite.frame.max - sprite.frame.min) * scale)}};
        const Json image = {{"sprite", art.KeyOf(sprite)},
                            {"colour", sprite.tint.empty() ? Listing::UNTINTED : sprite.tint},
                            {"takesPointer", false}};
        picture["children"].push_back({{"name", SegmentArt::GroupOf(sprite)}, {"Rect", rect}, {"Image", image}});
    }
    return picture;
}

const Json& EntryOfThing(const Json& entries, const std::string& thing) {
    for (const Json& entry : entries) {
        // `value` throws on anything but an object, hence the test before it.
        if (entry.is_object() && entry.value("LinkedTemplate", "") == "templates/things/" + thing) return entry;
    }
    throw std::runtime_error(fmt::format("there is no thing \"{}\"", thing));
}

}  // namespace

Building::Building(Place place, Json row, const ArtFile& drawing)
    : Container(std::move(place), std::move(row), drawing, {"kind", "pivot", "sound", "addons"}) {
    std::vector<SegmentArt> used;
    for (const Storey& storey : STOREYS) {
        const SegmentArt segment(drawing, [&](const std::string& part) { return PieceFor(storey.name, part, 0); });
        if (segment.IsEmpty()) continue;
        for (size_t type = 0; type < PARTS_BY_TYPE.size(); ++type) {
            const std::vector<SegmentArt> variants = FindVariants(storey.name, PARTS_BY_TYPE[type]);
            if (variants.empty()) continue;
            // The segment is stored only after this loop, so the size is the index it will have,
            // shared by the storey's parts.
            _parts.push_back(
                {storey.types[type], storey.name, _segments.size(), PARTS_BY_TYPE[type].front(), variants});
            std::ranges::copy(variants, std::back_inserter(used));
        }
        _segments.push_back(segment);
    }
    RequireEveryPieceAmong(used);

    std::set<std::string> storeysWithAddons;
    for (const Json& category : AddonTable()) {
        const std::string storey = category.at("storey");
        // `insert` fails for a storey already taken. `VariantTemplate` relies on this, as a
        // variant has room for one category's slots.
        if (!HasPiece(PieceFor(storey, "closed", 0)) || !storeysWithAddons.insert(storey).second)
            throw std::runtime_error("each category of add-ons needs a storey of its own");
    }
}

bool Building::HasPiece(const std::string& piece) const {
    return std::ranges::count(_drawing->Sprites(), piece, &Sprite::piece) > 0;
}

std::string Building::PieceFor(const std::string& storey, const std::string& part, size_t variant) const {
    // Variant 1 of the part `front` on `ground` is `ground-front-2` if that is drawn, else
    // `ground-front`, which several variants can share.
    const std::string own = fmt::format("{}-{}-{}", storey, part, variant + 1);
    return HasPiece(own) ? own : fmt::format("{}-{}", storey, part);
}

std::vector<SegmentArt> Building::FindVariants(const std::string& storey, const std::vector<std::string>& parts) const {
    std::vector<SegmentArt> variants;
    // The number found so far tells which to try next, so the search ends at the first gap: pieces
    // `-1` and `-3` give one variant.
    while (HasPiece(fmt::format("{}-{}-{}", storey, parts.front(), variants.size() + 1))) {
        const size_t variant = variants.size();
        variants.emplace_back(*_drawing, [&](const std::string& part) {
            return std::ranges::count(parts, part) > 0 ? PieceFor(storey, part, variant) : "";
        });
    }
    return variants;
}

Json Building::Template() const {
    Json structure = {{"_baseID", Kind()}};
    for (const Part& part : _parts) structure["_partSettings"][part.type]["LinkedSegmentIndex"] = part.segment;
    // `items` only refers to its object, so the table, returned by value, needs a name to outlive
    // the loop.
    const Json addons = AddonTable();
    for (const auto& [name, category] : addons.items()) structure["_addonSettings"][name] = SlotSettings(category, 0);

    Json object = Container::Template();
    object.erase("ContainableSub");
    object["StructureSub"] = structure;
    return object;
}

std::string Building::VariantKey(const Part& part, size_t variant) const {
    return fmt::format("{}/{}-{}-{}", TemplateKey(), part.storey, part.pictured, variant + 1);
}

Json Building::VariantTemplate(const Part& part, size_t variant) const {
    const SegmentArt& art = part.variants[variant];
    Json segment = {{"SegmentedSpriteData", art.SpriteData()}};
    const Json addons = AddonTable();
    for (const auto& [name, category] : addons.items()) {
        // Add-ons go with the closed outside of their category's storey alone.
        if (part.pictured != "closed" || category.at("storey") != part.storey) continue;
        segment["FeaturedAddonCategories"].push_back(name);
        segment["AddonSettingData"] = SlotSettings(category, variant);
    }

    int depthSteps = 0;
    const Json world = {{"name", "World"}, {"children", art.PartObjects(depthSteps)}};
    return {{"StructureSegment", segment}, {"children", Json::array({world, Picture(art, part.pictured)})}};
}

std::map<std::string, Json> Building::VariantTemplates() const {
    std::map<std::string, Json> templates;
    for (const Part& part : _parts) {
        for (size_t id = 0; id < part.variants.size(); ++id)
            templates[VariantKey(part, id)] = VariantTemplate(part, id);
    }
    return templates;
}

Json Building::Variants() const {
    Json data;
    for (const Part& part : _parts) {
        for (size_t id = 0; id < part.variants.size(); ++id) {
            // Id 0 names the template whose key ends in `-1`.
            data["Objects"][part.type]["Objects"][std::to_string(id)]["BaseObject"] = VariantKey(part, id);
        }
    }
    return data;
}

Json Building::Addons(const Json& entries) const {
    // Set from the start, so a building without add-ons gives an empty object and not null.
    Json group = {{"Objects", Json::object()}};
    const Json addons = AddonTable();
    for (const auto& [name, category] : addons.items()) {
        const Json& things = category.at("things");
        for (size_t id = 0; id < things.size(); ++id) {
            group["Objects"][name]["Objects"][std::to_string(id)] = EntryOfThing(entries, things[id]);
        }
    }
    return group;
}

}  // namespace velmora::bake
