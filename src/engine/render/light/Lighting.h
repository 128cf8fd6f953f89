#pragma once

#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"

namespace velmora::inline engine {

class Camera;
class DrawList;
class Grading;
class GradingProfile;
class Light;

/// Gathers the lights, the grading's multiply colour and its vignette in one small light map, so that together they
/// cost a single pass over the picture, or none when they would change nothing.
class Lighting : public Service<Lighting> {
public:
    /// What to multiply a picture by. It is at half strength, so that light can also brighten.
    struct Exposure {
        Colour colour;
        Texture* map = nullptr;
    };

    void Add(Light& light) { _lights.push_back(&light); }
    void Remove(Light& light) { std::erase(_lights, &light); }
    void Add(Grading& grading) { _gradings.push_back(&grading); }
    void Remove(Grading& grading) { std::erase(_gradings, &grading); }

    /// Before the pass of a picture of that size. It may add a pass of its own.
    Exposure Prepare(DrawList& list, const Camera& camera, Vec2i pictureSize);
    /// After the world has been drawn.
    void Apply(DrawList& list, const Exposure& exposure) const;

private:
    const GradingProfile& Profile() const;
    Colour GlobalLight() const;
    void FindVisible(const Box& area, unsigned layerMask);
    void PaintMap(DrawList& list, const Affine& view);

    std::vector<Light*> _lights;
    std::vector<Light*> _visible;
    std::vector<Grading*> _gradings;
    AssetRef<Texture> _map;
    AssetRef<Texture> _falloffs;
    AssetRef<Texture> _vignette;
};

}  // namespace velmora::inline engine
