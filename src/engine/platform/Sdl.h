#pragma once

#include <memory>
#include <string_view>

struct SDL_Cursor;
struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Window;

namespace velmora::inline engine {

class Pixels;

/// Frees whichever of SDL's handles it is given.
struct SdlDeleter {
    void operator()(SDL_Cursor* cursor) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_RWops* stream) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Throws a `std::runtime_error` with the problem and SDL's reason for it.
[[noreturn]] void ThrowSdlError(std::string_view problem);

/// A surface for SDL to read, which shares the picture's memory.
SdlPointer<SDL_Surface> SurfaceOver(const Pixels& pixels);

}  // namespace velmora::inline engine
