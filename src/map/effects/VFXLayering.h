#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace velmora {

class IRendererTouchpoint;

/// Keeps an effect's particles, or else its figures, at the place of its entity in the draw order. Each renderer keeps
/// the order that it was authored with as a difference.
class VFXLayering final : public Component {
public:
    static constexpr int MIN_SORTING_ORDER = -32768;
    static constexpr int MAX_SORTING_ORDER = 32767;

    /// Does nothing for an object without a renderer side.
    void HookTo(SceneObject* object);
    void UpdateSortingOrder(int newSortingOrder);
    int GetSortingOrder() const { return _oldOrder; }

    /// -1 without renderers.
    int GetSortingLayerID() const;
    void SetSortingLayerID(int id);
    void SendToRendererLayer(std::string_view layer);
    void SetRendererEnabled(bool enabled);
    Vec2 GetSize() const;
    void Flip(bool flip);

private:
    void OnCreate() override;
    void LinkedSortingOrderChanged(IRendererTouchpoint* touchpoint);

    std::vector<Ref<Renderer>> _renderers;
    int _oldOrder = 0;
};

}  // namespace velmora
