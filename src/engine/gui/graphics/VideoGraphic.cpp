/*
 * Draws the current picture of a video player as one quad, centred and in its own proportions.
 */
#include "engine/gui/graphics/VideoGraphic.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/VideoPlayer.h"

namespace velmora::inline engine {

void VideoGraphic::Describe(Fields<VideoGraphic>& fields) {
    fields.Inherit<Graphic>().Add("player", &VideoGraphic::_player);
}

void VideoGraphic::Draw(DrawList& list, const Brush& brush) {
    VideoPlayer* player = Source();
    // Without a player, or before it has a picture, nothing is drawn.
    Texture* picture = player ? player->Picture().Get() : nullptr;
    if (!picture) return;
    const Box area = Area().Bounds();
    const Vec2 size = picture->Size();
    const Vec2 room = area.Size() / size;
    // The smaller ratio makes the whole picture fit. In an area of 800 by 600, one of 1920 by 1080
    // has ratios of 0.417 and 0.556 and becomes 800 by 450, with 75 left free above and below.
    const Box quad = Box::Around(area.Centre(), size * std::min(room.x, room.y));
    list.AddQuad(picture, quad, picture->UvOf({}, picture->Size()), brush.toScreen, brush.colour);
}

VideoPlayer* VideoGraphic::Source() const {
    if (_player) return _player;
    // Looked up at each drawing, so another main camera takes effect at once.
    return Camera::Main() ? Camera::Main()->GetComponent<VideoPlayer>() : nullptr;
}

}  // namespace velmora::inline engine
