#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/render/Renderer.h"

namespace velmora::inline engine {

/// Draws a skeleton in the world, posed by the object's `Animator`.
class FigureRenderer final : public Renderer {
public:
    static void Describe(Fields<FigureRenderer>& fields);

    Skeleton& Figure() { return _figure; }
    const Skeleton& Figure() const { return _figure; }

    const AssetRef<Rig>& OwnRig() const { return _figure.OwnRig(); }
    /// Another rig than the present one starts a bare figure.
    void SetRig(const AssetRef<Rig>& rig);

    /// Leaves it to the owner to call `UpdatePose`, which otherwise happens every frame.
    void SetPosedOnRequest(bool isPosedOnRequest) { _isPosedOnRequest = isPosedOnRequest; }
    /// Takes the animator's pose of this moment, unless it is disabled.
    void UpdatePose();

    Box Bounds() const override;
    void Draw(DrawList& list) override;

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    Skeleton _figure;
    std::vector<std::string> _initialSkins;
    bool _isPosedOnRequest = false;
};

}  // namespace velmora::inline engine
