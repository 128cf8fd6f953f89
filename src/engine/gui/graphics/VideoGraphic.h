#pragma once

#include "engine/gui/graphics/Graphic.h"

namespace velmora::inline engine {

class VideoPlayer;

/// Shows what a video player plays, as large as fits its rectangle. Unless it names a player, that is the one on the
/// main camera.
class VideoGraphic final : public Graphic {
public:
    static void Describe(Fields<VideoGraphic>& fields);

    void Draw(DrawList& list, const Brush& brush) override;

private:
    VideoPlayer* Source() const;

    Ref<VideoPlayer> _player;
};

}  // namespace velmora::inline engine
