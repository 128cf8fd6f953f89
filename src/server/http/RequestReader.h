#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/BodyDecoder.h"
#include "server/http/Request.h"

namespace velmora::server {

/// Reads one request from the bytes of a connection, as they come, and checks its head before its body arrives. It
/// counts the memory that it holds for the request, and refuses the request before that would pass what it is allowed.
class RequestReader {
public:
    /// `Waiting`: the head has been read, and the body waits to be let in.
    enum class EState { Head, Waiting, Body, Complete, Refused };

    /// Bodies larger than this are refused before they are sent.
    static constexpr std::size_t MAX_BODY_BYTES = 32 << 20;
    /// A PUT keeps its whole body, or is refused; other methods keep this much.
    static constexpr std::size_t MAX_KEPT_BYTES = 256 << 10;
    static constexpr std::size_t MAX_HEAD_BYTES = 8 << 10;
    /// The most of a packed body that one turn unpacks, so that a body packed small keeps no other client waiting.
    static constexpr std::size_t UNPACKED_AT_ONCE = 256 << 10;

    /// Takes what arrived. The head is read at once, the body once it is let in, and a packed body a turn at a time:
    /// what has not been read yet is kept. What comes after the request is dropped. A body comes with its length in
    /// advance, or in chunks, and may be packed.
    void Take(std::string_view bytes);
    /// Lets the body in, once the head has been read, and reads what has come of it, unless it is packed.
    void Admit();
    /// Reads, or unpacks, another turn of what has been kept.
    void Continue();
    /// Whether bytes have been kept that are not read yet, or a decoder has more to give: then `Continue` comes before
    /// more is taken.
    bool IsBehind() const;
    /// The most that the request may hold from now on, and the status with which it is refused if it would hold more.
    /// At first there is no limit.
    void Allow(std::size_t bytes, int refusal);
    /// What the request holds now: its head, its body, the bytes not read yet and a decoder's state.
    std::size_t HeldBytes() const;

    EState State() const { return _state; }
    /// The status with which to refuse the request.
    int Refusal() const { return _refusal; }
    /// Whether the client waits to be told that it may send the body.
    bool ExpectsContinue() const { return _expectsContinue; }
    /// As they came, with the framing of chunks.
    std::size_t BodyBytesReceived() const { return _received + _backlog.size() - _backlogStart; }
    /// The most of the body that may be kept, once the head has been read.
    std::size_t MostKept() const { return _chunked || _decoder ? KeptLimit() : std::min(_bodyLength, KeptLimit()); }
    /// The request as far as it has been read; once the head has, its method, path, query and fields.
    const HttpRequest& Request() const { return _request; }
    /// Once it is complete.
    HttpRequest TakeRequest() { return std::move(_request); }

private:
    enum class EChunkPart { Size, Data, DataEnd, Trailer };

    void ReadHead(std::string_view head);
    /// Each returns how much of the bytes it has read.
    std::size_t TakeLength(std::string_view bytes);
    std::size_t TakeChunks(std::string_view bytes);
    void TakeChunkLine(std::string_view line);
    /// As much as the method allows, unpacked.
    std::size_t Keep(std::string_view bytes);
    std::size_t KeptLimit() const { return _request.method == "PUT" ? MAX_BODY_BYTES : MAX_KEPT_BYTES; }
    void KeepUnpacked(std::string_view bytes);
    /// Makes room in the body for that many more bytes, if it may hold them.
    bool Grow(std::size_t bytes);
    /// Whether a decoder has more to give before it may read further.
    bool IsPaused() const {
        return _state == EState::Body && _decoder && !_request.bodyTooLarge && _decoder->HasMore();
    }
    void LimitDecoder();
    void Finish();
    void Refuse(int status);
    /// Gives back what an ended request no longer needs.
    void Settle();

    EState _state = EState::Head;
    int _refusal = 0;
    bool _expectsContinue = false;
    std::string _head;
    std::size_t _bodyLength = 0;
    std::size_t _received = 0;
    /// What has come and is not read yet, from `_backlogStart` on.
    std::string _backlog;
    std::size_t _backlogStart = 0;
    std::size_t _room = std::numeric_limits<std::size_t>::max();
    int _roomRefusal = 413;
    /// The body without the framing of chunks, unpacked.
    std::size_t _decoded = 0;
    std::size_t _unpackedThisTurn = 0;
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
