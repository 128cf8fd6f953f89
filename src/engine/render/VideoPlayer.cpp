/*
 * Turns the time since `Play` into a frame of the video, and keeps that frame in one texture that
 * is renewed only when the frame changes.
 */
#include "engine/render/VideoPlayer.h"

namespace velmora::inline engine {

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("video", &VideoPlayer::_video)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetVideo(AssetRef<Video> video) {
    // Clears the old video's picture and start time; the new one waits for `Play`.
    Stop();
    _video = std::move(video);
}

void VideoPlayer::Play() {
    if (_video && IsActiveAndEnabled()) _startedAt = Time::UnscaledNow();
}

void VideoPlayer::Stop() {
    _startedAt.reset();
    _picture = nullptr;
}

const AssetRef<Texture>& VideoPlayer::Picture() {
    if (!_startedAt) return _picture;
    const int frame = _video->FrameAt(Time::UnscaledNow() - *_startedAt);
    // The number alone is not enough: after a stop it may still match, though there is no picture.
    if (std::exchange(_shownFrame, frame) == frame && _picture) return _picture;

    Pixels pixels = _video->DecodeFrame(frame);
    // Frames of one size reuse the texture, which spares making a new one for each.
    if (_picture && _picture->Size() == pixels.Size()) {
        _picture->Update({}, pixels);
    } else {
        _picture = Texture::From(std::move(pixels));
    }
    return _picture;
}

}  // namespace velmora::inline engine
