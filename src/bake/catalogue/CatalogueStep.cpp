/*
 * Makes the catalogue out of the tables and lists below `catalogue/`. `BakeCatalogue` passes one
 * `Catalogue` through its steps: effect ids come first because the templates of things take them,
 * then hand-written entries, then the tables, whose rows `AddRow` turns into listings. A listing's
 * template is emitted at once, while its entry and name term are gathered. Buildings are kept as
 * well, since their add-ons copy entries of things, which are complete only when every table is
 * done; `EmitStructures` therefore runs last.
 */
#include "bake/catalogue/CatalogueStep.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/Bake.h"
#include "bake/catalogue/Building.h"
#include "bake/catalogue/Character.h"
#include "bake/catalogue/Thing.h"

namespace velmora::bake {

namespace {

using Json = nlohmann::ordered_json;

const std::string STRUCTURE_EDITOR = "windows/structure-editor";

/// What the step has gathered so far.
struct Catalogue {
    // Given a type from the start, so that an empty catalogue is written as `[]` and not as null.
    Json entries = Json::array();
    Json terms = Json::object();
    Thing::EffectIds effectIds;
    std::vector<Building> buildings;
};

Thing::EffectIds ReadEffectIds(const Source& database) {
    const Json effects = Json::parse(database.Read()).at("Objects");
    Thing::EffectIds ids;
    // Swaps key and name: `{"7": {"name": "smoke"}}` gives 7 for `smoke`. A key that does not
    // start with a number throws.
    for (const auto& [id, effect] : effects.items()) ids[effect.at("name")] = std::stoi(id);
    return ids;
}

const ArtFile& DrawingOf(const Listing::Place& place, const std::vector<ArtFile>& art) {
    // The row `pan` in a table `kitchen.json` of things is drawn in `art/things/kitchen/pan.svg`.
    // The result refers into `art`.
    const std::string key = fmt::format("art/{}/{}/{}.svg", place.kind, place.folder, place.name);
    const auto found = std::ranges::find_if(art, [&](const ArtFile& file) { return file.Origin().key == key; });
    if (found == art.end()) throw std::runtime_error("there is no faultless drawing " + key);
    return *found;
}

void AddRow(Bake& bake, const Listing::Place& place, const Json& row, const std::vector<ArtFile>& art,
            Catalogue& catalogue) {
    const auto add = [&](const auto& listing, const auto&... templateNeeds) {
        // Tested before anything is emitted. The entry and the term follow the template, so a row
        // whose template throws leaves neither.
        if (catalogue.terms.contains(listing.NameTerm())) throw std::runtime_error("the era has another of that name");
        bake.Emit(listing.TemplateKey() + ".json", listing.Template(templateNeeds...).dump());
        catalogue.entries.push_back(listing.Entry());
        catalogue.terms[listing.NameTerm()] = listing.Names();
    };
    if (place.kind == "characters") return add(Character(place, row, bake, art));
    if (place.kind == "containers") return add(Container(place, row, DrawingOf(place, art)));
    // The reference lasts until the vector grows, which is long enough for this call.
    if (place.kind == "buildings") return add(catalogue.buildings.emplace_back(place, row, DrawingOf(place, art)));
    add(Thing(place, row, DrawingOf(place, art)), catalogue.effectIds);
}

void AddTables(Bake& bake, const std::string& kind, const std::vector<Source>& tables, const std::vector<ArtFile>& art,
               Catalogue& catalogue) {
    for (const Source& table : tables) {
        // Stays null unless the table parses, and null has no items to visit.
        Json rows;
        bake.Attempt(table.path, [&] { rows = Json::parse(table.Read()); });
        for (const auto& [name, row] : rows.items()) {
            // Each row has an attempt of its own, labelled with path and row.
            bake.Attempt(fmt::format("{} ({})", table.path.string(), name),
                         [&] { AddRow(bake, {kind, table.path.stem(), name}, row, art, catalogue); });
        }
    }
}

void EmitStructures(Bake& bake, const Catalogue& catalogue) {
    Json variants = Json::object();
    Json addons = Json::object();
    for (const Building& building : catalogue.buildings) {
        bake.Attempt(building.TemplateKey(), [&] {
            // Kinds are the keys of both databases, so a second building would overwrite the
            // first.
            if (variants.contains(building.Kind())) throw std::runtime_error("another building is of that kind");
            for (const auto& [key, variant] : building.VariantTemplates()) bake.Emit(key + ".json", variant.dump());
            variants[building.Kind()] = building.Variants();
            addons[building.Kind()] = building.Addons(catalogue.entries);
        });
    }
    Json structures = {{"type", "StructureBaseDataDatabase"}, {"Objects", variants}};
    if (bake.Find(STRUCTURE_EDITOR + ".json")) structures["_structureEditorWindow"] = STRUCTURE_EDITOR;
    bake.Emit("databases/StructureDatabase.json", structures.dump());
    bake.Emit("databases/StructureAddonDatabase.json",
              Json{{"type", "AddonCollectionGroupDatabase"}, {"Objects", addons}}.dump());
}

void AddEntries(const Source& list, Catalogue& catalogue) {
    // The conversion throws on anything but an array, before any entry is added.
    for (const Json& entry : Json::parse(list.Read()).get<std::vector<Json>>()) catalogue.entries.push_back(entry);
}

Json PresetKeys(const Bake& bake) {
    Json keys = Json::array();
    for (const Source& source : bake.Sources()) {
        // These sources are looked up here but not claimed.
        if (source.key.starts_with("presets/") && source.key.ends_with(".json")) keys.push_back(source.KeyAs(""));
    }
    return keys;
}

}  // namespace

void BakeCatalogue(Bake& bake, const std::vector<ArtFile>& art) {
    // Without such sources nothing is emitted, not even empty databases.
    if (std::ranges::none_of(bake.Sources(), [](const Source& source) { return source.key.starts_with("catalogue/"); }))
        return;

    Catalogue catalogue;
    if (const Source* effects = bake.Find("databases/VFXDatabase.json"))
        bake.Attempt(effects->path, [&] { catalogue.effectIds = ReadEffectIds(*effects); });
    for (const Source& list : bake.ClaimBelow("catalogue/entries/"))
        bake.Attempt(list.path, [&] { AddEntries(list, catalogue); });
    for (const std::string kind : {"characters", "buildings", "containers"}) {
        AddTables(bake, kind, bake.ClaimBelow("catalogue/" + kind + '/'), art, catalogue);
    }
    // This prefix covers the folders above too, so it has to be claimed after them.
    AddTables(bake, "things", bake.ClaimBelow("catalogue/"), art, catalogue);

    const Json collection = {{"type", "EntityDataCollection"},
                             {"BaseEntity", Thing::BASE_TEMPLATE},
                             {"EntityData", catalogue.entries},
                             {"PresetEntityData", PresetKeys(bake)}};
    bake.Attempt("catalogue", [&] {
        bake.Emit("databases/EntityDataCollection.json", collection.dump());
        bake.Emit("text/terms/things.json", catalogue.terms.dump());
        EmitStructures(bake, catalogue);
    });
}

}  // namespace velmora::bake
