/*
 * Packs sprites into one byte string for the cache, unpacks them again, and gives access to their
 * pictures and drawings. `Writer` and `Reader` mirror each other branch by branch and both go
 * through `Transfer`. The bytes carry no field names, so a change to one side alone, or to the
 * order of the fields, makes stored bytes unreadable. A container is stored as its count and then
 * its elements.
 */
#include "bake/art/Sprite.h"

#include <stdexcept>

#include "bake/picture/Encoding.h"

namespace velmora::bake {

namespace {

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

/// Lists the fields once for both directions. The cache stays on one machine, so values are stored as they lie.
template <class Archive>
void Transfer(Archive& archive, auto& sprite) {
    // `auto&` deduces const fields for writing and mutable ones for reading.
    const auto each = [&](auto&... fields) { (archive(fields), ...); };
    each(sprite.piece, sprite.layer, sprite.tint, sprite.frame, sprite.quad, sprite.border, sprite.outlines,
         sprite.size, sprite.pixels);
}

struct Writer {
    std::string bytes;

    template <class T>
    void operator()(const T& value) {
        if constexpr (Plain<T>) {
            Append(&value, sizeof value);
        } else if constexpr (std::same_as<T, Sprite>) {
            // `Sprite` has no `value_type`, so this branch has to precede the next.
            Transfer(*this, value);
        } else if constexpr (Plain<typename T::value_type>) {
            (*this)(value.size());
            Append(value.data(), std::span(value).size_bytes());
        } else {
            (*this)(value.size());
            for (const auto& element : value) (*this)(element);
        }
    }

    void Append(const void* data, size_t length) { bytes.append(static_cast<const char*>(data), length); }
};

struct Reader {
    std::string_view bytes;

    template <class T>
    void operator()(T& value) {
        if constexpr (Plain<T>) {
            Take(&value, sizeof value);
        } else if constexpr (std::same_as<T, Sprite>) {
            Transfer(*this, value);
        } else if constexpr (Plain<typename T::value_type>) {
            value.resize(TakeCount());
            Take(value.data(), std::span(value).size_bytes());
        } else {
            value.resize(TakeCount());
            for (auto& element : value) (*this)(element);
        }
    }

    size_t TakeCount() {
        size_t count = 0;
        (*this)(count);
        // Each element takes at least one byte, so a larger count is damage, caught here before
        // `resize` allocates for it.
        Expect(count);
        return count;
    }

    void Take(void* data, size_t length) {
        Expect(length);
        bytes.remove_prefix(bytes.copy(static_cast<char*>(data), length));
    }

    void Expect(size_t length) const {
        if (length > bytes.size()) throw std::runtime_error("a cached drawing is damaged; delete the bake's cache");
    }
};

}  // namespace

Image Sprite::ImageAt(size_t level) const {
    // `at` throws for a summary, which has no pixels.
    return Decompress(pixels.at(level), SizeAt(level));
}

std::string EncodeSprites(const std::vector<Sprite>& sprites) {
    Writer writer;
    writer(sprites);
    // A member is not moved implicitly on return.
    return std::move(writer.bytes);
}

std::vector<Sprite> DecodeSprites(const std::string& bytes) {
    std::vector<Sprite> sprites;
    Reader{bytes}(sprites);
    return sprites;
}

std::vector<std::span<const Sprite>> GroupByDrawing(std::span<const Sprite> sprites) {
    std::vector<std::span<const Sprite>> drawings;
    for (auto first = sprites.begin(); first != sprites.end();) {
        // Only unbroken runs are joined: pieces a, a, b, a give three spans. They view the
        // caller's sprites, which must outlive them.
        const auto beyond = std::find_if(first, sprites.end(), [&](auto& next) { return next.piece != first->piece; });
        drawings.emplace_back(first, beyond);
        first = beyond;
    }
    return drawings;
}

}  // namespace velmora::bake
