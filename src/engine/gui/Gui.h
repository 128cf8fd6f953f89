#pragma once

#include <vector>

#include "engine/gui/events/GuiInput.h"
#include "engine/gui/events/GuiSelection.h"
#include "engine/gui/layout/Layouts.h"

namespace velmora::inline engine {

class Canvas;
class DrawList;
class Graphic;
class GuiLayer;

/// All canvases together: hands them the player's input, and settles and draws them in their order.
class Gui : public Service<Gui> {
public:
    /// The frontmost graphic there that takes the pointer, on one canvas or on any.
    static Graphic* GraphicAt(Vec2 screenPoint, const Canvas* only = nullptr);

    void HandleInput();
    /// Every frame, also one that is not drawn.
    void Settle();
    void Draw(DrawList& list);

private:
    friend class GuiLayer;

    struct Entry {
        Ref<GuiLayer> layer;
        int sequence = 0;
        /// Found anew by each sort. A layer outside any canvas is not shown.
        Canvas* canvas = nullptr;
    };

    void Add(GuiLayer& layer);
    void Remove(const GuiLayer& layer);
    void SortBackToFront();
    void FitCanvases();

    Layouts _layouts;
    GuiSelection _selection;
    GuiInput _input;
    std::vector<Entry> _layers;
    int _sequence = 0;
};

}  // namespace velmora::inline engine
