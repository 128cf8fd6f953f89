/*
 * Packs pictures in two forms that share one compressor: bare pixels for the cache, and complete
 * PNG files. The cached form holds neither a size nor filter bytes, so Decompress must be told the
 * size and cannot read the data of a PNG.
 */
#include "bake/picture/Encoding.h"

#include <memory>
#include <stdexcept>

#include <libdeflate.h>

namespace velmora::bake {

namespace {

using namespace std::string_literals;

std::vector<uint8_t> Deflate(std::span<const std::byte> bytes) {
    constexpr int FASTEST = 1;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(FASTEST), libdeflate_free_compressor);
    // The bound covers the worst case, so the stream fits even when the pixels do not compress.
    const size_t room = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
    const auto stream = std::make_unique_for_overwrite<uint8_t[]>(room);
    const size_t length = libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), stream.get(), room);
    return {stream.get(), stream.get() + length};
}

// Writes the low 32 bits, highest byte first: 258 becomes the bytes 0, 0, 1, 2.
std::string BigEndian(size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const auto body = type + data;
    // The length counts the data alone, but the checksum covers the type as well. So IEND has
    // length 0 and still a checksum over its four letters.
    return BigEndian(data.size()) + body + BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Rows of flat colour compress well without a filter, so each is marked as having none.
std::vector<std::byte> Scanlines(const Image& image) {
    const size_t rowBytes = image.Size().x * sizeof(Pixel);
    std::vector<std::byte> lines;
    lines.reserve((rowBytes + 1) * image.Size().y);
    // Each row grows by its leading filter byte: two pixels of four bytes make nine. An image
    // without pixels gives no rows.
    for (auto rest = std::as_bytes(image.Pixels()); !rest.empty(); rest = rest.subspan(rowBytes)) {
        lines.push_back(std::byte{0});
        lines.insert(lines.end(), rest.data(), rest.data() + rowBytes);
    }
    return lines;
}

}  // namespace

std::vector<uint8_t> Compress(const Image& image) {
    return Deflate(std::as_bytes(image.Pixels()));
}

Image Decompress(std::span<const uint8_t> stream, glm::ivec2 size) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    Image image(size);
    // With null for the actual length, the stream must fill the image exactly. Too little data
    // therefore fails just as damaged or surplus data does.
    if (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), image.Pixels().data(),
                                   image.Pixels().size_bytes(), nullptr) != LIBDEFLATE_SUCCESS) {
        throw std::runtime_error("a cached picture is damaged; delete the bake's cache");
    }
    return image;
}

std::string EncodePng(const Image& image) {
    const auto signature = "\x89PNG\r\n\x1a\n"s;
    // The suffix keeps the zero bytes; a plain literal turned into a string would end at the first
    // of them.
    const auto eightBitRgba = "\x08\x06\0\0\0"s;
    const auto stream = Deflate(Scanlines(image));
    return signature + Chunk("IHDR", BigEndian(image.Size().x) + BigEndian(image.Size().y) + eightBitRgba) +
           Chunk("IDAT", {stream.begin(), stream.end()}) + Chunk("IEND", "");
}

}  // namespace velmora::bake
