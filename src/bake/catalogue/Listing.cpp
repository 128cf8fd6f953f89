/*
 * Checks a catalogue row and derives from it what the kinds of listing share: the name term, the
 * template key, the tags, and a bare entry and template for subclasses to fill in. The folder
 * decides the eras, which are appended to the row's own tags. Lengths pass from SVG units to world
 * units here, and Preview collects layers from front to back before it writes them into an entry.
 */
#include "bake/catalogue/Listing.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "bake/art/Drawing.h"

namespace velmora::bake {

namespace {

const std::set<std::string> SHARED_COLUMNS = {"en", "es", "tags"};
const std::map<std::string, std::vector<std::string>> ERAS_BY_FOLDER = {
    {"common", {"Victorian", "Noir", "SciFi"}}, {"victorian", {"Victorian"}}, {"noir", {"Noir"}}, {"scifi", {"SciFi"}}};

}  // namespace

// Only the folder and unknown columns are checked here. A missing "en" or "tags" throws later,
// when something first asks for it.
Listing::Listing(Place place, Json row, const std::set<std::string>& columns)
    : _place(std::move(place)), _row(std::move(row)) {
    if (!ERAS_BY_FOLDER.contains(_place.folder))
        throw std::runtime_error(fmt::format("there is no era for the table \"{}\"", _place.folder));
    for (const auto& [column, value] : _row.items()) {
        if (!SHARED_COLUMNS.contains(column) && !columns.contains(column))
            throw std::runtime_error(fmt::format("there is no column \"{}\"", column));
    }
}

double Listing::Rounded(double length) {
    // Adding 0.0 turns a negative zero into a plain one: -0.004 rounds to -0.0 and comes out as
    // 0.0, while 1.236 becomes 1.24.
    return std::round(length * 100) / 100 + 0.0;
}

double Listing::WorldLength(const Json& svgLength) {
    return svgLength.get<double>() / Drawing::UNITS_PER_WORLD_UNIT;
}

Listing::Json Listing::WorldPoint(const Json& svgPoint) {
    // SVG's y grows downwards and the world's upwards. Subtracting from 0, unlike a minus sign,
    // leaves a zero without a sign.
    return {WorldLength(svgPoint.at(0)), 0 - WorldLength(svgPoint.at(1))};
}

std::string Listing::NameTerm() const {
    // "oil-lamp" in "common" becomes "THING/COMMON/OIL_LAMP". The kind of the row plays no part in
    // it.
    std::string term = fmt::format("THING/{}/{}", _place.folder, _place.name);
    std::ranges::transform(term, term.begin(),
                           [](char c) { return c == '-' ? '_' : static_cast<char>(std::toupper(c)); });
    return term;
}

std::string Listing::TemplateKey() const {
    return fmt::format("templates/{}/{}/{}", _place.kind, _place.folder, _place.name);
}

Listing::Json Listing::Tags() const {
    Json tags = _row.at("tags");
    std::ranges::copy(ERAS_BY_FOLDER.at(_place.folder), std::back_inserter(tags));
    return tags;
}

Listing::Json Listing::BareEntry(bool isRecolourable) const {
    return {{"name", _place.name},
            {"LinkedTemplate", TemplateKey()},
            {"EntityName", NameTerm()},
            {"Tags", Tags()},
            {"IsRecolourable", isRecolourable}};
}

Listing::Json Listing::BareTemplate() const {
    Json object = {{"include", BASE_TEMPLATE}, {"name", _row.at("en")}};
    object["NameSub"]["EntityName"] = NameTerm();
    object["TagSub"]["Tags"] = Tags();
    return object;
}

void Listing::Preview::Add(const std::string& spriteKey, const std::string& colour, const Area& frame,
                           glm::dvec2 shift) {
    _layers.push_back({spriteKey, colour.empty() ? UNTINTED : colour, {frame.min + shift, frame.max + shift}});
}

void Listing::Preview::WriteTo(Json& entry) const {
    // Without layers the entry gets none of the three arrays. Otherwise they run in parallel, one
    // element for each layer.
    if (_layers.empty()) return;
    Area whole = _layers.front().frame;
    for (const Layer& layer : _layers)
        whole = {glm::min(whole.min, layer.frame.min), glm::max(whole.max, layer.frame.max)};
    const glm::dvec2 middle = (whole.min + whole.max) / 2.0;
    for (const Layer& layer : _layers) {
        entry["Sprites"].push_back(layer.spriteKey);
        // With frames from (0,0) to (2,2) and from (2,0) to (4,2), the whole has its middle at
        // (2,1), so the offsets are (-1,0) and (1,0).
        entry["SpriteOffsets"].push_back(Rounded((layer.frame.min + layer.frame.max) / 2.0 - middle));
        entry["SpriteColours"].push_back(layer.colour);
    }
}

void Listing::AddClickSound(Json& object) const {
    if (_row.contains("sound")) object["SFXSub"]["_audioClips"] = Json::array({_row["sound"]});
}

}  // namespace velmora::bake
