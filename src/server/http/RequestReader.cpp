#include "server/http/RequestReader.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace velmora::server {
namespace {

constexpr std::string_view BLANKS = " \t";
/// For the size of a chunk, with its extensions, and for a field after the last chunk.
constexpr std::size_t MAX_LINE_BYTES = 1 << 10;

/// Where the head ends, and how long the empty line that ends it is. Clients end lines with CR LF, or with LF alone.
std::optional<std::pair<std::size_t, std::size_t>> FindHeadEnd(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('\n', from); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '\n') return std::pair(at + 1, at + 2);
        if (at + 2 < text.size() && text[at + 1] == '\r' && text[at + 2] == '\n') return std::pair(at + 1, at + 3);
    }
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::optional<std::size_t> ParseLength(std::string_view text) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
}

std::size_t Allocated(const std::string& text) {
    // A short text is kept within the string itself.
    return text.capacity() > std::string().capacity() ? text.capacity() : 0;
}

/// Gives the text room for that many bytes in all, and no more, which a string that grows by itself may take.
void Enlarge(std::string& text, std::size_t capacity) {
    std::string larger;
    larger.reserve(capacity);
    larger.append(text);
    text.swap(larger);
}

}  // namespace

void RequestReader::Take(std::string_view bytes) {
    if (_state == EState::Head) {
        const std::size_t before = _head.size();
        _head.append(bytes.substr(0, MAX_HEAD_BYTES - before));
        // The end may have begun in the bytes before.
        const auto end = FindHeadEnd(_head, before < 3 ? 0 : before - 3);
        if (!end) {
            if (_head.size() == MAX_HEAD_BYTES) Refuse(431);
            return Settle();
        }
        bytes.remove_prefix(end->second - before);
        ReadHead(std::string_view(_head).substr(0, end->first));
        std::string().swap(_head);
    }
    if (_state == EState::Body && !IsBehind()) {
        _unpackedThisTurn = 0;
        bytes.remove_prefix(_chunked ? TakeChunks(bytes) : TakeLength(bytes));
    }
    if (_state == EState::Waiting || _state == EState::Body) {
        if (HeldBytes() - Allocated(_backlog) + _backlog.size() + bytes.size() > _room) {
            Refuse(_roomRefusal);
        } else {
            Enlarge(_backlog, _backlog.size() + bytes.size());
            _backlog.append(bytes);
        }
    }
    Settle();
}

void RequestReader::Admit() {
    if (_state != EState::Waiting) return;
    _state = EState::Body;
    // A body whose length is known as it comes is given its room at once, so that it is refused before it is sent.
    if (!_chunked && !_decoder && !Grow(std::min(_bodyLength, KeptLimit()))) return Settle();
    // A packed one waits for its turn.
    if (!_decoder) Continue();
}

void RequestReader::Continue() {
    _unpackedThisTurn = 0;
    // What was unpacked and not yet written comes before any more is read.
    if (IsPaused()) Keep({});
    if (_state == EState::Body && !IsPaused()) {
        const std::string_view rest = std::string_view(_backlog).substr(_backlogStart);
        _backlogStart += _chunked ? TakeChunks(rest) : TakeLength(rest);
    }
    Settle();
}

bool RequestReader::IsBehind() const {
    return _state == EState::Body && (_backlogStart < _backlog.size() || IsPaused());
}

void RequestReader::Allow(std::size_t bytes, int refusal) {
    _room = bytes;
    _roomRefusal = refusal;
    LimitDecoder();
}

std::size_t RequestReader::HeldBytes() const {
    return Allocated(_head) + Allocated(_line) + Allocated(_backlog) + Allocated(_request.body) +
           (_decoder ? _decoder->HeldBytes() : 0);
}

std::size_t RequestReader::TakeLength(std::string_view bytes) {
    const std::size_t used = Keep(bytes.substr(0, std::min(bytes.size(), _bodyLength - _received)));
    _received += used;
    if (_received == _bodyLength && !IsPaused()) Finish();
    return used;
}

