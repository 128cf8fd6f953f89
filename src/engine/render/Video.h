#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace velmora::inline engine {

/// A silent, looping sequence of pictures: those whose keys begin with its "frames", in the order of their names.
class Video final : public Asset {
public:
    static void Describe(Fields<Video>& fields);

    int FrameCount() const { return static_cast<int>(_frames.size()); }
    int FrameAt(double seconds) const;
    Pixels DecodeFrame(int frame) const { return _frames.at(frame)->ReadPixels(); }

private:
    void ReadFrom(const DataNode& node, const FieldTable& fields) override;

    std::string _prefix;
    float _framesPerSecond = 10;
    std::vector<AssetRef<Texture>> _frames;
};

}  // namespace velmora::inline engine
