/*
 * Ties SDL's handles to C++ ownership and its error texts to exceptions.
 */
#include "engine/platform/Sdl.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/Pixels.h"

namespace velmora::inline engine {

void SdlDeleter::operator()(SDL_Cursor* cursor) const {
    SDL_FreeCursor(cursor);
}

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_RWops* stream) const {
    SDL_RWclose(stream);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// SDL keeps only its latest error, so this must be called before another SDL call can replace it.
void ThrowSdlError(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

// The picture must outlive the surface and keep its memory in place; freeing the surface leaves
// the pixels alone. The cast only satisfies SDL's signature, so nothing may draw on the result.
SdlPointer<SDL_Surface> SurfaceOver(const Pixels& pixels) {
    SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.All().data()),
                                                                       pixels.Size().x, pixels.Size().y, 32,
                                                                       pixels.RowBytes(), SDL_PIXELFORMAT_RGBA32));
    if (!surface) ThrowSdlError("A picture could not be handed over");
    return surface;
}

}  // namespace velmora::inline engine
