/*
 * Draws a skeleton with its object's world transform and takes its pose from the `Animator` on the
 * same object, after each frame or when the owner asks.
 */
#include "engine/animation/FigureRenderer.h"

#include "engine/animation/Animator.h"

namespace velmora::inline engine {

void FigureRenderer::Describe(Fields<FigureRenderer>& fields) {
    fields.Inherit<Renderer>().Add("rig", &FigureRenderer::SetRig).Add("skins", &FigureRenderer::_initialSkins);
}

void FigureRenderer::SetRig(const AssetRef<Rig>& rig) {
    // Setting the present rig again keeps the skins and the pose.
    if (rig != OwnRig()) _figure = Skeleton(rig);
}

void FigureRenderer::UpdatePose() {
    if (!IsEnabled()) return;
    if (Animator* animator = GetComponent<Animator>()) animator->ApplyTo(_figure);
}

Box FigureRenderer::Bounds() const {
    return Object().LocalToWorld().Enclose(_figure.Bounds());
}

void FigureRenderer::Draw(DrawList& list) {
    _figure.Draw(list, Object().LocalToWorld(), Tint());
}

void FigureRenderer::OnCreate() {
    // Replaces the skeleton only while it has no skin, so a choice made earlier stays.
    if (!_initialSkins.empty() && !_figure.CurrentSkin()) _figure = Skeleton(OwnRig(), _initialSkins);
}

void FigureRenderer::OnAfterFrame() {
    if (!_isPosedOnRequest) UpdatePose();
}

}  // namespace velmora::inline engine
