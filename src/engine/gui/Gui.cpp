/*
 * Keeps the enabled layers in one list and sorts it anew before it is walked. Drawing goes through
 * it forwards and the pointer search backwards, so what is painted last is hit first. Both apply
 * pending layout before they sort. The sort also refreshes the raw canvas pointers, so a walk may
 * rely on them only right after it.
 */
#include "engine/gui/Gui.h"

#include <tuple>

#include "engine/gui/canvas/Canvas.h"
#include "engine/platform/Display.h"
#include "engine/render/DrawList.h"

namespace velmora::inline engine {

Graphic* Gui::GraphicAt(Vec2 screenPoint, const Canvas* only) {
    Gui& self = Get();
    Layouts::Settle();
    self.SortBackToFront();
    for (auto entry = self._layers.rbegin(); entry != self._layers.rend(); ++entry) {
        if (!entry->canvas || (only && entry->canvas != only)) continue;
        if (Graphic* const graphic = entry->layer->GraphicAt(screenPoint)) return graphic;
    }
    return nullptr;
}

void Gui::HandleInput() {
    FitCanvases();
    _selection.DropIfGone();
    _input.Update();
}

void Gui::Settle() {
    FitCanvases();
    Layouts::Settle();
}

void Gui::Draw(DrawList& list) {
    Settle();
    SortBackToFront();
    const Box screen{{}, Display::Size()};
    for (const Entry& entry : _layers) {
        if (entry.canvas) entry.layer->Draw(list, screen);
    }
}

void Gui::Add(GuiLayer& layer) {
    _layers.push_back({&layer, ++_sequence});
}

void Gui::Remove(const GuiLayer& layer) {
    std::erase_if(_layers, [&](const Entry& entry) { return entry.layer == &layer; });
}

void Gui::SortBackToFront() {
    for (Entry& entry : _layers) {
        auto* const canvas = entry.layer->GetComponentAbove<Canvas>();
        // A layer with no enabled canvas, or one being destroyed, keeps its entry and is passed
        // over because of this null.
        entry.canvas = canvas && canvas->IsEnabled() && !entry.layer->IsDestroyed() ? canvas : nullptr;
    }
    std::ranges::sort(_layers, {}, [](const Entry& entry) {
        // A canvas's own layer sorts behind the other layers in it, whatever their orders: an
        // OnTop of order -5 still lies in front. The sequence is unique, so equal orders keep the
        // order of enabling.
        const bool isOnTop = entry.layer.Get() != entry.canvas;
        return std::tuple(entry.canvas ? entry.canvas->Order() : 0, isOnTop, entry.layer->Order(), entry.sequence);
    });
}

void Gui::FitCanvases() {
    // By index, since a rectangle that is resized may show or hide a layer.
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        if (auto* const canvas = _layers[index].layer->As<Canvas>()) canvas->FitToScreen();
    }
}

}  // namespace velmora::inline engine
