/*
 * Dresses a character and describes it twice, as a template and as a catalogue entry with a
 * preview. The constructor calls `Wear` for each item of `wears`, which fills `_outfit`; the first
 * item is the body, whose slot leads to the rig and whose collider gives the height. `Template`
 * reads the outfit, the rig's key and the height. `Entry` walks the rig's `FV` view and finds the
 * worn sprites of each piece through `SpritesOf`.
 */
#include "bake/catalogue/Character.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "bake/Bake.h"
#include "bake/art/ArtFile.h"

namespace velmora::bake {

namespace {

using Json = Listing::Json;

constexpr const char* WARDROBE = "characters/wardrobe";
constexpr const char* SLOTS = "characters/slots";

Json ReadSource(const Bake& bake, const std::string& key) {
    const Source* source = bake.Find(key + ".json");
    if (!source) throw std::runtime_error("there is no " + key);
    return Json::parse(source->Read());
}

/// The skin "FV/hats/fedora" is drawn in a file "…/hats/fedora.svg".
const ArtFile& DrawingOfSkin(const std::string& skin, const std::vector<ArtFile>& art) {
    // The slash is kept, so `/hats/fedora.svg` does not match a file in `top-hats`. A skin without
    // a slash throws.
    const std::string end = skin.substr(skin.find('/')) + ".svg";
    const auto found = std::ranges::find_if(art, [&](const ArtFile& file) { return file.Origin().key.ends_with(end); });
    if (found == art.end()) throw std::runtime_error("there is no sound drawing for " + skin);
    return *found;
}

}  // namespace

Character::Character(Place place, Json row, const Bake& bake, const std::vector<ArtFile>& art)
    : Listing(std::move(place), std::move(row), {"wears", "idle", "walk", "lively", "sound"}) {
    const Json wardrobe = ReadSource(bake, WARDROBE).at("assets");
    const Json& wears = _row.at("wears");
    // Has to be worn first, as `SpritesOf` lists later items before earlier ones.
    const Json body = Wear(wears.at(0), wardrobe, art);
    for (size_t index = 1; index < wears.size(); ++index) Wear(wears[index], wardrobe, art);

    const std::string slot = body.at("Slot");
    // Uses what follows the `#`; without one, `npos + 1` is 0 and the whole text is the name.
    _rigKey = ReadSource(bake, SLOTS).at("assets").at(slot.substr(slot.find('#') + 1)).at("DataAsset");
    _rig = ReadSource(bake, _rigKey);
    _height = body.at("ColliderSize").at(1);
}

Json Character::Wear(const std::string& text, const Json& wardrobe, const std::vector<ArtFile>& art) {
    std::istringstream words(text);
    std::string name;
    words >> name;
    const Json& part = wardrobe.at(name);

    // Points into `art`, which must outlive the character.
    Worn worn{fmt::format("{}#{}", WARDROBE, name), &DrawingOfSkin(part.at("Skin"), art), {}};
    for (const Sprite& sprite : worn.drawing->Sprites()) {
        // `emplace` keeps the first colour of a layer that several pieces share.
        if (!sprite.tint.empty()) worn.colours.emplace(sprite.layer, sprite.tint);
    }
    for (auto& [layer, colour] : worn.colours) {
        // Words after the name replace the default colours in turn. With two tinted layers,
        // `fedora red` changes one and leaves the other as drawn.
        if (std::string chosen; words >> chosen) colour = chosen;
    }
    _outfit.push_back(std::move(worn));
    return part;
}

Json Character::Template() const {
    Json object = BareTemplate();
    object["TargetingSlots"]["HandGrabLocationOffset"] = {0, Rounded(_height * 0.75)};
    object["MovementController"] = Json::object();
    object["LookAtDirection"] = Json::object();
    for (const Worn& worn : _outfit) {
        Json attachment = {{"AttachmentReference", worn.key}};
        for (const auto& [layer, colour] : worn.colours) {
            // Layers count from 1 and groups from 0, so layer `1` takes the first group.
            attachment["LoadedColour"][TINT_GROUPS.at(std::stoul(layer) - 1)] = colour;
        }
        object["SkinSub"]["_colouredAttachments"].push_back(attachment);
    }
    object["AnimationSub"] = {{"IdleAnimation", _rigKey + '#' + _row.value("idle", "idle-01")},
                              {"WalkAnimation", _rigKey + '#' + _row.value("walk", "walk")},
                              {"HoldAnimation", _rigKey + "#hold"},
                              {"_randomizeActiveIdle", _row.value("lively", false)}};
    for (const char* component : {"PathSub", "ContainableSub", "ObjectiveSub", "SelectableLock"}) {
        object[component] = Json::object();
    }
    AddClickSound(object);
    return object;
}

std::vector<std::pair<const Character::Worn*, const Sprite*>> Character::SpritesOf(const std::string& piece) const {
    std::vector<std::pair<const Worn*, const Sprite*>> sprites;
    for (const Worn& worn : _outfit) {
        for (const Sprite& sprite : worn.drawing->Sprites()) {
            // A piece goes by its plain name or with `FV-` before it. Each find goes in at the
            // front, so the order is the reverse of wearing and drawing.
            if (sprite.piece == piece || sprite.piece == "FV-" + piece)
                sprites.emplace(sprites.begin(), &worn, &sprite);
        }
    }
    return sprites;
}

glm::dvec2 Character::JointOf(const std::string& bone) const {
    const Json& joint = _rig.at("bones").at(bone).at("joint");
    return {joint.at(0).get<double>(), joint.at(1).get<double>()};
}

Json Character::Entry() const {
    Json entry = BareEntry(false);
    const Json& view = _rig.at("views").at("FV");
    Preview preview;
    for (auto placing = view.rbegin(); placing != view.rend(); ++placing) {
        const std::string placed = *placing;
        // `arm-L` gives `arm`; a name without a dash stays whole.
        const std::string name = placed.substr(0, placed.find('-'));
        const Json& piece = _rig.at("pieces").at(name);
        // Left out if the outfit has the piece that covers it.
        if (piece.contains("coveredBy") && !SpritesOf(piece["coveredBy"]).empty()) continue;

        // One drawing serves both sides: with the bone's joint at x 0.3 and its twin's at -0.3,
        // the `-L` placing shifts by -0.6.
        const glm::dvec2 offset =
            placed.ends_with("-L") ? JointOf(piece.at("twin")) - JointOf(piece.at("bone")) : glm::dvec2(0);
        for (const auto& [worn, sprite] : SpritesOf(name)) {
            const std::string key = worn->drawing->Sheet() + '#' + worn->drawing->NameOf(*sprite);
            // `at` finds the layer, since `Wear` entered every tinted one.
            preview.Add(key, sprite->tint.empty() ? "" : worn->colours.at(sprite->layer), sprite->frame, offset);
        }
    }
    preview.WriteTo(entry);
    return entry;
}

}  // namespace velmora::bake
