/*
 * Turns each sheet's list of sprite names into two databases, one from sheet id to sheet and one
 * from sheet id and place to sprite name. A list is first compared with the drawings and completed
 * or refused, then entered into tables that all lists share. The databases are emitted once, after
 * the last list.
 */
#include "bake/catalogue/AtlasStep.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/Bake.h"
#include "bake/art/ArtFile.h"
#include "bake/support/Files.h"

namespace velmora::bake {

namespace {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

Names SpritesMissingFrom(const Names& listed, const std::string& sheet, const std::vector<ArtFile>& art) {
    Names missing;
    for (const ArtFile& file : art) {
        if (file.Sheet() != sheet) continue;
        for (const Sprite& sprite : file.Sprites()) {
            if (std::ranges::find(listed, file.NameOf(sprite)) == listed.end()) missing.push_back(file.NameOf(sprite));
        }
    }
    return missing;
}

Json ReadCompleteList(const Source& source, const std::vector<ArtFile>& art, EUnnumberedSprites unnumbered) {
    Json list = Json::parse(source.Read());
    const Names missing = SpritesMissingFrom(list.at("sprites").get<Names>(), list.at("sheet").get<std::string>(), art);
    if (missing.empty()) return list;
    // Names every missing sprite at once and leaves the file as it was.
    if (unnumbered == EUnnumberedSprites::Fail) {
        throw std::runtime_error(
            fmt::format("build the target \"number-sprites\" to give ids to {}", fmt::join(missing, ", ")));
    }
    // With two names listed, the first missing one gets id 2, while ids 0 and 1 stay.
    std::ranges::copy(missing, std::back_inserter(list["sprites"]));
    // Rewrites the source itself, so the new ids last beyond this run.
    WriteFile(source.path, list.dump(2) + '\n');
    return list;
}

// Makes `["a", "b"]` into `{"0": "a", "1": "b"}`.
Json ByPlace(const Json& names) {
    Json table = Json::object();
    for (size_t place = 0; place < names.size(); ++place) table[std::to_string(place)] = names[place];
    return table;
}

}  // namespace

void BakeAtlases(Bake& bake, const std::vector<ArtFile>& art, EUnnumberedSprites unnumbered) {
    Json sheets;
    Json sprites;
    for (const Source& source : bake.ClaimBelow("atlases/")) {
        bake.Attempt(source.path, [&] {
            const Json list = ReadCompleteList(source, art, unnumbered);
            const std::string id = std::to_string(list.at("id").get<int>());
            // Tested before either table changes, so a duplicate leaves the first sheet's entries
            // alone.
            if (sheets.contains(id)) throw std::runtime_error("another sheet has the id " + id);
            sheets[id] = list.at("sheet");
            sprites[id]["Strings"] = ByPlace(list.at("sprites"));
        });
    }
    if (sheets.empty()) return;
    bake.Attempt("atlases", [&] {
        bake.Emit("databases/AtlasDatabase.json", Json{{"type", "AtlasDatabase"}, {"AtlasGUIDS", sheets}}.dump());
        bake.Emit("databases/AtlasToSpriteDatabase.json",
                  Json{{"type", "AtlasToSpriteDatabase"}, {"Objects", sprites}}.dump());
    });
}

}  // namespace velmora::bake
