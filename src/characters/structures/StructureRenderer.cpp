/*
 * Points one shared camera at a building and lets it run only while its picture is wanted.
 * `OnCreate` registers the camera and switches it off, `StartRendering` frames a box and switches
 * it on, and `StopRendering` switches it off again.
 */
#include "characters/structures/StructureRenderer.h"

#include "core/util/Log.h"
#include "engine/render/Camera.h"

namespace velmora {

void StructureRenderer::Describe(Fields<StructureRenderer>& fields) {
    fields.Add("_renderSizeMultiplier", &StructureRenderer::_renderSizeMultiplier);
}

void StructureRenderer::OnCreate() {
    // The newcomer wins: the earlier object is destroyed before the shared reference moves on.
    if (_instance) {
        _instance->Object().Destroy();
        Log::PostLog(ESeverity::Warning, "StructureRenderer instance was already set on awake, replacing with new!");
    }
    _instance = this;
    Object().SetActive(false);
}

void StructureRenderer::StartRendering(const Box& bounds) {
    if (!_instance) {
        return Log::PostLog(
            ESeverity::Warning,
            "StructureRenderer.StartRendering :: Attempted to start rendering but instance did not exist!");
    }
    Camera& camera = *_instance->RequireComponent<Camera>();
    // Whichever side needs more room decides. A box 8 wide and 3 high at an aspect of 2 needs a
    // height of 4, so the size is 0.5 * 4 * 1.1 = 2.2.
    const float height = std::max(bounds.Size().y, bounds.Size().x / camera.Aspect());
    camera.SetSize(0.5f * height * _instance->_renderSizeMultiplier);
    camera.Object().SetPosition(bounds.Centre());
    camera.Object().SetActive(true);
}

void StructureRenderer::StopRendering() {
    if (_instance) return _instance->Object().SetActive(false);
    Log::PostLog(ESeverity::Warning,
                 "StructureRenderer.StopRendering :: Attempted to stop rendering but instance did not exist!");
}

AssetRef<Texture> StructureRenderer::Picture() {
    return _instance ? _instance->RequireComponent<Camera>()->Target() : nullptr;
}

}  // namespace velmora
