/*
 * Records each camera that has a target, and then the main camera on the screen. For each of them,
 * the light map comes first, then the pass with the queue's renderers, and last the light laid
 * over it.
 */
#include "engine/render/WorldPainter.h"

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace velmora::inline engine {

Camera* WorldPainter::MainCamera() const {
    // The search runs backwards, so the camera added last wins among those without a target; the
    // others are not painted.
    const auto found =
        std::find_if(_cameras.rbegin(), _cameras.rend(), [](Camera* camera) { return !camera->Target(); });
    return found == _cameras.rend() ? nullptr : *found;
}

void WorldPainter::PaintAll(DrawList& list) {
    // Targets are painted first, so that the main view can show this frame's pictures.
    for (const Camera* camera : _cameras) {
        if (camera->Target()) Paint(list, *camera, camera->Target());
    }
    if (const Camera* camera = MainCamera()) {
        Paint(list, *camera, nullptr);
    } else {
        // Without a camera, this still puts the list on the screen and clears it.
        list.BeginPass(nullptr, Colour::BLACK);
    }
}

void WorldPainter::Paint(DrawList& list, const Camera& camera, const AssetRef<Texture>& target) {
    const auto begin = [&](DrawList& into) {
        into.BeginPass(target, camera.Background());
        into.SetView(camera.ViewFor(into.TargetSize()));
    };
    // The view's pass begins the same whatever the light map drew, so the view can be recorded beside the light map.
    _start.Clear();
    begin(_start);
    std::optional<Lighting::Exposure> exposure;
    auto lead = [&](DrawList& into) {
        if (camera.IsLit()) exposure = _lighting.Prepare(into, camera, target ? target->Size() : Display::Size());
        // This comes after the light map, whatever pass that left open, so that the list ends up
        // drawing as `_start` does.
        begin(into);
    };
    _queue.Draw(list, _start, camera.LayerMask(), lead);
    // Only a lit camera has an exposure, and it is applied once the whole view is recorded.
    if (exposure) _lighting.Apply(list, *exposure);
    list.SetView({});
}

}  // namespace velmora::inline engine
