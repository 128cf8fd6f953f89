/*
 * Builds a rig's bones, slots and skins from its data and its sprite sheets. Each view lists
 * pieces in order, and each entry becomes a placing with a slot for every layer. Sprites then find
 * their slots by names put together from view, piece, side and layer. `Fill` keeps an order in
 * which each step finds what it refers to: bones, slots, covers, pictures, builds.
 */
#include "engine/animation/RigReader.h"

#include <fmt/format.h>

#include "engine/animation/AnimatorGraph.h"
#include "engine/render/SpriteSheet.h"

namespace velmora::inline engine {
namespace {

constexpr std::string_view INK_LAYER = "Ink";
constexpr std::string_view FIELDS[] = {"type",  "name",   "graph",  "bones", "pieces",
                                       "views", "sheets", "builds", "clips"};

struct BoneEntry {
    static void Describe(Fields<BoneEntry>& fields) {
        fields.Add("parent", &BoneEntry::parent).Add("joint", &BoneEntry::joint).Add("turn", &BoneEntry::turn);
    }

    std::string parent;
    Vec2 joint;
    float turn = 0;
};

struct PieceEntry {
    static void Describe(Fields<PieceEntry>& fields) {
        fields.Add("bone", &PieceEntry::bone)
            .Add("twin", &PieceEntry::twin)
            .Add("tints", &PieceEntry::tints)
            .Add("coveredBy", &PieceEntry::coveredBy);
    }

    std::string bone;
    std::string twin;
    int tints = 0;
    std::string coveredBy;
};

/// What stands before and after the first separator.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::string SkinName(std::string_view view, std::string_view drawing) {
    // The drawing already holds its sheet's name, as in "Front/Guards/Tall".
    return fmt::format("{}/{}", view, drawing);
}

}  // namespace

std::string RigReader::Placing::SlotName(std::string_view ofPiece, std::string_view layer) const {
    // The left arm's ink in the view "Front" is "Front-Arm-LInk", and a piece without a side gives
    // "Front-Head-Ink".
    return fmt::format("{}-{}-{}{}", view, ofPiece, side, layer);
}

void RigReader::Fill() {
    for (const auto& [key, value] : _node.Members()) {
        if (std::ranges::find(FIELDS, key) == std::end(FIELDS)) value.Fail("unknown field");
    }
    for (const auto& [name, bone] : _node.At("bones").Members()) ReadBone(name, bone);
    for (const auto& [view, order] : _node.At("views").Members()) {
        for (const DataNode& entry : order.Items()) ReadPlacing(view, entry);
    }
    // Waits until all slots exist, since a cover may be listed after what it covers.
    LinkCovers();
    for (const DataNode& key : _node.At("sheets").Items()) ReadSheet(*Read<AssetRef<SpriteSheet>>(key), key);
    if (const auto builds = _node.Find("builds")) {
        for (const auto& [drawing, build] : builds->Members()) ReadBuild(drawing, build);
    }
    if (const auto graph = _node.Find("graph")) ReadValue(*graph, _rig._graph);
}

void RigReader::ReadBone(std::string_view name, const DataNode& node) {
    const auto entry = Read<BoneEntry>(node);
    Rig::Bone bone{std::string(name), std::nullopt, entry.joint, {entry.joint, entry.turn}};
    if (!entry.parent.empty()) {
        // Only bones read so far are found, so a parent has to stand before its children and has
        // the lower index.
        bone.parent = _rig.BoneNamed(entry.parent, node);
        // Joints are given in the drawing, but rests are relative: a joint at (3, 5) under a
        // parent at (1, 2) rests at (2, 3).
        bone.rest.move -= _rig._bones[*bone.parent].joint;
    }
    _rig._bones.push_back(std::move(bone));
}

void RigReader::ReadPlacing(std::string_view view, const DataNode& entry) {
    const auto [name, side] = Split(entry.AsText(), '-');
    const DataNode node = _node.At("pieces").At(name);
    const auto piece = Read<PieceEntry>(node);
    const Placing& placing =
        _placings.emplace_back(std::string(view), std::string(name), std::string(side), piece.coveredBy);

    // A limb is drawn once, as the right one, and its twin hangs from the other joint in the same way.
    const int drawnOn = _rig.BoneNamed(piece.bone, node);
    // Only the bone changes for the left side. The anchor stays at the joint of the bone that the
    // piece was drawn on.
    const int bone = side == "L" ? _rig.BoneNamed(piece.twin, node) : drawnOn;
    const Vec2 anchor = _rig._bones[drawnOn].joint;
    // Slots are in draw order, so the ink is added last and lies over the tints. Two tints give
    // the layers "1", "2" and "Ink".
    for (int layer = 1; layer <= piece.tints; ++layer)
        AddSlot(placing.SlotName(name, std::to_string(layer)), bone, anchor);
    AddSlot(placing.SlotName(name, INK_LAYER), bone, anchor);
}