std::size_t RequestReader::TakeChunks(std::string_view bytes) {
    std::size_t used = 0;
    while (used < bytes.size() && _state == EState::Body && !IsPaused()) {
        if (_part == EChunkPart::Data) {
            const std::size_t count = std::min(bytes.size() - used, _chunkLeft);
            const std::size_t kept = Keep(bytes.substr(used, count));
            _chunkLeft -= kept;
            _received += kept;
            used += kept;
            if (_chunkLeft == 0) _part = EChunkPart::DataEnd;
            // The rest waits for the next turn.
            if (kept < count) break;
            continue;
        }
        const char c = bytes[used++];
        ++_received;
        if (c != '\n') {
            if (_line.size() == MAX_LINE_BYTES) {
                Refuse(400);
            } else {
                _line += c;
            }
            continue;
        }
        if (_line.ends_with('\r')) _line.pop_back();
        TakeChunkLine(_line);
        _line.clear();
    }
    return used;
}
void RequestReader::TakeChunkLine(std::string_view line) {
    switch (_part) {
        case EChunkPart::Size: {
            // Extensions after a ";" mean nothing here.
            const std::string_view digits = Trimmed(line.substr(0, line.find(';')));
            std::size_t size = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return Refuse(400);
            if (size > MAX_BODY_BYTES - _chunkBytes) return Refuse(413);
            _chunkBytes += size;
            _chunkLeft = size;
            _part = size == 0 ? EChunkPart::Trailer : EChunkPart::Data;
            return;
        }
        case EChunkPart::DataEnd:
            if (!line.empty()) return Refuse(400);
            _part = EChunkPart::Size;
            return;
        case EChunkPart::Trailer:
            // Fields after the body are read past, within the bounds of a head.
            _trailerBytes += line.size();
            if (line.empty()) {
                Finish();
            } else if (_trailerBytes > MAX_HEAD_BYTES) {
                Refuse(431);
            }
            return;
        case EChunkPart::Data: return;
    }
}

std::size_t RequestReader::Keep(std::string_view bytes) {
    if (!_decoder) {
        KeepUnpacked(bytes);
        return bytes.size();
    }
    // What is too large is not unpacked further, however small it was packed.
    if (_request.bodyTooLarge) return bytes.size();
    LimitDecoder();
    const std::size_t most = UNPACKED_AT_ONCE - std::min(_unpackedThisTurn, UNPACKED_AT_ONCE);
    const std::size_t used = _decoder->Decode(bytes, most, [this](std::string_view piece) {
        _unpackedThisTurn += piece.size();
        KeepUnpacked(piece);
        return _state == EState::Body && !_request.bodyTooLarge;
    });
    if (_state == EState::Body && _decoder->IsOutOfRoom()) {
        Refuse(_roomRefusal);
    } else if (_state == EState::Body && _decoder->IsBroken()) {
        Refuse(400);
    }
    return used;
}

void RequestReader::KeepUnpacked(std::string_view bytes) {
    const std::size_t limit = KeptLimit();
    _decoded += bytes.size();
    if (_decoded > limit) {
        _request.bodyTooLarge = true;
        // Which it would be when answered, but then only after it had been read to its end.
        if (_request.method == "PUT") return Refuse(413);
    }
    const std::string_view kept = bytes.substr(0, limit - _request.body.size());
    if (Grow(kept.size())) _request.body.append(kept);
}

bool RequestReader::Grow(std::size_t bytes) {
    std::string& body = _request.body;
    if (body.size() + bytes <= body.capacity()) return true;
    // By half again, as a string grows, but no further than the body may.
    const std::size_t capacity =
        std::min(KeptLimit(), std::max(body.size() + bytes, body.capacity() + body.capacity() / 2));
    if (HeldBytes() - Allocated(body) + capacity > _room) {
        Refuse(_roomRefusal);
        return false;
    }
    Enlarge(body, capacity);
    LimitDecoder();
    return true;
}

