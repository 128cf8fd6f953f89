#pragma once

#include <deque>
#include <optional>

#include "engine/animation/RigSkin.h"
#include "engine/base/FlatHashMap.h"

namespace velmora::inline engine {

class AnimatorGraph;
class MotionClip;

/// What all cut-out figures of one kind share: bones, slots in draw order, skins and clips. The clips are its
/// sub-assets. docs/figures.md tells how slots and skins follow from the drawings.
class Rig final : public Asset {
public:
    struct Bone {
        std::string name;
        /// An earlier bone.
        std::optional<int> parent;
        /// Its joint in the drawings.
        Vec2 joint;
        /// From the parent's joint.
        Pose rest;
    };

    /// A place for one picture. When it is reset, it shows the picture that has its own name.
    struct Slot {
        std::string name;
        int bone = 0;
        /// The point of the drawings that lies on the bone's joint.
        Vec2 anchor;
        /// It is not drawn while that slot shows something.
        std::optional<int> coveredBy;
    };

    Rig();
    Rig(const Rig&) = delete;
    ~Rig() override;

    std::span<const Bone> Bones() const { return _bones; }
    std::span<const Slot> Slots() const { return _slots; }
    const OrderedMap<std::string, RigSkin>& Skins() const { return _skins; }
    /// The graph that a figure of this kind is animated with, if it has one of its own.
    const AssetRef<AnimatorGraph>& Graph() const { return _graph; }

    std::optional<int> FindBone(std::string_view name) const;
    /// For content: an unknown name is an error at that place.
    int BoneNamed(std::string_view name, const DataNode& place) const;
    std::optional<int> FindSlot(std::string_view name) const;
    const RigSkin* FindSkin(std::string_view name) const { return _skins.Find(name); }
    AssetRef<MotionClip> FindClip(std::string_view name) const;

private:
    friend class RigReader;

    void ReadFrom(const DataNode& node, const FieldTable& fields) override;

    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    FlatHashMap<std::string, int> _slotsByName;
    OrderedMap<std::string, RigSkin> _skins;
    AssetRef<AnimatorGraph> _graph;
    // Skins point into these two.
    std::deque<SlotPicture> _pictures;
    std::deque<std::vector<Pose>> _builds;
};

}  // namespace velmora::inline engine
