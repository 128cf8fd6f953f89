/*
 * Turns clip data into one track of curves per target and samples them at a given time. A clip
 * made with a rig resolves its targets to bone indices while reading, and one without a rig keeps
 * only their names. The length is read before the tracks, since keys are spread over it and
 * checked against it.
 */
#include "engine/animation/MotionClip.h"

#include <fmt/format.h>

#include "engine/animation/Rig.h"

namespace velmora::inline engine {
namespace {

// A number becomes one constant key, and a list of lists is read as a curve with its own times.
// Plain numbers are spread evenly: 0, 10, 0 over 2 seconds get the times 0, 1 and 2. The size
// check keeps `steps` from being 0.
std::vector<Vec2> ReadKeys(const DataNode& node, float length) {
    if (node.IsNumber()) return {{0, node.AsFloat()}};
    if (node.Size() < 2) node.Fail("expected a number or at least two keys");
    if (node.At(0).IsList()) return Read<Curve>(node).Keys();

    std::vector<Vec2> keys;
    const auto steps = static_cast<float>(node.Size() - 1);
    for (const DataNode& value : node.Items())
        keys.emplace_back(static_cast<float>(keys.size()) / steps * length, value.AsFloat());
    return keys;
}

Curve ReadChannel(const DataNode& node, float length) {
    std::vector<Vec2> keys = ReadKeys(node, length);
    if (keys.back().x > length) node.Fail("a key lies beyond the clip's length");

    // A channel that ends as it begins is continued on both sides, so that it does not halt at the seam of a loop.
    if (keys.size() > 2 && keys.front().x == 0 && keys.back() == Vec2(length, keys.front().y)) {
        // The neighbours across the seam are copied one period away. With length 2 and keys (0,
        // 0), (0.5, 10), (2, 0), the curve gains (-1.5, 10) and (2.5, 10). `before` is taken
        // first, because adding a key shifts what counts as the last but one.
        const Vec2 period(length, 0);
        const Vec2 before = keys[keys.size() - 2] - period;
        keys.push_back(keys[1] + period);
        keys.insert(keys.begin(), before);
    }
    return Curve(std::move(keys));
}

float Factor(const Curve& curve, float seconds) {
    // A scale channel that is left out must keep the size, hence 1.
    return curve.Keys().empty() ? 1 : curve.Evaluate(seconds);
}

}  // namespace

Pose MotionClip::Track::At(float seconds) const {
    return {{x.Evaluate(seconds), y.Evaluate(seconds)},
            turn.Evaluate(seconds),
            {Factor(scaleX, seconds), Factor(scaleY, seconds)}};
}

MotionClip::MotionClip(const DataNode& node, const Rig& rig) : _rig(&rig) {
    ReadTracks(node);
}

float MotionClip::TimeAfter(float seconds, bool loops) const {
    // At 2.5 seconds, a clip of length 2 is at 0.5 if it loops and at 2 if not. An empty clip has
    // length 0, which `fmod` cannot divide by, so it takes the other branch.
    return loops && _length > 0 ? std::fmod(seconds, _length) : std::min(seconds, _length);
}

void MotionClip::Sample(float seconds, const Rig& rig, std::span<Pose> bones) const {
    // Bones without a track must not keep the pose of an earlier sample.
    std::ranges::fill(bones, Pose{});
    if (&rig != _rig) return;
    for (const Track& track : _tracks) bones[track.bone] = track.At(seconds);
}

void MotionClip::ReadFrom(const DataNode& node, const FieldTable&) {
    ReadTracks(node);
}

void MotionClip::ReadTracks(const DataNode& node) {
    for (const auto& [key, value] : node.Members()) {
        if (key != "type" && key != "name" && key != "length" && key != "moves") value.Fail("unknown field");
    }
    const std::optional<DataNode> moves = node.Find("moves");
    // Without moves the clip stays empty, with length 0, and serves as a placeholder.
    if (!moves) return;
    _length = node.At("length").AsFloat();
    if (_length <= 0) node.At("length").Fail("must be above 0");
    for (const auto& [target, channels] : moves->Members()) _tracks.push_back(ReadTrack(target, channels));
}

MotionClip::Track MotionClip::ReadTrack(std::string_view target, const DataNode& node) const {
    Track track;
    track.target = target;
    if (_rig) track.bone = _rig->BoneNamed(target, node);
    for (const auto& [channel, keys] : node.Members()) {
        const Curve curve = ReadChannel(keys, _length);
        if (channel == "x") {
            track.x = curve;
        } else if (channel == "y") {
            track.y = curve;
        } else if (channel == "turn") {
            track.turn = curve;
        } else if (channel == "scaleX") {
            track.scaleX = curve;
        } else if (channel == "scaleY") {
            track.scaleY = curve;
        } else if (channel == "scale") {
            track.scaleX = track.scaleY = curve;
        } else {
            keys.Fail(fmt::format("unknown channel \"{}\"", channel));
        }
    }
    return track;
}

}  // namespace velmora::inline engine
