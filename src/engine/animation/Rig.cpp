/*
 * Looks up the parts of a rig by name and fills the rig from data. `RigReader` does the bones,
 * slots and skins, and the clips follow.
 */
#include "engine/animation/Rig.h"

#include <fmt/format.h>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/MotionClip.h"
#include "engine/animation/RigReader.h"

namespace velmora::inline engine {

Rig::Rig() = default;
Rig::~Rig() = default;

std::optional<int> Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Bone::name);
    // The position in the list is the bone's index, which parents, slots and tracks use.
    return found == _bones.end() ? std::nullopt : std::optional<int>(found - _bones.begin());
}

int Rig::BoneNamed(std::string_view name, const DataNode& place) const {
    const std::optional<int> bone = FindBone(name);
    if (!bone) place.Fail(fmt::format("unknown bone \"{}\"", name));
    return *bone;
}

std::optional<int> Rig::FindSlot(std::string_view name) const {
    const int* found = _slotsByName.Find(name);
    return found ? std::optional(*found) : std::nullopt;
}

AssetRef<MotionClip> Rig::FindClip(std::string_view name) const {
    const auto* found = SubAssets().Find(name);
    // A sub-asset of that name that is not a clip also gives null.
    return found ? dynamic_cast<MotionClip*>(found->get()) : nullptr;
}

void Rig::ReadFrom(const DataNode& node, const FieldTable&) {
    RigReader(*this, node).Fill();
    const std::optional<DataNode> clips = node.Find("clips");
    if (!clips) return;
    // Clips come last, because their tracks look up bones in this rig. Each keeps the rig's
    // address, by which `Sample` recognises it.
    for (const auto& [name, clip] : clips->Members()) AddSubAsset(name, std::make_shared<MotionClip>(clip, *this));
}

}  // namespace velmora::inline engine
