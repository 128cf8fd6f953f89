#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/assets/Asset.h"
#include "engine/data/Curve.h"

namespace velmora::inline engine {

class Rig;

/// A movement of a rig's bones, or of plain objects, away from where they rest. It changes nothing else.
class MotionClip final : public Asset {
public:
    /// The movement of one bone or object.
    struct Track {
        std::string target;
        /// The target's index in the clip's rig, if it has one.
        int bone = -1;
        Curve x;
        Curve y;
        Curve turn;
        Curve scaleX;
        Curve scaleY;

        Pose At(float seconds) const;
    };

    MotionClip() = default;
    /// A clip whose targets are that rig's bones.
    MotionClip(const DataNode& node, const Rig& rig);

    float Length() const { return _length; }
    /// Where in the clip one is after playing it for that long.
    float TimeAfter(float seconds, bool loops) const;

    /// Nothing for a clip that moves objects.
    const Rig* OwnRig() const { return _rig; }
    std::span<const Track> Tracks() const { return _tracks; }
    /// Overwrites the poses of all the rig's bones. A clip of another rig leaves them at rest.
    void Sample(float seconds, const Rig& rig, std::span<Pose> bones) const;

private:
    void ReadFrom(const DataNode& node, const FieldTable& fields) override;
    void ReadTracks(const DataNode& node);
    Track ReadTrack(std::string_view target, const DataNode& node) const;

    const Rig* _rig = nullptr;
    float _length = 0;
    std::vector<Track> _tracks;
};

}  // namespace velmora::inline engine
