#pragma once

#include <vector>

#include "engine/base/Service.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"
#include "engine/render/light/Lighting.h"

namespace velmora::inline engine {

class Camera;

/// Records what the cameras see.
class WorldPainter : public Service<WorldPainter> {
public:
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    Camera* MainCamera() const;

    /// Paints every camera, and leaves the list on the screen with a view in pixels, ready for the interface.
    void PaintAll(DrawList& list);
    /// Without a target, it paints on the screen.
    void Paint(DrawList& list, const Camera& camera, const AssetRef<Texture>& target);

private:
    RenderQueue _queue;
    Lighting _lighting;
    /// Stands as the screen's list will once the light map is recorded, for the workers to begin from.
    DrawList _start;
    std::vector<Camera*> _cameras;
};

}  // namespace velmora::inline engine
