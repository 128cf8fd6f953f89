#include "engine/render/Pixels.h"

#include <SDL_image.h>

#include "engine/platform/Sdl.h"

namespace velmora::inline engine {
namespace {

constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view JPEG_START = "\xff\xd8";

std::uint32_t BigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : file.substr(std::min(offset, file.size()), length)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

Vec2i JpegSize(std::string_view file) {
    for (std::size_t at = JPEG_START.size(); BigEndian(file, at, 1) == 0xff;) {
        const std::uint32_t marker = BigEndian(file, at + 1, 1);
        const bool isFrameHeader = marker >= 0xc0 && marker <= 0xc2;
        if (isFrameHeader) return {BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
        // Anything else might lead the decoder to another header than the one that was checked.
        const bool isTableOrNote =
            marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker == 0xfe || marker >> 4 == 0xe;
        if (!isTableOrNote) break;
        at += 2 + BigEndian(file, at + 2, 2);
    }
    return {};
}

template <class Save>
std::string Encode(const Pixels& pixels, const Save& save) {
    std::string file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    stream.write = [](SDL_RWops* self, const void* bytes, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    if (save(SurfaceOver(pixels).get(), &stream) != 0) ThrowSdlError("A picture could not be encoded");
    return file;
}

}  // namespace

Pixels::Pixels(Vec2i size, Rgba fill)
    : _size(glm::max(size, 0)), _pixels(static_cast<std::size_t>(_size.x) * _size.y, fill) {}

std::optional<Vec2i> Pixels::Measure(std::string_view file) {
    Vec2i size;
    if (file.starts_with(PNG_START)) size = {BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
    if (file.starts_with(JPEG_START)) size = JpegSize(file);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LARGEST_SIDE) return std::nullopt;
    return size;
}

std::optional<Pixels> Pixels::Decode(std::string_view file) {
    if (!Measure(file) || !std::in_range<int>(file.size())) return std::nullopt;
    const SdlPointer<SDL_RWops> stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    SdlPointer<SDL_Surface> surface((file.starts_with(PNG_START) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(stream.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Pixels pixels({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.All().data(), pixels.RowBytes());
    return pixels;
}

std::string Pixels::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Pixels::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

void Pixels::Paste(Vec2i topLeft, const Pixels& part) {
    const Vec2i limit = topLeft + part._size;
    if (topLeft.x < 0 || topLeft.y < 0 || limit.x > _size.x || limit.y > _size.y) {
        throw std::out_of_range("A part was pasted beyond the edge of a picture");
    }
    if (part._pixels.empty()) return;
    for (int y = 0; y < part._size.y; ++y) std::copy_n(&part.At({0, y}), part._size.x, &At(topLeft + Vec2i(0, y)));
}

Pixels Pixels::Resized(Vec2i size) const {
    Pixels resized(size);
    if (_pixels.empty()) return resized;
    for (Vec2i place; place.y < size.y; ++place.y) {
        for (place.x = 0; place.x < size.x; ++place.x) {
            const Vec2i first = place * _size / size;
            resized.At(place) = MeanOf(first, glm::max(first + 1, (place + 1) * _size / size));
        }
    }
    return resized;
}

Rgba Pixels::MeanOf(Vec2i first, Vec2i limit) const {
    Colour sum = Colour::CLEAR;
    for (int y = first.y; y < limit.y; ++y) {
        for (int x = first.x; x < limit.x; ++x) {
            const Colour colour = At({x, y}).ToColour();
            sum = sum + colour.WithAlpha(1) * colour.a;
        }
    }
    if (sum.a == 0) return Rgba::From(sum);
    const Vec2 area = limit - first;
    return Rgba::From((sum * (1 / sum.a)).WithAlpha(sum.a / (area.x * area.y)));
}

}  // namespace velmora::inline engine
