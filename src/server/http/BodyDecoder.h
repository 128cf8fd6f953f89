#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

namespace velmora::server {

/// Unpacks a body as it comes, in the coding that its head names, and counts the memory of its own state.
class BodyDecoder {
public:
    /// Takes each piece that is unpacked, and tells whether to go on.
    using Sink = std::function<bool(std::string_view)>;

    /// For "gzip", "x-gzip", "deflate" and "br"; nothing for any other coding.
    static std::unique_ptr<BodyDecoder> For(std::string_view coding);
    virtual ~BodyDecoder() = default;

    /// Unpacks from the front of `bytes` until all of them are read or about `most` bytes have been written, and
    /// returns how many it read. Stops early, and for good, where the sink says so, or the bytes are not of the coding.
    virtual std::size_t Decode(std::string_view bytes, std::size_t most, const Sink& sink) = 0;
    /// Whether the packed body has come to its end.
    virtual bool IsFinished() const = 0;
    /// Whether it has stopped on bytes that are not of the coding, or that it had no room for.
    bool IsBroken() const { return _broken; }
    /// Whether it stopped because its state would have taken more than it may.
    bool IsOutOfRoom() const { return _outOfRoom; }
    /// Whether what it has read has more to give, although it has no bytes left to read.
    bool HasMore() const { return _hasMore; }

    /// What its own state takes now.
    std::size_t HeldBytes() const { return _held; }
    /// The most that its own state may take from now on; what would take more fails. At first there is no limit.
    void Limit(std::size_t most) { _most = most; }

protected:
    BodyDecoder() = default;
    BodyDecoder(const BodyDecoder&) = delete;
    BodyDecoder& operator=(const BodyDecoder&) = delete;

    /// For the allocators of the libraries, with the decoder as their opaque pointer.
    static void* Allocate(void* decoder, std::size_t bytes);
    static void Free(void* decoder, void* block);

    bool _broken = false;
    bool _hasMore = false;

private:
    std::size_t _held = 0;
    std::size_t _most = std::numeric_limits<std::size_t>::max();
    bool _outOfRoom = false;
};

}  // namespace velmora::server
