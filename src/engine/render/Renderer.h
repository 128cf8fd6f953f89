#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace velmora::inline engine {

class DrawList;

/// A component that is drawn in the world while it is enabled: by sorting layer, then order (higher in front), then
/// depth (smaller in front), then creation.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    Renderer();

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int id) { _sortingLayer = id; }
    void SetSortingLayerByName(const std::string& name);
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    /// "colour" in content.
    const Colour& Tint() const { return _tint; }
    void SetTint(const Colour& tint) { _tint = tint; }

    /// Encloses all that it draws, in the world. It is asked every frame, to leave out what cannot be seen.
    virtual Box Bounds() const = 0;
    /// Adds its triangles in world coordinates, and leaves the list's settings as it found them.
    virtual void Draw(DrawList& list) = 0;

protected:
    /// An override must call this one.
    void OnEnable() override;

private:
    friend class RenderQueue;

    int _sortingLayer = 0;
    int _order = 0;
    Colour _tint;
    std::uint64_t _serial;
    bool _isQueued = false;
};

}  // namespace velmora::inline engine
