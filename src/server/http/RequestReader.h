#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/BodyDecoder.h"
#include "server/http/Request.h"

namespace velmora::server {

/// Reads one request from the bytes of a connection, as they come, and checks its head before its body arrives.
class RequestReader {
public:
    enum class EState { Head, Body, Complete, Refused };

    /// Bodies larger than this are refused before they are sent.
    static constexpr std::size_t MAX_BODY_BYTES = 32 << 20;
    /// A PUT keeps its whole body; other methods keep this much.
    static constexpr std::size_t MAX_KEPT_BYTES = 256 << 10;
    static constexpr std::size_t MAX_HEAD_BYTES = 8 << 10;

    /// Takes what arrived, and returns how much of it belongs to the request; the rest is ignored. A body comes with
    /// its length in advance, or in chunks, and may be packed.
    std::size_t Take(std::string_view bytes);

    EState State() const { return _state; }
    /// The status with which to refuse the request.
    int Refusal() const { return _refusal; }
    /// Whether the client waits to be told that it may send the body.
    bool ExpectsContinue() const { return _expectsContinue; }
    /// As they came, with the framing of chunks.
    std::size_t BodyBytesReceived() const { return _received; }
    /// The most of the body that may be kept, once the head has been read.
    std::size_t MostKept() const { return _chunked ? KeptLimit() : std::min(_bodyLength, KeptLimit()); }
    /// Once it is complete.
    HttpRequest TakeRequest() { return std::move(_request); }

private:
    enum class EChunkPart { Size, Data, DataEnd, Trailer };

    void ReadHead(std::string_view head);
    std::size_t TakeChunks(std::string_view bytes);
    void TakeChunkLine(std::string_view line);
    /// As much as the method allows, unpacked.
    void Keep(std::string_view bytes);
    std::size_t KeptLimit() const { return _request.method == "PUT" ? MAX_BODY_BYTES : MAX_KEPT_BYTES; }
    void KeepUnpacked(std::string_view bytes);
    void Finish();
    void Refuse(int status);

    EState _state = EState::Head;
    int _refusal = 0;
    bool _expectsContinue = false;
    std::string _head;
    std::size_t _bodyLength = 0;
    std::size_t _received = 0;
    /// The body without the framing of chunks, unpacked.
    std::size_t _decoded = 0;
    std::unique_ptr<BodyDecoder> _decoder;
    bool _chunked = false;
    EChunkPart _part = EChunkPart::Size;
    std::string _line;
    std::size_t _chunkLeft = 0;
    /// Of all the chunks so far, as they came.
    std::size_t _chunkBytes = 0;
    std::size_t _trailerBytes = 0;
    HttpRequest _request;
};

}  // namespace velmora::server
