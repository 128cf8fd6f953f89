#pragma once

#include "engine/base/Service.h"
#include "engine/platform/Sdl.h"
#include "engine/render/DrawList.h"

namespace velmora::inline engine {

/// Hands recorded frames to the graphics card, which it starts only when there is something to draw.
class Gpu : public Service<Gpu>, public Tracked {
public:
    /// What is meant for the screen goes into `screenStandIn`, if that is given.
    void Submit(const DrawList& list, Texture* screenStandIn = nullptr);
    /// Hands over the batches from `firstBatch` up to `endBatch`, so that a list can go in parts, one after another,
    /// with other drawing between them. A pass is cleared in the part where it begins, and one without batches that
    /// stands at the end of the list in the last part.
    void Submit(const DrawList& list, std::size_t firstBatch, std::size_t endBatch, Texture* screenStandIn = nullptr);
    /// Has the rasteriser start on all that it has been given.
    void Flush();
    void Present();
    /// Waits until all that was submitted has been drawn.
    void Finish();
    /// The pixels of a target texture, with straight alpha.
    Pixels ReadBack(Texture& target);

    SDL_Renderer* Handle();

private:
    void SelectTarget(Texture* target);
    void DecodeNewPages(std::span<const DrawList::Batch> batches);
    void Draw(const DrawList& list, const DrawList::Batch& batch);

    SdlPointer<SDL_Renderer> _renderer;
    std::vector<Texture*> _pagesToDecode;
    bool _vsync = false;
};

}  // namespace velmora::inline engine
