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
    void Present();
    /// Waits until all that was submitted has been drawn.
    void Finish();
    /// The pixels of a target texture, with straight alpha.
    Pixels ReadBack(Texture& target);

    SDL_Renderer* Handle();

private:
    void SelectTarget(Texture* target);
    void DecodeNewPages(const DrawList& list);
    void Draw(const DrawList& list, const DrawList::Batch& batch);

    SdlPointer<SDL_Renderer> _renderer;
    std::vector<Texture*> _pagesToDecode;
    bool _vsync = false;
};

}  // namespace velmora::inline engine
