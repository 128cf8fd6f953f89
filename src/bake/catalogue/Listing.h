#pragma once

#include <array>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "bake/art/Sprite.h"

namespace velmora::bake {

/// One row of a catalogue table, and what all kinds of row have in common: a name, tags, a template and an entry. A row
/// that breaks the rules makes it throw.
class Listing {
public:
    using Json = nlohmann::ordered_json;

    /// Where a row stands.
    struct Place {
        /// Such as "things".
        std::string kind;
        /// An era, or "common".
        std::string folder;
        std::string name;
    };

    static constexpr const char* BASE_TEMPLATE = "templates/entity";
    static constexpr const char* UNTINTED = "white";
    static constexpr std::array TINT_GROUPS = {"Primary", "Secondary", "Tertiary", "Quaternary", "Quinary"};

    /// Saved maps hold these lengths, so they are kept short.
    static double Rounded(double length);
    static Json Rounded(glm::dvec2 point) { return {Rounded(point.x), Rounded(point.y)}; }
    static double WorldLength(const Json& svgLength);
    static Json WorldPoint(const Json& svgPoint);

    std::string NameTerm() const;
    Json Names() const { return {{"en", _row.at("en")}, {"es", _row.at("es")}}; }
    std::string TemplateKey() const;

protected:
    /// The columns are those beyond the names and the tags.
    Listing(Place place, Json row, const std::set<std::string>& columns);

    /// Its entry without a picture.
    Json BareEntry(bool isRecolourable) const;
    /// Its template without visuals.
    Json BareTemplate() const;
    /// The layers of an entry's picture in the catalogue, the front one first.
    class Preview {
    public:
        /// Adds a layer behind the others. Its frame is measured from its drawing's pivot, which `shift` moves.
        void Add(const std::string& spriteKey, const std::string& colour, const Area& frame, glm::dvec2 shift = {0, 0});
        /// The catalogue puts the middle of each layer where its offset says, so the offsets are measured from the
        /// middle of the whole picture, which thus stands in the middle of its tile.
        void WriteTo(Json& entry) const;

    private:
        struct Layer {
            std::string spriteKey;
            std::string colour;
            Area frame;
        };
        std::vector<Layer> _layers;
    };
    void AddClickSound(Json& object) const;

    Place _place;
    Json _row;

private:
    Json Tags() const;
};

}  // namespace velmora::bake
