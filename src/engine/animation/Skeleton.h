#pragma once

#include <optional>

#include "engine/animation/Rig.h"

namespace velmora::inline engine {

class DrawList;

/// One cut-out figure: its pose, its skin, and what each slot shows in which colour. Slots are named, and one that the
/// rig lacks is skipped. Without a rig it is empty.
class Skeleton {
public:
    Skeleton() = default;
    /// Wears those skins of the rig; an unknown name is a `ContentError`.
    explicit Skeleton(AssetRef<Rig> rig, std::span<const std::string> skins = {});

    const AssetRef<Rig>& OwnRig() const { return _rig; }

    /// Nothing until one is set.
    const RigSkin* CurrentSkin() const { return _skin ? &*_skin : nullptr; }
    /// Made from the skins of its own rig. The slots keep what they show.
    void SetSkin(RigSkin skin);
    /// The same as setting a skin of that name made of the current one, if asked, and then the other, but in the
    /// memory of the current one, so that a figure that changes often allocates nothing.
    void SetSkin(std::string_view name, bool overCurrent, const RigSkin& added);
    /// Adds the skin to the current one and shows its pictures.
    void Wear(const RigSkin& skin);
    /// Shows the skin's picture of that name in the slot, if there is one.
    void Show(std::string_view slot, std::string_view picture);
    /// Gives every slot the skin's picture of the slot's own name, or none, in the colour in which it was drawn.
    void ResetSlots();

    const Sprite* SpriteIn(std::string_view slot) const;
    Colour SlotColour(std::string_view slot) const;
    void SetSlotColour(std::string_view slot, const Colour& colour);

    bool IsMirrored() const { return _isMirrored; }
    void SetMirrored(bool isMirrored);
    /// One for each of the rig's bones.
    std::span<const Pose> Poses() const { return _poses; }
    void SetPoses(std::span<const Pose> poses);
    void PoseAt(const MotionClip& clip, float seconds);
    /// From the bone's joint to the figure's own space.
    const Affine& BonePlacement(int bone) const;

    /// Encloses what is shown, in the figure's own space. It has no size when nothing is.
    const Box& Bounds() const;
    void Draw(DrawList& list, const Affine& placement, const Colour& tint) const;

private:
    struct SlotState {
        const Sprite* sprite = nullptr;
        std::optional<Colour> colour;

        Colour DrawnColour() const;
    };

    std::optional<int> FindSlot(std::string_view name) const;
    void Show(int slot, const SlotPicture* picture);
    Affine SlotPlacement(int slot) const;
    void Refresh() const;
    void ListDrawnSlots() const;
    void PlaceBones() const;
    void Measure() const;

    AssetRef<Rig> _rig;
    std::optional<RigSkin> _skin;
    std::vector<SlotState> _slots;
    std::vector<Pose> _poses;
    bool _isMirrored = false;

    // Worked out when next asked for, so that a figure which nobody draws costs little.
    mutable std::vector<int> _drawnSlots;
    mutable std::vector<Affine> _placements;
    mutable Box _bounds;
    mutable bool _slotsChanged = false;
    mutable bool _poseChanged = true;
};

}  // namespace velmora::inline engine
