/*
 * Plays one clip on a skeleton drawn in the interface. Setting a rig or calling `Play` poses the
 * figure, and `OnFrame` then moves the clock by unscaled time until a clip that does not loop
 * ends.
 */
#include "engine/animation/FigureGraphic.h"

#include <fmt/format.h>

#include "engine/base/Console.h"

namespace velmora::inline engine {
namespace {

const Affine FIGURE_TO_CANVAS{{Sprite::PIXELS_PER_UNIT, 0}, {0, Sprite::PIXELS_PER_UNIT}, {}};

}  // namespace

void FigureGraphic::Describe(Fields<FigureGraphic>& fields) {
    fields.Inherit<Graphic>()
        .Add("rig", &FigureGraphic::SetRig)
        .Add("skins", &FigureGraphic::_initialSkins)
        .Add("clip", &FigureGraphic::_initialClip);
}

void FigureGraphic::SetRig(const AssetRef<Rig>& rig) {
    _figure = Skeleton(rig);
    // The clip was found in the former rig, so it cannot go on with the new one.
    _clip = nullptr;
    _isPlaying = false;
}

bool FigureGraphic::Play(std::string_view clip, bool loops) {
    const AssetRef<MotionClip> found = OwnRig() ? OwnRig()->FindClip(clip) : nullptr;
    if (!found) return false;
    _clip = found;
    _time = 0;
    _loops = loops;
    _isPlaying = true;
    _figure.PoseAt(*_clip, 0);
    return true;
}

Box FigureGraphic::DrawnBounds() const {
    return FIGURE_TO_CANVAS.Enclose(_figure.Bounds());
}

void FigureGraphic::Draw(DrawList& list, const Brush& brush) {
    _figure.Draw(list, brush.toScreen * FIGURE_TO_CANVAS, brush.colour);
}

void FigureGraphic::OnCreate() {
    // Skins that were chosen before creation win over the initial ones.
    if (!_initialSkins.empty() && !_figure.CurrentSkin()) _figure = Skeleton(OwnRig(), _initialSkins);
    if (!_initialClip.empty() && !_clip && !Play(_initialClip, true))
        throw ContentError(fmt::format("{}: the figure has no clip \"{}\"", Object().Path(), _initialClip));
}

void FigureGraphic::OnFrame() {
    if (!_isPlaying) return;
    const float played = _time + Time::UnscaledDelta();
    _time = _clip->TimeAfter(played, _loops);
    _figure.PoseAt(*_clip, _time);
    // This tests the time before wrapping: with a length of 2, going from 1.9 by 0.2 gives 2.1, so
    // the end is reported although `_time` is already 0.1.
    if (played < _clip->Length()) return;
    // Set before the event, so that a handler which calls `Play` is not stopped again.
    _isPlaying = _loops;
    OnCompleted.Raise();
}

}  // namespace velmora::inline engine
