/*
 * Brings pictures from a file, from memory or from an empty target to the graphics card, and reads
 * them back. The work is put off: `Size` measures a file when first asked, and `Handle` makes and
 * fills the SDL texture at the first draw. `DecodeAhead` can do the slow decoding before that,
 * leaving its result for `Handle` to upload and drop.
 */
#include "engine/render/Texture.h"

#include <future>
#include <vector>

#include <SDL.h>

#include "engine/assets/Assets.h"
#include "engine/base/Console.h"
#include "engine/render/Gpu.h"

namespace velmora::inline engine {
namespace {

template <class T>
T Required(std::optional<T> decoded, const std::filesystem::path& file) {
    if (!decoded) throw ContentError(fmt::format("{}: not a picture, or too large", file.string()));
    return std::move(*decoded);
}

}  // namespace

Texture::~Texture() {
    // If the `Gpu` has gone, the handle went with it and must not be destroyed again.
    if (_gpu) SDL_DestroyTexture(_handle);
}

Vec2i Texture::Size() const {
    if (_size.x == 0 && !_file.empty()) _size = Required(Pixels::Measure(ReadContentFile(_file)), _file);
    return _size;
}

Box Texture::UvOf(Vec2i topLeft, Vec2i size) const {
    const Vec2 whole = Size();
    // Texture coordinates grow downwards, so `min` has the greater y. On a page of 100 by 100, the
    // 30 by 40 pixels at (10, 20) give `min` (0.1, 0.6) and `max` (0.4, 0.2).
    return {Vec2(topLeft.x, topLeft.y + size.y) / whole, Vec2(topLeft.x + size.x, topLeft.y) / whole};
}

void Texture::Update(Vec2i topLeft, const Pixels& part) {
    // The copy in memory is kept up to date too, since `ReadPixels` and a later first upload take
    // it from there.
    _pixels.Paste(topLeft, part);
    if (_gpu) Upload(topLeft, part);
}

Pixels Texture::ReadPixels() {
    if (_isTarget) return Gpu::Get().ReadBack(*this);
    return _file.empty() ? _pixels : Required(Pixels::Decode(ReadContentFile(_file)), _file);
}

SDL_Texture* Texture::Handle() {
    if (_gpu) return _handle;
    // SDL makes no texture without width or height, so an empty picture still gets one pixel.
    const Vec2i size = glm::max(Size(), 1);
    _handle = SDL_CreateTexture(Gpu::Get().Handle(), SDL_PIXELFORMAT_RGBA32,
                                _isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!_handle) ThrowSdlError("A texture could not be made");
    // Set only once the handle exists: after a failure, the next call tries again.
    _gpu = &Gpu::Get();
    SDL_SetTextureScaleMode(_handle, SDL_ScaleModeLinear);
    if (_isTarget) {
        // A new target's contents are undefined until something is written to it.
        Upload({}, Pixels(size));
    } else if (_decoded) {
        Upload({}, *_decoded);
        _decoded.reset();
    } else {
        Upload({}, ReadPixels());
    }
    return _handle;
}

void Texture::DecodeAhead(std::span<Texture* const> textures) {
    const auto decode = [](Texture* texture) {
        texture->_decoded = Required(Pixels::Decode(ReadContentFile(texture->_file)), texture->_file);
        texture->_size = texture->_decoded->Size();
    };
    std::vector<std::future<void>> decoding;
    for (Texture* texture : textures) {
        // Each task writes to its own texture without a lock, so a texture may be in the list only
        // once.
        if (texture->AwaitsDecoding()) decoding.push_back(std::async(std::launch::async, decode, texture));
    }
    // `get` rethrows what a task threw. The futures left over still wait for their tasks as they
    // are destroyed, so none outlives this call.
    for (std::future<void>& done : decoding) done.get();
}

void Texture::Upload(Vec2i topLeft, const Pixels& part) {
    if (part.All().empty()) return;
    const SDL_Rect area{topLeft.x, topLeft.y, part.Size().x, part.Size().y};
    if (SDL_UpdateTexture(_handle, &area, part.All().data(), part.RowBytes()) != 0)
        ThrowSdlError("A texture could not be filled");
}

}  // namespace velmora::inline engine
