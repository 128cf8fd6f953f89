#include "engine/render/WorldPainter.h"

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace velmora::inline engine {

Camera* WorldPainter::MainCamera() const {
    const auto found =
        std::find_if(_cameras.rbegin(), _cameras.rend(), [](Camera* camera) { return !camera->Target(); });
    return found == _cameras.rend() ? nullptr : *found;
}

void WorldPainter::PaintAll(DrawList& list) {
    for (const Camera* camera : _cameras) {
        if (camera->Target()) Paint(list, *camera, camera->Target());
    }
    if (const Camera* camera = MainCamera()) {
        Paint(list, *camera, nullptr);
    } else {
        list.BeginPass(nullptr, Colour::BLACK);
    }
}

void WorldPainter::Paint(DrawList& list, const Camera& camera, const AssetRef<Texture>& target) {
    std::optional<Lighting::Exposure> exposure;
    if (camera.IsLit()) exposure = _lighting.Prepare(list, camera, target ? target->Size() : Display::Size());
    list.BeginPass(target, camera.Background());
    list.SetView(camera.ViewFor(list.TargetSize()));
    _queue.Draw(list, camera.LayerMask());
    if (exposure) _lighting.Apply(list, *exposure);
    list.SetView({});
}

}  // namespace velmora::inline engine
