#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/render/Sprite.h"

namespace velmora::inline engine {

/// A picture that one slot can show. It belongs to its rig.
struct SlotPicture {
    int slot = 0;
    std::string name;
    AssetRef<Sprite> sprite;
};

/// Pictures by slot and name: one wearable thing, or a whole outfit that was added together from several.
class RigSkin {
public:
    explicit RigSkin(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::span<const SlotPicture* const> Pictures() const { return _pictures; }
    const SlotPicture* Find(int slot, std::string_view name) const;

    /// Replaces any picture of the same slot and name.
    void Add(const SlotPicture& picture);
    /// Takes over the other's pictures, and its build if it has one.
    void Add(const RigSkin& other);
    /// Renames it and, unless told to keep them, forgets its pictures and build, keeping the memory for the next.
    void Restart(std::string_view name, bool keepPictures);

    /// A pose for each bone that makes the wearer stout or small, or none at all.
    std::span<const Pose> Build() const { return _build; }
    void SetBuild(std::span<const Pose> build) { _build = build; }

private:
    std::string _name;
    std::vector<const SlotPicture*> _pictures;
    std::span<const Pose> _build;
};

}  // namespace velmora::inline engine
