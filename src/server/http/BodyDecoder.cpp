#include "server/http/BodyDecoder.h"

#include <array>

#include <brotli/decode.h>
#include <zlib.h>

#include "server/http/Request.h"

namespace velmora::server {
namespace {

/// The most that one step of a decoder writes.
constexpr std::size_t PIECE_BYTES = 16 << 10;

class ZlibDecoder : public BodyDecoder {
public:
    // Either wrapper, gzip's or zlib's, is recognised by its first bytes.
    ZlibDecoder() { _broken = inflateInit2(&_stream, MAX_WBITS + 32) != Z_OK; }
    ~ZlibDecoder() override { inflateEnd(&_stream); }
    ZlibDecoder(const ZlibDecoder&) = delete;
    ZlibDecoder& operator=(const ZlibDecoder&) = delete;

    bool Decode(std::string_view bytes, const Sink& sink) override {
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        _stream.avail_in = static_cast<uInt>(bytes.size());
        // A full piece may leave more to write, even when all the bytes have been read.
        for (bool full = false; !_broken && !_finished && !_stopped && (_stream.avail_in > 0 || full);) {
            std::array<char, PIECE_BYTES> piece;
            _stream.next_out = reinterpret_cast<Bytef*>(piece.data());
            _stream.avail_out = static_cast<uInt>(piece.size());
            const int result = inflate(&_stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that nothing could be done with what there is.
            if (result == Z_BUF_ERROR) break;
            _broken = result != Z_OK && result != Z_STREAM_END;
            _finished = result == Z_STREAM_END;
            full = _stream.avail_out == 0;
            _stopped = !sink(std::string_view(piece.data(), piece.size() - _stream.avail_out));
        }
        // Bytes after the end of the packed body are not of the coding.
        return !_broken && (!_finished || _stream.avail_in == 0);
    }

    bool IsFinished() const override { return _finished; }

private:
    z_stream _stream{};
    bool _broken = false;
    bool _finished = false;
    bool _stopped = false;
};

class BrotliDecoder : public BodyDecoder {
public:
    bool Decode(std::string_view bytes, const Sink& sink) override {
        auto next = reinterpret_cast<const std::uint8_t*>(bytes.data());
        std::size_t available = bytes.size();
        for (bool full = false; !_broken && !_stopped && !IsFinished() && (available > 0 || full);) {
            std::array<std::uint8_t, PIECE_BYTES> piece;
            std::uint8_t* out = piece.data();
            std::size_t room = piece.size();
            const BrotliDecoderResult result =
                BrotliDecoderDecompressStream(_state.get(), &available, &next, &room, &out, nullptr);
            _broken = result == BROTLI_DECODER_RESULT_ERROR;
            full = result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
            _stopped = !sink(std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size() - room));
        }
        return !_broken && (!IsFinished() || available == 0);
    }

    bool IsFinished() const override { return BrotliDecoderIsFinished(_state.get()); }

private:
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> _state{
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance};
    bool _broken = !_state;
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

}  // namespace velmora::server
