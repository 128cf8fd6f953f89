/*
 * Applies draw order, layer, visibility and mirroring to a list of renderers collected once on
 * creation. HookTo ties the list to an entity's touchpoint, whose events then drive the order and
 * the layer.
 */
#include "map/effects/VFXLayering.h"

#include "engine/animation/FigureRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/particles/ParticleSystem.h"
#include "map/rendering/IRendererTouchpoint.h"

namespace velmora {

void VFXLayering::OnCreate() {
    for (auto* particles : GetComponentsBelow<ParticleSystem>()) _renderers.emplace_back(particles);
    // Figures count only where there are no particle systems; in an effect with both, the figures
    // are left alone.
    if (!_renderers.empty()) return;
    for (auto* figure : GetComponentsBelow<FigureRenderer>()) _renderers.emplace_back(figure);
}

void VFXLayering::HookTo(SceneObject* object) {
    auto* touchpoint = object->GetComponent<IRendererTouchpoint>();
    if (!touchpoint) return;
    touchpoint->AssignToSortingChangeEvent(this, &VFXLayering::LinkedSortingOrderChanged);
    touchpoint->OnSortingLayerChanged.Subscribe(this, &VFXLayering::SetSortingLayerID);
    // The subscriptions report later changes, so the present order and layer are fetched once by
    // hand.
    LinkedSortingOrderChanged(touchpoint);
    SetSortingLayerID(touchpoint->GetSortingLayerID());
}

void VFXLayering::LinkedSortingOrderChanged(IRendererTouchpoint* touchpoint) {
    UpdateSortingOrder(touchpoint->GetSortingOrder(false));
}

void VFXLayering::UpdateSortingOrder(int newSortingOrder) {
    // Only the difference to the last order is added, which keeps the authored spacing. A renderer
    // authored at 3 goes to 8 when the entity's order goes from 0 to 5, and to 5 when that drops
    // to 2.
    const int change = newSortingOrder - std::exchange(_oldOrder, newSortingOrder);
    for (const auto& renderer : _renderers) {
        if (renderer) renderer->SetOrder(std::clamp(renderer->Order() + change, MIN_SORTING_ORDER, MAX_SORTING_ORDER));
    }
}

int VFXLayering::GetSortingLayerID() const {
    return _renderers.empty() ? -1 : _renderers.front()->SortingLayer();
}

void VFXLayering::SetSortingLayerID(int id) {
    for (const auto& renderer : _renderers) renderer->SetSortingLayer(id);
}

void VFXLayering::SendToRendererLayer(std::string_view layer) {
    SetSortingLayerID(SortingLayers::IdOf(layer));
}

void VFXLayering::SetRendererEnabled(bool enabled) {
    for (const auto& renderer : _renderers) {
        auto* particles = renderer->As<ParticleSystem>();
        particles ? particles->SetVisible(enabled) : renderer->SetEnabled(enabled);
    }
}

Vec2 VFXLayering::GetSize() const {
    if (_renderers.empty()) return {0, 0};
    // Where particles are born stays the same, whereas their bounds are chance, and nothing while the effect rests.
    const auto* particles = _renderers.front()->As<ParticleSystem>();
    // The vectors differ as soon as one component does, so an area of (3, 0) is returned as it is,
    // and only (0, 0) falls back to the bounds.
    return particles && particles->areaSize != Vec2(0) ? particles->areaSize : _renderers.front()->Bounds().Size();
}

void VFXLayering::Flip(bool flip) {
    for (const auto& renderer : _renderers) {
        if (auto* particles = renderer->As<ParticleSystem>()) {
            particles->SetFlipped(flip);
        } else {
            // Particles take the wanted state, but a figure is turned over by every call: a scale
            // of (2, 1) becomes (-2, 1) and then (2, 1) again. Callers must therefore call only
            // when the mirroring changes.
            renderer->Object().SetLocalScale(renderer->Object().LocalScale() * Vec2(-1, 1));
        }
    }
}

}  // namespace velmora
