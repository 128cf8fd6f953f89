#pragma once

#include <map>

#include "bake/catalogue/Container.h"

namespace velmora::bake {

/// A row for a building: a container of storeys, with the variants of their parts and its add-ons. See
/// `docs/containers.md`.
class Building : public Container {
public:
    Building(Place place, Json row, const ArtFile& drawing);

    /// The name of its base type.
    std::string Kind() const { return _row.at("kind"); }
    Json Template() const;
    /// By key.
    std::map<std::string, Json> VariantTemplates() const;
    /// Its entry in the structure database.
    Json Variants() const;
    /// Its entry in the add-on database, made of the catalogue's entries that its row names.
    Json Addons(const Json& entries) const;

private:
    /// The outside, the inside or the floor of one storey.
    struct Part {
        std::string type;
        std::string storey;
        size_t segment = 0;
        /// The part of a segment by which the editor pictures it.
        std::string pictured;
        std::vector<SegmentArt> variants;
    };

    std::string PieceFor(const std::string& storey, const std::string& part, size_t variant) const;
    bool HasPiece(const std::string& piece) const;
    std::vector<SegmentArt> FindVariants(const std::string& storey, const std::vector<std::string>& parts) const;
    std::string VariantKey(const Part& part, size_t variant) const;
    Json VariantTemplate(const Part& part, size_t variant) const;
    Json AddonTable() const { return _row.value("addons", Json::object()); }

    std::vector<Part> _parts;
};

}  // namespace velmora::bake
