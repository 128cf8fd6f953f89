/*
 * Unpacks gzip, zlib and brotli bodies step by step, passing each piece to the sink before the
 * next is made, so the whole body is never held here. Both decoders give their library `Allocate`
 * and `Free`, which count its memory against the limit. Their flags last from one `Decode` to the
 * next: one that is broken, finished or stopped writes nothing more, and one with `_hasMore` set
 * can go on without new bytes.
 */
#include "server/http/BodyDecoder.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include <brotli/decode.h>
#include <zlib.h>

#include "server/http/Request.h"

namespace velmora::server {
namespace {

/// The most that one step of a decoder writes.
constexpr std::size_t PIECE_BYTES = 16 << 10;
/// Before each block that a library asks for, its size, in a space that keeps the block aligned.
constexpr std::size_t BLOCK_HEAD = alignof(std::max_align_t);

class ZlibDecoder : public BodyDecoder {
public:
    // Either wrapper, gzip's or zlib's, is recognised by its first bytes.
    ZlibDecoder() {
        _stream.zalloc = [](voidpf decoder, uInt items, uInt size) {
            // Widened before multiplying, as the product could wrap in zlib's `uInt`.
            return Allocate(decoder, static_cast<std::size_t>(items) * size);
        };
        _stream.zfree = &Free;
        _stream.opaque = this;
        // What is allocated here is counted but not limited, since `Limit` can only be called once
        // the decoder exists.
        _broken = inflateInit2(&_stream, MAX_WBITS + 32) != Z_OK;
    }
    ~ZlibDecoder() override { inflateEnd(&_stream); }
    // zlib's state points back to `_stream`, and `opaque` to this object, so a copy would leave
    // both pointing at the wrong decoder.
    ZlibDecoder(const ZlibDecoder&) = delete;
    ZlibDecoder& operator=(const ZlibDecoder&) = delete;

    // `most` is checked only before a step, so the last piece may go past it: with 20,000, two
    // full pieces of 16,384 bytes give 32,768.
    std::size_t Decode(std::string_view bytes, std::size_t most, const Sink& sink) override {
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        _stream.avail_in = static_cast<uInt>(bytes.size());
        // A full piece may leave more to write, even when all the bytes have been read.
        for (std::size_t written = 0;
             !_broken && !_finished && !_stopped && (_stream.avail_in > 0 || _hasMore) && written < most;) {
            std::array<char, PIECE_BYTES> piece;
            _stream.next_out = reinterpret_cast<Bytef*>(piece.data());
            _stream.avail_out = static_cast<uInt>(piece.size());
            const int result = inflate(&_stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that nothing could be done with what there is.
            _hasMore = result != Z_BUF_ERROR && _stream.avail_out == 0;
            // Not a failure: the state is kept, and the next call goes on with new bytes.
            if (result == Z_BUF_ERROR) break;
            // Anything else ends the decoding, including the memory error that follows when
            // `Allocate` refuses a block.
            _broken = result != Z_OK && result != Z_STREAM_END;
            _finished = result == Z_STREAM_END;
            written += piece.size() - _stream.avail_out;
            // A step that only read input, such as part of a header, passes an empty piece.
            _stopped = !sink(std::string_view(piece.data(), piece.size() - _stream.avail_out));
        }
        // Bytes after the end of the packed body are not of the coding.
        _broken = _broken || (_finished && _stream.avail_in > 0);
        // Fewer than were given if `most` was reached first; the caller must offer the rest again.
        return bytes.size() - _stream.avail_in;
    }

    bool IsFinished() const override { return _finished; }

private:
    z_stream _stream{};
    bool _finished = false;
    bool _stopped = false;
};

class BrotliDecoder : public BodyDecoder {
public:
    BrotliDecoder() : _state(BrotliDecoderCreateInstance(&Allocate, &Free, this), BrotliDecoderDestroyInstance) {
        _broken = !_state;
    }

    std::size_t Decode(std::string_view bytes, std::size_t most, const Sink& sink) override {
        auto next = reinterpret_cast<const std::uint8_t*>(bytes.data());
        std::size_t available = bytes.size();
        for (std::size_t written = 0;
             !_broken && !_stopped && !IsFinished() && (available > 0 || _hasMore) && written < most;) {
            std::array<std::uint8_t, PIECE_BYTES> piece;
            std::uint8_t* out = piece.data();
            std::size_t room = piece.size();
            const BrotliDecoderResult result =
                BrotliDecoderDecompressStream(_state.get(), &available, &next, &room, &out, nullptr);
            _broken = result == BROTLI_DECODER_RESULT_ERROR;
            // Brotli says outright that output is waiting, where zlib's has to be told from a full
            // piece.
            _hasMore = result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
            written += piece.size() - room;
            _stopped = !sink(std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size() - room));
        }
        _broken = _broken || (IsFinished() && available > 0);
        return bytes.size() - available;
    }

    bool IsFinished() const override { return _state && BrotliDecoderIsFinished(_state.get()); }

private:
    // As a member of the derived class it is destroyed before the base, whose count `Free` still
    // lowers.
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> _state;
    bool _stopped = false;
};

}  // namespace

std::unique_ptr<BodyDecoder> BodyDecoder::For(std::string_view coding) {
    if (EqualIgnoringCase(coding, "gzip") || EqualIgnoringCase(coding, "x-gzip") ||
        EqualIgnoringCase(coding, "deflate")) {
        return std::make_unique<ZlibDecoder>();
    }
    if (EqualIgnoringCase(coding, "br")) return std::make_unique<BrotliDecoder>();
    return nullptr;
}

// Compared by subtraction, so that the sum cannot overflow. With a limit of 100 and 70 held, 30
// more bytes fit and 31 do not. The head of the block is not counted.
void* BodyDecoder::Allocate(void* decoder, std::size_t bytes) {
    auto& self = *static_cast<BodyDecoder*>(decoder);
    const std::size_t total = BLOCK_HEAD + bytes;
    if (bytes > self._most || self._held > self._most - bytes) {
        // Set only for the limit, not where `malloc` fails, so that the two can be told apart.
        self._outOfRoom = true;
        return nullptr;
    }
    auto* block = static_cast<unsigned char*>(std::malloc(total));
    if (!block) return nullptr;
    std::memcpy(block, &bytes, sizeof bytes);
    self._held += bytes;
    return block + BLOCK_HEAD;
}

// The libraries pass no size when they free a block, so it is read from the head that `Allocate`
// wrote.
void BodyDecoder::Free(void* decoder, void* block) {
    if (!block) return;
    auto* start = static_cast<unsigned char*>(block) - BLOCK_HEAD;
    std::size_t bytes = 0;
    std::memcpy(&bytes, start, sizeof bytes);
    static_cast<BodyDecoder*>(decoder)->_held -= bytes;
    std::free(start);
}

}  // namespace velmora::server
