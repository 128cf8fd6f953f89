/*
 * Gives a renderer its serial when it is made and enters it in the render queue when it is
 * enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayers.h"

namespace velmora::inline engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("sortingLayer", &Renderer::SetSortingLayerByName)
        .Add("order", &Renderer::_order)
        .Add("colour", &Renderer::_tint);
}

// Serials only rise, so of two renderers with equal layer, order and depth, the one made first has
// the lower serial.
Renderer::Renderer() : _serial(RenderQueue::Get().NextSerial()) {}

void Renderer::SetSortingLayerByName(const std::string& name) {
    _sortingLayer = SortingLayers::IdOf(name);
}

void Renderer::OnEnable() {
    RenderQueue::Get().Add(*this);
}

}  // namespace velmora::inline engine