void RigReader::AddSlot(std::string name, int bone, Vec2 anchor) {
    if (_rig._slotsByName.Contains(name))
        _node.At("views").Fail(fmt::format("the slot \"{}\" would exist twice", name));
    // The size before the slot is added is the index that it will have.
    _rig._slotsByName.Insert(name, static_cast<int>(_rig._slots.size()));
    _rig._slots.push_back({std::move(name), bone, anchor, std::nullopt});
    // Runs parallel to the slots and notes the newest placing, so a placing must be added before
    // its slots.
    _placingOfSlot.push_back(_placings.size() - 1);
}

void RigReader::LinkCovers() {
    for (std::size_t slot = 0; slot < _rig._slots.size(); ++slot) {
        const Placing& placing = _placings[_placingOfSlot[slot]];
        if (placing.coveredBy.empty()) continue;
        // The cover is sought in the same view and on the same side, and its ink slot decides for
        // all layers of the covered piece.
        const std::string cover = placing.SlotName(placing.coveredBy, INK_LAYER);
        _rig._slots[slot].coveredBy = _rig.FindSlot(cover);
        if (!_rig._slots[slot].coveredBy)
            _node.At("pieces").At(placing.piece).Fail(fmt::format("there is no slot \"{}\" to cover it", cover));
    }
}

void RigReader::ReadSheet(const SpriteSheet& sheet, const DataNode& place) {
    for (const auto& [name, asset] : sheet.SubAssets()) {
        // In the sheet "Guards", "Tall.Front-Arm.2" is layer 2 of the piece "Front-Arm" in the
        // drawing "Guards/Tall". A sprite that names no layer is ink.
        const auto [file, rest] = Split(name, '.');
        const auto [piece, layer] = Split(rest, '.');
        const std::string drawing = fmt::format("{}/{}", sheet.AssetName(), file);
        AddEmptySkins(drawing);
        if (!AddToSkins(drawing, piece, layer.empty() || layer == "ink" ? INK_LAYER : layer, *sheet.Find(name)))
            place.Fail(fmt::format("no slot takes the sprite \"{}\"", name));
    }
}

bool RigReader::AddToSkins(const std::string& drawing, std::string_view piece, std::string_view layer, Sprite& sprite) {
    const auto [view, pieceInView] = Split(piece, '-');
    bool isPlaced = false;
    for (const Placing& placing : _placings) {
        // A plain piece name such as "Arm" fits every view and both sides, while "Front-Arm" fits
        // only that view. One sprite may thus fill several slots.
        if (piece != placing.piece && (view != placing.view || pieceInView != placing.piece)) continue;
        const std::string slotName = placing.SlotName(placing.piece, layer);
        const std::optional<int> slot = _rig.FindSlot(slotName);
        if (!slot) return false;
        // The skin keeps pointing at the picture, which a deque does not move when it grows at its
        // end.
        _rig._skins[SkinName(placing.view, drawing)].Add(_rig._pictures.emplace_back(*slot, slotName, &sprite));
        isPlaced = true;
    }
    return isPlaced;
}

// Even a drawing that cannot be seen from one side has a skin for it.
void RigReader::AddEmptySkins(const std::string& drawing) {
    for (const auto& [view, order] : _node.At("views").Members()) {
        const std::string name = SkinName(view, drawing);
        // Runs for each sprite, so a skin that exists must be kept along with the pictures it has.
        if (!_rig._skins.Contains(name)) _rig._skins.Set(name, RigSkin(name));
    }
}

void RigReader::ReadBuild(std::string_view drawing, const DataNode& node) {
    // One pose for each bone, and those that the data leaves out stay at rest.
    std::vector<Pose>& build = _rig._builds.emplace_back(_rig._bones.size());
    for (const auto& [bone, pose] : node.Members()) ReadValue(pose, build[_rig.BoneNamed(bone, pose)]);
    for (const auto& [view, order] : _node.At("views").Members()) {
        RigSkin* skin = _rig._skins.Find(SkinName(view, drawing));
        if (!skin) node.Fail(fmt::format("unknown drawing \"{}\"", drawing));
        // The skins of all views share this one build. They must exist by now, which is why the
        // sheets are read before.
        skin->SetBuild(build);
    }
}

}  // namespace velmora::inline engine
