#pragma once

#include "engine/scene/Component.h"

namespace velmora::inline engine {

class DrawList;
class Graphic;

/// A part of the tree that is drawn in one go, in tree order, and without the layers inside it.
class GuiLayer : public Component {
public:
    static void Describe(Fields<GuiLayer>& fields);

    /// Higher is in front; among equals, the one enabled later.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    void Draw(DrawList& list, const Box& screen) const;
    /// The frontmost graphic there that takes the pointer.
    Graphic* GraphicAt(Vec2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _order = 0;
};

/// Lifts its object out of the masks around it and in front of the rest of its canvas, as a tooltip or an open list
/// needs. Pointer events inside it do not reach the objects above it.
class OnTop final : public GuiLayer {};

}  // namespace velmora::inline engine