void RequestReader::LimitDecoder() {
    if (!_decoder) return;
    const std::size_t others = HeldBytes() - _decoder->HeldBytes();
    _decoder->Limit(_room - std::min(others, _room));
}

void RequestReader::Finish() {
    if (_state != EState::Body) return;
    if (_decoder && !_request.bodyTooLarge && !_decoder->IsFinished()) return Refuse(400);
    _state = EState::Complete;
}

void RequestReader::Settle() {
    if (_backlogStart == _backlog.size() || (_state != EState::Waiting && _state != EState::Body)) {
        std::string().swap(_backlog);
        _backlogStart = 0;
    }
    if (_state != EState::Complete && _state != EState::Refused) return;
    _decoder.reset();
    std::string().swap(_line);
    if (_state != EState::Refused) return;
    std::string().swap(_head);
    std::string().swap(_request.body);
}

void RequestReader::ReadHead(std::string_view head) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < head.size();) {
        const std::size_t end = std::min(head.find('\n', start), head.size());
        std::string_view line = head.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Elsewhere a CR would end the line for some readers and not for others.
        if (line.find('\r') != std::string_view::npos) return Refuse(400);
        lines.push_back(line);
        start = end + 1;
    }

    const std::string_view first = lines.empty() ? "" : lines[0];
    const std::size_t methodEnd = first.find(' ');
    const std::size_t targetEnd = first.rfind(' ');
    if (methodEnd == 0 || methodEnd == std::string_view::npos || targetEnd == methodEnd) return Refuse(400);
    const std::string_view target = first.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    const std::string_view version = first.substr(targetEnd + 1);
    if (!target.starts_with('/') || (version != "HTTP/1.1" && version != "HTTP/1.0")) return Refuse(400);

    _request.method = first.substr(0, methodEnd);
    const std::size_t query = std::min(target.find('?'), target.size());
    _request.path = PercentDecode(target.substr(0, query), false);
    _request.query = ParseQuery(target.substr(std::min(query + 1, target.size())));

    std::optional<std::size_t> length;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const std::size_t colon = line.find(':');
        // A line that begins with a blank would continue the one before, which nothing here needs.
        if (colon == 0 || colon == std::string_view::npos ||
            line.substr(0, colon).find_first_of(BLANKS) != std::string_view::npos) {
            return Refuse(400);
        }
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = Trimmed(line.substr(colon + 1));
        _request.headers.emplace_back(name, value);

        if (EqualIgnoringCase(name, "Content-Length")) {
            const auto parsed = ParseLength(value);
            if (!parsed || (length && *length != *parsed)) return Refuse(400);
            length = parsed;
        }
        if (EqualIgnoringCase(name, "Transfer-Encoding")) {
            // The only coding that a request may have, and which says where the body ends.
            if (!EqualIgnoringCase(value, "chunked") || _chunked) return Refuse(501);
            _chunked = true;
        }
        if (EqualIgnoringCase(name, "Content-Encoding") && !EqualIgnoringCase(value, "identity")) {
            // A body packed twice, whether its codings are named on one line or on two, is not unpacked.
            if (_decoder) return Refuse(415);
            _decoder = BodyDecoder::For(value);
            if (!_decoder) return Refuse(415);
        }
        if (EqualIgnoringCase(name, "Expect") && EqualIgnoringCase(value, "100-continue")) _expectsContinue = true;
    }

    // Two ways to tell where the body ends could be read differently by a proxy on the way.
    if (_chunked && length) return Refuse(400);
    _bodyLength = length.value_or(0);
    if (_bodyLength > MAX_BODY_BYTES) return Refuse(413);
    const bool hasBody = _chunked || _bodyLength > 0;
    _expectsContinue = _expectsContinue && hasBody;
    _state = hasBody ? EState::Waiting : EState::Complete;
}

void RequestReader::Refuse(int status) {
    // The first reason stands.
    if (_state == EState::Refused) return;
    _state = EState::Refused;
    _refusal = status;
}

}  // namespace velmora::server
