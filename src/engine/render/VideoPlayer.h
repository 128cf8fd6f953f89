#pragma once

#include <optional>

#include "engine/render/Video.h"
#include "engine/scene/Component.h"

namespace velmora::inline engine {

/// Plays a video on the unscaled clock, for a graphic to show. Only the frame that is shown is ever decoded.
class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    const AssetRef<Video>& CurrentVideo() const { return _video; }
    /// Stops what was playing.
    void SetVideo(AssetRef<Video> video);

    /// From the start. A player that is enabled with a video plays it by itself.
    void Play();
    void Stop();
    bool IsPlaying() const { return _startedAt.has_value(); }

    /// The frame of this moment; nothing while it is not playing.
    const AssetRef<Texture>& Picture();

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    AssetRef<Video> _video;
    std::optional<double> _startedAt;
    AssetRef<Texture> _picture;
    int _shownFrame = 0;
};

}  // namespace velmora::inline engine
