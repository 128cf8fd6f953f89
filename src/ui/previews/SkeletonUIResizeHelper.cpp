/*
 * Waits until a figure has a size, measures it over its clip, then centres it and scales its
 * parent object to fit. The waiting comes first because the scale is found by dividing by the
 * measured size.
 */
#include "ui/previews/SkeletonUIResizeHelper.h"

#include "engine/animation/FigureGraphic.h"
#include "engine/animation/MotionClip.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/layout/Rect.h"

namespace velmora {

namespace {

/// The lowest corner and the largest size that the figure has in the course of its clip.
Box MeasureClip(const FigureGraphic& graphic) {
    constexpr int SAMPLES = 10;
    Skeleton figure = graphic.Figure();
    Vec2 corner = figure.Bounds().min;
    Vec2 size = figure.Bounds().Size();
    for (int sample = 0; graphic.CurrentClip() && sample < SAMPLES; ++sample) {
        const MotionClip& clip = *graphic.CurrentClip();
        // Samples start at zero and stop short of the end: a clip of 2 seconds is posed at 0, 0.2
        // and so on up to 1.8. The poses are put on a local copy of the figure.
        figure.PoseAt(clip, clip.Length() * static_cast<float>(sample) / SAMPLES);
        corner = glm::min(corner, figure.Bounds().min);
        size = glm::max(size, figure.Bounds().Size());
    }
    return {corner * Canvas::PIXELS_PER_UNIT, (corner + size) * Canvas::PIXELS_PER_UNIT};
}

}  // namespace

Routine SkeletonUIResizeHelper::Resize(Ref<FigureGraphic> graphic, Ref<Rect> parent, float margin) {
    const auto isGone = [&] { return !graphic || !parent || graphic->IsDestroyed() || parent->IsDestroyed(); };
    co_await NextFrame();
    // Being gone also ends the wait, or a figure destroyed before it had a height would keep the
    // routine waiting for ever.
    co_await Until([&] { return isGone() || graphic->Figure().Bounds().Size().y > 0; });
    if (isGone()) co_return;

    const Box bounds = MeasureClip(*graphic);
    Vec2 centre = bounds.Centre();
    // For a height of 300 the centre is taken at about 200 instead of 150.
    if (bounds.min.y == 0) centre.y = NOBASE_SKIN_CENTER * bounds.Size().y;
    // A flipped figure lies on the other side of its origin.
    graphic->Area().SetAnchoredPosition(-centre * graphic->Object().LocalScale());
    // With a parent of 100 by 100 and a margin of 15, a figure of 170 by 100 gives 0.5 and 0.85,
    // so 0.5 is used. One of 40 by 40 gives 2.125 and is held at 1.25.
    const Vec2 fit = (parent->Size() - margin) / bounds.Size();
    graphic->Object().Parent()->SetLocalScale(Vec2(std::min({fit.x, fit.y, MAX_SCALE})));
}

}  // namespace velmora
