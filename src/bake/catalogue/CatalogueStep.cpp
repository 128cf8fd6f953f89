#include "bake/catalogue/CatalogueStep.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/Bake.h"
#include "bake/catalogue/Thing.h"

namespace velmora::bake {

namespace {

using Json = nlohmann::ordered_json;

/// What the step has gathered so far.
struct Catalogue {
    Json entries = Json::array();
    Json terms = Json::object();
    Thing::EffectIds effectIds;
};

Thing::EffectIds ReadEffectIds(const Source& database) {
    const Json effects = Json::parse(database.Read()).at("Objects");
    Thing::EffectIds ids;
    for (const auto& [id, effect] : effects.items()) ids[effect.at("name")] = std::stoi(id);
    return ids;
}

const ArtFile& DrawingOf(const std::string& folder, const std::string& name, const std::vector<ArtFile>& art) {
    const std::string key = fmt::format("art/things/{}/{}.svg", folder, name);
    const auto found = std::ranges::find_if(art, [&](const ArtFile& file) { return file.Origin().key == key; });
    if (found == art.end()) throw std::runtime_error("there is no faultless drawing " + key);
    return *found;
}

void AddTable(Bake& bake, const Source& table, const std::vector<ArtFile>& art, Catalogue& catalogue) {
    const std::string folder = table.path.stem();
    const Json rows = Json::parse(table.Read());
    for (const auto& [name, row] : rows.items()) {
        bake.Attempt(fmt::format("{} ({})", table.path.string(), name), [&] {
            const Thing thing(folder, name, row, DrawingOf(folder, name, art));
            bake.Emit(thing.TemplateKey() + ".json", thing.Template(catalogue.effectIds).dump());
            catalogue.entries.push_back(thing.Entry());
            catalogue.terms[thing.NameTerm()] = {{"en", row.at("en")}, {"es", row.at("es")}};
        });
    }
}

void AddEntries(const Source& list, Catalogue& catalogue) {
    for (const Json& entry : Json::parse(list.Read()).get<std::vector<Json>>()) catalogue.entries.push_back(entry);
}

Json PresetKeys(const Bake& bake) {
    Json keys = Json::array();
    for (const Source& source : bake.Sources()) {
        if (source.key.starts_with("presets/") && source.key.ends_with(".json")) keys.push_back(source.KeyAs(""));
    }
    return keys;
}

}  // namespace

void BakeCatalogue(Bake& bake, const std::vector<ArtFile>& art) {
    const std::vector<Source> lists = bake.ClaimBelow("catalogue/entries/");
    const std::vector<Source> tables = bake.ClaimBelow("catalogue/");
    if (lists.empty() && tables.empty()) return;

    Catalogue catalogue;
    if (const Source* effects = bake.Find("databases/VFXDatabase.json"))
        bake.Attempt(effects->path, [&] { catalogue.effectIds = ReadEffectIds(*effects); });
    for (const Source& list : lists) bake.Attempt(list.path, [&] { AddEntries(list, catalogue); });
    for (const Source& table : tables) bake.Attempt(table.path, [&] { AddTable(bake, table, art, catalogue); });

    const Json collection = {{"type", "EntityDataCollection"},
                             {"BaseEntity", Thing::BASE_TEMPLATE},
                             {"EntityData", catalogue.entries},
                             {"PresetEntityData", PresetKeys(bake)}};
    bake.Attempt("catalogue", [&] {
        bake.Emit("databases/EntityDataCollection.json", collection.dump());
        bake.Emit("text/terms/things.json", catalogue.terms.dump());
    });
}

}  // namespace velmora::bake
