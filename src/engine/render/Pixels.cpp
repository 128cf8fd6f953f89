#include "engine/render/Pixels.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <libdeflate.h>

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

enum class EOutcome { Decoded, Damaged, Other };

static_assert(sizeof(Rgba) == 4, "A row of pixels is taken as bytes");

std::uint8_t Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes a row's filter, into the same memory or below it. The row above is all zeroes for the first.
bool Unfilter(std::uint8_t filter, const std::uint8_t* line, const std::uint8_t* above, std::uint8_t* row,
              std::size_t length) {
    constexpr std::size_t PIXEL = sizeof(Rgba);
    const auto left = [&](std::size_t at) -> int { return at >= PIXEL ? row[at - PIXEL] : 0; };
    const auto up = [&](std::size_t at) -> int { return above ? above[at] : 0; };
    const auto upLeft = [&](std::size_t at) -> int { return above && at >= PIXEL ? above[at - PIXEL] : 0; };
    // Forwards, since each byte is read before the one below it is written.
    switch (filter) {
        case 0: std::memmove(row, line, length); return true;
        case 1:
            for (std::size_t at = 0; at < length; ++at) row[at] = static_cast<std::uint8_t>(line[at] + left(at));
            return true;
        case 2:
            for (std::size_t at = 0; at < length; ++at) row[at] = static_cast<std::uint8_t>(line[at] + up(at));
            return true;
        case 3:
            for (std::size_t at = 0; at < length; ++at) {
                row[at] = static_cast<std::uint8_t>(line[at] + ((left(at) + up(at)) >> 1));
            }
            return true;
        case 4:
            for (std::size_t at = 0; at < length; ++at) {
                row[at] = static_cast<std::uint8_t>(line[at] + Paeth(left(at), up(at), upLeft(at)));
            }
            return true;
        default: return false;
    }
}

/// Eight-bit RGBA without interlacing, which is what the bake writes, in one pass of libdeflate straight into the
/// pixels, which then close up over the filter bytes. SDL's decoder takes three times as long over the pages of the
/// content, and twice the memory. Anything else is left to that one.
EOutcome DecodeRgbaPng(std::string_view file, Vec2i size, std::vector<Rgba>& pixels) {
    constexpr std::size_t CHUNK_FRAME = 12;
    constexpr std::size_t HEADER_END = 8 + CHUNK_FRAME + 13;
    if (file.size() < HEADER_END) return EOutcome::Damaged;
    const std::string_view header = file.substr(16, 13);
    if (header.substr(8) != std::string_view("\x08\x06\0\0\0", 5)) return EOutcome::Other;

    std::string_view stream;
    std::string joined;
    bool isComplete = false;
    for (std::size_t at = HEADER_END; !isComplete;) {
        if (file.size() - at < CHUNK_FRAME) return EOutcome::Damaged;
        const std::size_t length = BigEndian(file, at, 4);
        if (length > file.size() - at - CHUNK_FRAME) return EOutcome::Damaged;
        const std::string_view type = file.substr(at + 4, 4);
        const std::string_view data = file.substr(at + 8, length);
        if (type == "IDAT" && stream.empty()) {
            stream = data;
        } else if (type == "IDAT") {
            if (joined.empty()) joined = stream;
            stream = joined.append(data);
        }
        isComplete = type == "IEND";
        at += CHUNK_FRAME + length;
    }

    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * sizeof(Rgba);
    const std::size_t lineBytes = rowBytes + 1;
    const std::size_t streamBytes = lineBytes * size.y;
    pixels.resize((streamBytes + sizeof(Rgba) - 1) / sizeof(Rgba));
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels.data());
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!decompressor) throw std::bad_alloc();
    if (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), bytes, streamBytes, nullptr) !=
        LIBDEFLATE_SUCCESS) {
        return EOutcome::Damaged;
    }

    for (std::size_t y = 0; y < static_cast<std::size_t>(size.y); ++y) {
        const std::uint8_t* line = bytes + lineBytes * y;
        std::uint8_t* row = bytes + rowBytes * y;
        if (!Unfilter(line[0], line + 1, y > 0 ? row - rowBytes : nullptr, row, rowBytes)) return EOutcome::Damaged;
    }
    pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    return EOutcome::Decoded;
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
    const std::optional<Vec2i> size = Measure(file);
    if (!size || !std::in_range<int>(file.size())) return std::nullopt;
    if (file.starts_with(PNG_START)) {
        Pixels pixels;
        pixels._size = *size;
        switch (DecodeRgbaPng(file, *size, pixels._pixels)) {
            case EOutcome::Decoded: return pixels;
            case EOutcome::Damaged: return std::nullopt;
            case EOutcome::Other: break;
        }
    }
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
