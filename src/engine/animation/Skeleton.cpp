/*
 * Turns a rig, a skin and a pose for each bone into placed quads. Changes of skin, pose or sprite
 * only raise a flag; Refresh does the work once a placement, the bounds or a drawing is asked for.
 * Slots and bones go by their index in the rig, so the vectors here run parallel to the rig's
 * lists. Sprites are held as bare pointers and rely on the rig's pictures.
 */
#include "engine/animation/Skeleton.h"

#include <fmt/format.h>

#include "engine/animation/MotionClip.h"
#include "engine/base/Console.h"
#include "engine/render/DrawList.h"

namespace velmora::inline engine {

Colour Skeleton::SlotState::DrawnColour() const {
    return colour.value_or(sprite ? sprite->DefaultTint() : Colour::WHITE);
}

Skeleton::Skeleton(AssetRef<Rig> rig, std::span<const std::string> skins) : _rig(std::move(rig)) {
    if (!_rig) return;
    _slots.resize(_rig->Slots().size());
    _poses.resize(_rig->Bones().size());
    _placements.resize(_poses.size());
    for (const std::string& name : skins) {
        const RigSkin* skin = _rig->FindSkin(name);
        if (!skin) throw ContentError(fmt::format("The rig \"{}\" has no skin \"{}\"", _rig->AssetName(), name));
        Wear(*skin);
    }
}

void Skeleton::SetSkin(RigSkin skin) {
    _skin = std::move(skin);
    _poseChanged = true;
}

void Skeleton::SetSkin(std::string_view name, bool overCurrent, const RigSkin& added) {
    if (!_skin) _skin.emplace();
    _skin->Restart(name, overCurrent);
    _skin->Add(added);
    _poseChanged = true;
}

void Skeleton::Wear(const RigSkin& skin) {
    if (!_skin) _skin.emplace(skin.Name());
    _skin->Add(skin);
    for (const SlotPicture* picture : skin.Pictures()) Show(picture->slot, picture);
    _poseChanged = true;
}

void Skeleton::Show(std::string_view slot, std::string_view picture) {
    const std::optional<int> index = FindSlot(slot);
    if (!index || !_skin) return;
    if (const SlotPicture* found = _skin->Find(*index, picture)) Show(*index, found);
}

void Skeleton::Show(int slot, const SlotPicture* picture) {
    _slots.at(slot).sprite = picture->sprite.Get();
    _slotsChanged = true;
}

void Skeleton::ResetSlots() {
    std::ranges::fill(_slots, SlotState{});
    _slotsChanged = true;
    if (!_skin) return;
    for (const SlotPicture* picture : _skin->Pictures()) {
        // A picture is the default when it is named like its slot; those under other names wait
        // until they are shown by name.
        if (FindSlot(picture->name) == picture->slot) Show(picture->slot, picture);
    }
}

const Sprite* Skeleton::SpriteIn(std::string_view slot) const {
    const std::optional<int> index = FindSlot(slot);
    return index ? _slots[*index].sprite : nullptr;
}

Colour Skeleton::SlotColour(std::string_view slot) const {
    const std::optional<int> index = FindSlot(slot);
    return index ? _slots[*index].DrawnColour() : Colour::WHITE;
}

void Skeleton::SetSlotColour(std::string_view slot, const Colour& colour) {
    // No flag is raised, as the colour is read afresh at each drawing and moves nothing.
    if (const std::optional<int> index = FindSlot(slot)) _slots[*index].colour = colour;
}

void Skeleton::SetMirrored(bool isMirrored) {
    _isMirrored = isMirrored;
    _poseChanged = true;
}

void Skeleton::SetPoses(std::span<const Pose> poses) {
    // Surplus poses are dropped, and bones without a new one keep theirs: 3 poses for 5 bones
    // leave the last two as they were.
    std::ranges::copy(poses.first(std::min(poses.size(), _poses.size())), _poses.begin());
    _poseChanged = true;
}

void Skeleton::PoseAt(const MotionClip& clip, float seconds) {
    if (!_rig) return;
    clip.Sample(seconds, *_rig, _poses);
    _poseChanged = true;
}

const Affine& Skeleton::BonePlacement(int bone) const {
    Refresh();
    return _placements.at(bone);
}

const Box& Skeleton::Bounds() const {
    Refresh();
    return _bounds;
}

void Skeleton::Draw(DrawList& list, const Affine& placement, const Colour& tint) const {
    Refresh();
    for (const int index : _drawnSlots) {
        const SlotState& slot = _slots[index];
        // The level goes by the whole figure, so that a blinking eye does not break the batch.
        const SpriteLevel& level = list.LevelFor(*slot.sprite, placement);
        list.AddQuad(level.page.Get(), slot.sprite->Quad(), level.uv, placement * SlotPlacement(index),
                     slot.DrawnColour() * tint);
    }
}

std::optional<int> Skeleton::FindSlot(std::string_view name) const {
    return _rig ? _rig->FindSlot(name) : std::nullopt;
}

Affine Skeleton::SlotPlacement(int slot) const {
    const Rig::Slot& data = _rig->Slots()[slot];
    const Affine& bone = _placements[data.bone];
    // The origin moves back by the anchor so that the anchor point lands on the joint: with an
    // unturned, unscaled bone at (10, 5) and an anchor of (2, 1), it is (8, 4).
    return {bone.x, bone.y, bone.Point(-data.anchor)};
}

void Skeleton::Refresh() const {
    if (!_rig || !(_slotsChanged || _poseChanged)) return;
    if (std::exchange(_slotsChanged, false)) ListDrawnSlots();
    if (std::exchange(_poseChanged, false)) PlaceBones();
    // Measuring comes last because it needs both the list and the placements, and either may just
    // have changed.
    Measure();
}

void Skeleton::ListDrawnSlots() const {
    _drawnSlots.clear();
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
        const std::optional<int> cover = _rig->Slots()[slot].coveredBy;
        // A slot covered by slot 5 is left out while 5 holds a sprite and comes back when 5 is
        // empty. The list keeps the rig's order, in which Draw then adds the quads.
        if (_slots[slot].sprite && !(cover && _slots[*cover].sprite)) _drawnSlots.push_back(slot);
    }
}

void Skeleton::PlaceBones() const {
    const Affine figure{{_isMirrored ? -1 : 1, 0}, {0, 1}, {}};
    const std::span<const Pose> build = _skin ? _skin->Build() : std::span<const Pose>();
    for (std::size_t index = 0; index < _poses.size(); ++index) {
        const Rig::Bone& bone = _rig->Bones()[index];
        // The build and then the current pose are laid over the rest pose; bones past the end of
        // the build get a default pose instead.
        const Pose pose = bone.rest.With(index < build.size() ? build[index] : Pose{}).With(_poses[index]);
        // Reads a placement worked out earlier in this loop, so a parent must come before its
        // children in the rig's list. Bones without a parent hang from the figure, which passes
        // the mirroring down.
        const Affine& parent = bone.parent ? _placements[*bone.parent] : figure;
        _placements[index] = parent * Affine::From(pose.move, pose.turn, pose.scale);
    }
}

void Skeleton::Measure() const {
    std::optional<Box> bounds;
    for (const int slot : _drawnSlots) {
        const Box box = SlotPlacement(slot).Enclose(_slots[slot].sprite->Quad());
        bounds = bounds ? bounds->Including(box) : box;
    }
    _bounds = bounds.value_or(Box{});
}

}  // namespace velmora::inline engine
