/*
 * Builds the template and the catalogue entry of an ordinary thing. The constructor gathers one
 * list of layers from all the pieces, the ink first and then the tints, and almost everything
 * after depends on its order: sprite children, swap lists and colour groups are matched by index.
 * Template starts from the bare template, adds sprites or, for a lone effect, just a collider and
 * a touch point, and then lets each optional column add its own part. The drawing is kept by
 * pointer and must outlive the thing.
 */
#include "bake/catalogue/Thing.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

namespace velmora::bake {

namespace {

using Json = Thing::Json;

const std::set<std::string> COLUMNS = {"sound", "loop", "shake", "light", "effect", "swap", "swapLoops", "animation"};
const std::map<std::string, std::string> GRAPHS_BY_ANIMATION = {{"wobble", "skeletons/interact/wobble"},
                                                                {"bounce", "skeletons/interact/hop"},
                                                                {"squash", "skeletons/interact/squash"}};

constexpr double DEPTH_PER_LAYER = 0.001;
/// Whoever stands just beyond a flat thing still has feet and a shadow that reach onto it.
constexpr double GROUND_MARGIN = 0.25;
/// A point light fades out so gently that it seems to end well before it does.
constexpr double FADING_REACH = 1.6;
/// With the camera's depth, about a screen and a half.
constexpr double LOOP_RANGE = 20;

// Looks up a name that came from a row, and throws a message naming it if the table lacks it. The
// result refers into the table.
template <class Value>
const Value& Known(const std::map<std::string, Value>& table, const std::string& key, std::string_view what) {
    const auto found = table.find(key);
    if (found == table.end()) throw std::runtime_error(fmt::format("there is no {} \"{}\"", what, key));
    return found->second;
}

/// The fields by which the kinds of light differ.
Json LightShape(const Json& light) {
    // A sprite takes precedence and needs no radius. The other two kinds do: a point light
    // stretches it, so that 2 world units reach 3.2, and a freeform light uses it unstretched as
    // the falloff around its shape.
    if (light.contains("sprite")) return {{"kind", "Sprite"}, {"sprite", light.at("sprite")}};
    const double radius = Thing::WorldLength(light.at("radius"));
    if (!light.contains("shape"))
        return {{"kind", "Point"}, {"radii", {0, Thing::Rounded(radius * FADING_REACH)}}, {"falloff", 0.45}};

    Json shape = Json::array();
    std::ranges::transform(light.at("shape"), std::back_inserter(shape), Thing::WorldPoint);
    return {{"kind", "Freeform"}, {"shape", shape}, {"falloffSize", radius}};
}

}  // namespace

Thing::Thing(Place place, Json row, const ArtFile& drawing)
    : Listing(std::move(place), std::move(row), COLUMNS),
      _drawing(&drawing),
      _pieces(_row.value("swap", std::vector<std::string>{""})) {
    CollectLayers();
}

void Thing::CollectLayers() {
    // Numbers sort before "ink".
    std::map<std::string, std::string> colours;
    // Merges the layers of all the pieces. Where several pieces have the same layer, the colour
    // from the piece listed first stays, since emplace does not overwrite.
    for (const std::string& piece : _pieces) {
        const auto isOfPiece = [&](const Sprite& sprite) { return sprite.piece == piece; };
        if (std::ranges::none_of(_drawing->Sprites(), isOfPiece))
            throw std::runtime_error("\"swap\" must list pieces of the drawing, if and only if it has any");
        for (const Sprite& sprite : _drawing->Sprites()) {
            if (isOfPiece(sprite)) colours.emplace(sprite.layer, sprite.tint);
        }
    }
    // Slot 0 is for the ink, even if no sprite fills it, so tint 1 lands at index 1. Layers "ink",
    // "1" in red and "2" in blue become ink in white, then red, then blue.
    _layers = {{colours.contains("") ? "" : "ink", UNTINTED}};
    for (const auto& [layer, tint] : colours) {
        if (!tint.empty()) _layers.push_back({layer, tint});
    }
}

const Sprite* Thing::SpriteOf(const std::string& piece, const Layer& layer) const {
    const auto found = std::ranges::find_if(
        _drawing->Sprites(), [&](const Sprite& sprite) { return sprite.piece == piece && sprite.layer == layer.name; });
    return found == _drawing->Sprites().end() ? nullptr : &*found;
}

std::string Thing::SpriteKey(const std::string& piece, const Layer& layer) const {
    const Sprite* const sprite = SpriteOf(piece, layer);
    return sprite ? _drawing->Sheet() + '#' + _drawing->NameOf(*sprite) : _drawing->Sheet();
}

// Gives one key for each layer, including those the piece lacks, so the lists of all pieces have
// the same length and order.
Json Thing::SpriteKeys(const std::string& piece) const {
    Json keys = Json::array();
    for (const Layer& layer : _layers) keys.push_back(SpriteKey(piece, layer));
    return keys;
}

Area Thing::Bounds() const {
    // Starting from a real frame keeps the origin out of the bounds unless a sprite reaches it.
    // All pieces count, not only the one shown at rest.
    Area bounds = _drawing->Sprites().front().frame;
    for (const Sprite& sprite : _drawing->Sprites()) {
        bounds.min = glm::min(bounds.min, sprite.frame.min);
        bounds.max = glm::max(bounds.max, sprite.frame.max);
    }
    return bounds;
}

bool Thing::IsOnlyAnEffect() const {
    return _row.contains("effect") && _row["effect"].value("alone", false);
}

Json Thing::Entry() const {
    // The ink alone offers nothing to recolour, hence more than one layer.
    Json entry = BareEntry(_layers.size() > 1 && !IsOnlyAnEffect());
    Preview preview;
    for (const Layer& layer : _layers) {
        if (const Sprite* sprite = SpriteOf(_pieces.front(), layer))
            preview.Add(_drawing->Sheet() + '#' + _drawing->NameOf(*sprite), layer.colour, sprite->frame);
    }
    preview.WriteTo(entry);
    return entry;
}

Json Thing::Template(const EffectIds& effectIds) const {
    Json object = BareTemplate();
    if (IsOnlyAnEffect()) {
        object["CapsuleCollider"] = Json::object();
        object["VFXRendererTouchPoint"] = Json::object();
    } else {
        // The sprites come before the light, which is appended to the same children, so the first
        // children match the layers by index.
        object["TargetingSlots"] = TargetingSlots();
        AddSprites(object);
        object["ContainableSub"] = Json::object();
        object["ObjectiveSub"] = Json::object();
    }
    if (_row.contains("swap")) AddSwap(object);
    if (_row.contains("light")) AddLight(object);
    if (_row.contains("sound") || _row.contains("loop")) AddSound(object);
    if (_row.contains("effect")) AddEffect(object, effectIds);
    if (_row.contains("animation")) AddAnimation(object);
    if (_row.value("shake", false)) object["ShakeOnClickSub"] = Json::object();
    return object;
}

Json Thing::TargetingSlots() const {
    const Area bounds = Bounds();
    const glm::dvec2 middle = (bounds.min + bounds.max) / 2.0;
    // Looks at the row's own tags. A flat thing has its pivot beyond its top edge, so with a top
    // at 0.5 it lies at 0.75; other things keep it at 0.
    const bool isFlat = std::ranges::count(_row.at("tags"), Json("Ground")) > 0;
    return {{"PivotLocationOffset", {0, isFlat ? Rounded(bounds.max.y + GROUND_MARGIN) : 0}},
            {"HandGrabLocationOffset", {Rounded(middle.x), Rounded(middle.y)}}};
}

void Thing::AddSprites(Json& object) const {
    const Json keys = SpriteKeys(_pieces.front());
    object["LayeredSpriteSub"]["SpriteRefs"] = keys;
    // With an ink and two tints the depths are 0, 0.002 and 0.001.
    for (size_t index = 0; index < _layers.size(); ++index) {
        // The ink is in front, and the first tint at the very back.
        const double depth = index == 0 ? 0 : static_cast<double>(_layers.size() - index) * DEPTH_PER_LAYER;
        // The bare sheet key marks a layer that the first piece lacks. Its child is still made,
        // with a null sprite, so that the children keep step with the layers.
        const Json sprite = keys[index] == _drawing->Sheet() ? Json() : keys[index];
        object["children"].push_back({{"name", fmt::format("Sprite {}", index)},
                                      {"position", {0, 0, depth}},
                                      {"SpriteRenderer", {{"sprite", sprite}, {"colour", _layers[index].colour}}}});
    }
}

void Thing::AddSwap(Json& object) const {
    Json& swap = object["SpriteSwapSub"];
    swap["_loopSprites"] = _row.value("swapLoops", false);
    // The piece shown at rest is in the list too, as its first element.
    for (const std::string& piece : _pieces) swap["_spriteRefs"].push_back({{"Sprites", SpriteKeys(piece)}});
}

void Thing::AddLight(Json& object) const {
    const Json& row = _row["light"];
    Json light = LightShape(row);
    light["intensity"] = row.value("intensity", 0.85);
    object["LightSub"] = Json::object();
    if (row.contains("follows")) {
        // Tints count from 1: 2 takes the colour at index 2, after the ink, and the group at index
        // 1, "Secondary". This relies on tints numbered without gaps. A number with no layer or no
        // group throws.
        const auto tint = row["follows"].get<size_t>();
        light["colour"] = _layers.at(tint).colour;
        object["LightSub"]["_linkedColourGroups"] = Json::array({TINT_GROUPS.at(tint - 1)});
    } else {
        // A light that follows no tint must state its colour, or this throws.
        light["colour"] = row.at("colour");
    }
    object["children"].push_back({{"name", "Light"}, {"position", WorldPoint(row.at("at"))}, {"Light", light}});
}

void Thing::AddSound(Json& object) const {
    // A loop wins over a click sound: when the row has both, "sound" is not used.
    if (!_row.contains("loop")) return AddClickSound(object);
    object["AudioSource"] = Json::object();
    object["SFXSub"] = {{"_isContinuous", true},
                        {"_isPlaying", true},
                        {"_maxDistance", LOOP_RANGE},
                        {"_audioClips", Json::array({_row["loop"]})}};
}

void Thing::AddEffect(Json& object, const EffectIds& effectIds) const {
    const Json& row = _row["effect"];
    const bool isPuff = row.value("onClick", false);
    // A puff on click has an id of its own: the kind "smoke" is looked up as "smoke-puff". Only an
    // effect that is not a puff plays during the shift, and it is synchronised with the light if
    // the row has one.
    object["VFXSub"] = {
        {"_vfxDataID", Known(effectIds, row.at("kind").get<std::string>() + (isPuff ? "-puff" : ""), "effect")},
        {"_syncWithLight", _row.contains("light") && !isPuff},
        {"_isPlayingShift", !isPuff},
        {"Offset", WorldPoint(row.value("at", Json{0, 0}))}};
}

void Thing::AddAnimation(Json& object) const {
    // The row's word and the graph's name may differ, as with "bounce", and an unknown word
    // throws.
    object["Animator"]["graph"] = Known(GRAPHS_BY_ANIMATION, _row["animation"].get<std::string>(), "animation");
    object["InteractionAnimationSub"] = Json::object();
}

}  // namespace velmora::bake
