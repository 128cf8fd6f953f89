/*
 * Gathers the pictures whose keys share a prefix into a looping sequence, and turns a time into a
 * frame.
 */
#include "engine/render/Video.h"

#include "engine/assets/Assets.h"

namespace velmora::inline engine {

void Video::Describe(Fields<Video>& fields) {
    fields.Add("frames", &Video::_prefix).Add("framesPerSecond", &Video::_framesPerSecond);
}

int Video::FrameAt(double seconds) const {
    // The remainder makes it loop: with 25 frames at 10 a second, 3.2 seconds give 32, and so
    // frame 7.
    return static_cast<int>(std::fmod(seconds * _framesPerSecond, FrameCount()));
}

void Video::ReadFrom(const DataNode& node, const FieldTable& fields) {
    // This must come first, as it fills in the prefix that the search below uses.
    Asset::ReadFrom(node, fields);
    const DataNode prefix = node.At("frames");
    for (const std::string& key : Assets::Keys(_prefix)) {
        if (auto frame = Assets::Find<Texture>(key)) _frames.push_back(std::move(frame));
    }
    if (_frames.empty()) prefix.Fail("no picture's key begins like this");
}

}  // namespace velmora::inline engine
