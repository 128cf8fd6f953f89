/*
 * Draws recorded lists through SDL's renderer, which is created on first use together with showing
 * the window. Submitting decodes new pages, then goes through the passes, choosing each one's
 * target, clearing it where the pass begins and drawing its batches. A list may be submitted in
 * parts, by ranges of batches. Targets hold colours multiplied by alpha, which the blending, the
 * clearing and the reading back all take into account.
 */
#include "engine/render/Gpu.h"

#include <algorithm>

#include <SDL.h>

#include "engine/platform/Display.h"

namespace velmora::inline engine {
namespace {

// `Draw` hands the recorded vertices to SDL without copying them, so both layouts have to agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, colour) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode Weighing(SDL_BlendFactor drawn, SDL_BlendFactor present, SDL_BlendFactor drawnAlpha,
                       SDL_BlendFactor presentAlpha) {
    return SDL_ComposeCustomBlendMode(drawn, present, SDL_BLENDOPERATION_ADD, drawnAlpha, presentAlpha,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode BlendModeOf(const DrawList::Batch& batch) {
    switch (batch.blend) {
        case EBlend::Add: return SDL_BLENDMODE_ADD;
        case EBlend::Multiply: return SDL_BLENDMODE_MOD;
        case EBlend::DoubleMultiply:
            // Adds drawn times present to itself: 0.75 over 0.4 gives 0.6, and a drawn 0.5 changes
            // nothing. The present alpha is kept.
            return Weighing(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ZERO,
                            SDL_BLENDFACTOR_ONE);
        case EBlend::Normal: break;
    }
    // An ordinary texture is weighed by its alpha here. A target's colours have that factor in
    // them already, and weighing them again would darken soft edges.
    if (!batch.texture || !batch.texture->IsTarget()) return SDL_BLENDMODE_BLEND;
    return Weighing(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

// Rounds the edges and not the size, so boxes that share an edge still meet: 10.4 to 20.6 becomes
// 10 to 21, a width of 11.
SDL_Rect Rounded(const Box& box) {
    const Vec2i min = glm::round(box.min);
    const Vec2i max = glm::round(box.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void DivideByAlpha(Rgba& pixel) {
    // Alpha 0 would divide by zero, and 255 would change nothing. Otherwise a colour of 10 at
    // alpha 51, a fifth, becomes 50.
    if (pixel.a == 0 || pixel.a == 255) return;
    const Colour colour = pixel.ToColour();
    pixel = Rgba::From((colour * (1 / colour.a)).WithAlpha(colour.a));
}

}  // namespace

SDL_Renderer* Gpu::Handle() {
    if (_renderer) return _renderer.get();
    SDL_Window* window = Display::Get().Window();
    // SDL reads this hint when it creates the renderer, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    _renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!_renderer) ThrowSdlError("The display offers no OpenGL");
    SDL_ShowWindow(window);
    return _renderer.get();
}

void Gpu::Submit(const DrawList& list, Texture* screenStandIn) {
    Submit(list, 0, list.Batches().size(), screenStandIn);
}

void Gpu::Submit(const DrawList& list, std::size_t firstBatch, std::size_t endBatch, Texture* screenStandIn) {
    DecodeNewPages(list.Batches().subspan(firstBatch, endBatch - firstBatch));
    const bool isLastPart = endBatch == list.Batches().size();
    for (const DrawList::Pass& pass : list.Passes()) {
        const std::size_t passEnd = pass.firstBatch + pass.batchCount;
        // A pass is cleared only in the part that holds its start. An empty pass at the end starts
        // at the number of batches, which lies in no range, so the last part takes it on.
        const bool begins = pass.firstBatch >= firstBatch && (pass.firstBatch < endBatch || isLastPart);
        const std::size_t first = std::max(pass.firstBatch, firstBatch);
        const std::size_t end = std::min(passEnd, endBatch);
        // Nothing of this pass falls into the part, and it has no clearing to do.
        if (!begins && first >= end) continue;
        SelectTarget(pass.target ? pass.target.Get() : screenStandIn);
        if (begins) {
            const Colour& colour = pass.background;
            // A target's background is multiplied by its alpha like all that is drawn there; the
            // screen's is made opaque.
            const Rgba background = Rgba::From(pass.target ? colour.WithAlpha(1) * colour.a : colour.WithAlpha(1));
            SDL_SetRenderDrawColor(Handle(), background.r, background.g, background.b, background.a);
            SDL_RenderClear(Handle());
        }
        for (const DrawList::Batch& batch : list.Batches().subspan(first, end - first)) Draw(list, batch);
    }
}

void Gpu::DecodeNewPages(std::span<const DrawList::Batch> batches) {
    // The first frame of a scene may bring several pages at once, and decoding them one by one would hold it up.
    std::vector<Texture*>& pages = _pagesToDecode;
    pages.clear();
    for (const DrawList::Batch& batch : batches) {
        Texture* page = batch.texture.Get();
        // Several batches often share a page, which must be listed only once.
        if (page && page->AwaitsDecoding() && std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
    }
    if (pages.size() > 1) Texture::DecodeAhead(pages);
}

void Gpu::Draw(const DrawList& list, const DrawList::Batch& batch) {
    const SDL_Rect clip = Rounded(batch.clip.value_or(Box{}));
    // A clip that rounds to no pixels would show nothing.
    if (batch.clip && SDL_RectEmpty(&clip)) return;
    // Null switches clipping off; otherwise the clip of the batch before would remain in force.
    SDL_RenderSetClipRect(Handle(), batch.clip ? &clip : nullptr);

    SDL_Texture* texture = batch.texture ? batch.texture->Handle() : nullptr;
    // SDL takes the blend mode from the texture if there is one, and from the renderer's drawing
    // state if not.
    texture ? SDL_SetTextureBlendMode(texture, BlendModeOf(batch))
            : SDL_SetRenderDrawBlendMode(Handle(), BlendModeOf(batch));
    // Indices count from the batch's first vertex, so SDL is given the vertices from there on.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&list.Vertices()[batch.firstVertex]);
    if (SDL_RenderGeometry(Handle(), texture, vertices, batch.vertexCount, &list.Indices()[batch.firstIndex],
                           batch.indexCount) != 0) {
        ThrowSdlError("Triangles could not be drawn");
    }
}

void Gpu::Present() {
    // The last pass may have left a texture selected.
    SelectTarget(nullptr);
    if (std::exchange(_vsync, Display::IsVsyncOn()) != Display::IsVsyncOn()) SDL_RenderSetVSync(Handle(), _vsync);
    SDL_RenderPresent(Handle());
    Flush();
}

void Gpu::Flush() {
    // Passes on what SDL itself has queued, before the driver is told to start. It also ensures
    // that the renderer exists when `glFlush` is looked up, which happens once.
    SDL_RenderFlush(Handle());
    // A software rasteriser may wait for more before it starts on what it was given; the game's next step runs
    // beside it only once it has been told to begin.
    static auto* const flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    if (flush) flush();
}

void Gpu::Finish() {
    // SDL has no call for this, but it cannot give a pixel before it has drawn it.
    const SDL_Rect corner{0, 0, 1, 1};
    // The value is thrown away; only the wait for it matters.
    Rgba pixel;
    SDL_RenderReadPixels(Handle(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Pixels Gpu::ReadBack(Texture& target) {
    Pixels pixels(target.Size());
    SelectTarget(&target);
    if (SDL_RenderReadPixels(Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.All().data(), pixels.RowBytes()) != 0) {
        ThrowSdlError("A picture could not be read back");
    }
    SelectTarget(nullptr);
    // Gives back plain colours, with the alpha no longer multiplied into them.
    std::ranges::for_each(pixels.All(), DivideByAlpha);
    return pixels;
}

void Gpu::SelectTarget(Texture* target) {
    // Null stands for the window.
    if (SDL_SetRenderTarget(Handle(), target ? target->Handle() : nullptr) != 0)
        ThrowSdlError("A texture could not be drawn into");
}

}  // namespace velmora::inline engine
