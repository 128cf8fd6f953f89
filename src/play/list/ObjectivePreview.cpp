/*
 * Draws an objective's entity as layered sprites under an image's object. Follow drops the
 * previous picture and starts a routine that waits until the entity's visual exists, subscribes to
 * its changes and draws it for the first time. Later mirroring, recolouring or skin changes go
 * straight to Redraw, which rebuilds the layers and tells the derived class whether that worked.
 */
#include "play/list/ObjectivePreview.h"

#include "characters/skin/SkinSub.h"
#include "core/util/RoutineAssistant.h"
#include "engine/gui/graphics/Image.h"
#include "map/rendering/IIndividuallyRecolourable.h"
#include "ui/previews/UILayeredSpriteUtility.h"

namespace velmora {

void ObjectivePreview::Describe(Fields<ObjectivePreview>& fields) {
    fields.Add("_image", &ObjectivePreview::_image);
}

void ObjectivePreview::Follow(ObjectivePtr objective) {
    // A wait for the previous objective would otherwise go on and read the new one.
    _wait.Stop();
    _linkedObjective = std::move(objective);
    if (!_image) return;
    _image->SetEnabled(false);
    _image->Object().DestroyChildren();
    if (_linkedObjective) _wait = RoutineAssistant::AssistRoutine(DrawOnceBound());
}

Routine ObjectivePreview::DrawOnceBound() {
    co_await Until([this] { return _linkedObjective->RendererTouchpoint != nullptr; });
    IRendererTouchpoint* visual = _linkedObjective->RendererTouchpoint;
    visual->AssignToMirrorEvent(this, &ObjectivePreview::Redraw);
    // Recolouring and skins are optional abilities of a visual, so each is subscribed to only
    // where the cast succeeds.
    if (auto* recolourable = dynamic_cast<IIndividuallyRecolourable*>(visual)) {
        recolourable->AssignToRecolourEvent(this, &ObjectivePreview::Redraw);
    }
    if (auto* skin = dynamic_cast<SkinSub*>(visual)) skin->OnSkinChange.Subscribe(this, &ObjectivePreview::Redraw);
    Redraw();
}

void ObjectivePreview::Redraw() {
    // Checked again because a change event can arrive after the visual has gone.
    if (!_image || !_linkedObjective || !_linkedObjective->RendererTouchpoint) return;
    SceneObject& frame = _image->Object();
    frame.DestroyChildren();
    const EResultCode result =
        UILayeredSpriteUtility::CreateLayeredUISprite(_linkedObjective->RendererTouchpoint, &frame);
    OnPictureDrawn(result == EResultCode::Success);
}

}  // namespace velmora
