#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <zlib.h>

#include "server/http/RequestReader.h"

namespace velmora::server {
namespace {

/// Requests as a client sends them: plain, in chunks, packed, and packed in chunks.
std::string Examples(int index) {
    const std::string login = R"({"TitleId":"local","CustomId":"device","CreateAccount":true})";
    std::string packed(compressBound(login.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(login.data()),
             login.size());
    packed.resize(size);
    switch (index) {
        case 0:
            return fmt::format("POST /Client/LoginWithCustomID HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", login.size(),
                               login);
        case 1:
            return fmt::format(
                "PUT /files/a?sig=b HTTP/1.1\r\nTransfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n"
                "5;x=y\r\n{}\r\n{:x}\r\n{}\r\n0\r\nX-After: 1\r\n\r\n",
                login.substr(0, 5), login.size() - 5, login.substr(5));
        case 2:
            return fmt::format(
                "PUT /files/a?sig=b HTTP/1.1\r\nContent-Encoding: deflate\r\nContent-Length: {}\r\n\r\n{}",
                packed.size(), packed);
        case 3:
            return fmt::format(
                "POST /a HTTP/1.0\nContent-Encoding: gzip\nTransfer-Encoding: chunked\n\n{:x}\n{}\n0\n\n",
                packed.size(), packed);
        default: return "";
    }
}

/// Nothing that a reader does may leave it holding more than it was allowed, or stuck behind what it was given.
void Check(bool holds, const char* what) {
    if (holds) return;
    fmt::print(stderr, "The reader {}\n", what);
    std::abort();
}

}  // namespace
}  // namespace velmora::server

/// The first argument is the corpus folder.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    if (*count < 2) return 0;
    for (int index = 0; !velmora::server::Examples(index).empty(); ++index) {
        // The first two bytes choose how the bytes come, and how much the request may hold.
        std::ofstream(fmt::format("{}/example-{}", (*arguments)[1], index + 1))
            << "\x07\x03" << velmora::server::Examples(index);
    }
    return 0;
}

/// The first byte is the size of the pieces in which the rest comes, the second what the request may hold, in units of
/// 16 KiB, where it is let in at once if it is odd, and after the next piece if not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using velmora::server::Check;
    using velmora::server::RequestReader;
    using EState = RequestReader::EState;
    if (size < 2) return 0;
    const std::size_t piece = 1 + bytes[0] * 7;
    const std::size_t room = (bytes[1] >> 1) * std::size_t{16 << 10};
    const bool admitAtOnce = bytes[1] & 1;
    const std::string_view text(reinterpret_cast<const char*>(bytes) + 2, size - 2);

    RequestReader reader;
    reader.Allow(room, 503);
    bool waited = false;
    for (std::size_t at = 0; at < text.size() || reader.IsBehind();) {
        const EState before = reader.State();
        if (reader.State() == EState::Waiting && (admitAtOnce || waited)) reader.Admit();
        waited = reader.State() == EState::Waiting;
        if (reader.IsBehind()) {
            reader.Continue();
        } else if (at < text.size()) {
            reader.Take(text.substr(at, piece));
            at += piece;
        } else {
            break;
        }
        // Beyond a head, and the line of a chunk's size, which are bounded by themselves.
        Check(reader.HeldBytes() <= room + RequestReader::MAX_HEAD_BYTES * 2, "held more than it may");
        const bool ended = before == EState::Complete || before == EState::Refused;
        Check(!ended || reader.State() == before, "went on after its request had ended");
    }
    Check(!reader.IsBehind(), "was left behind");
    if (reader.State() == EState::Refused) {
        Check(reader.HeldBytes() == 0, "kept what a refused request held");
        const int status = reader.Refusal();
        Check(status == 400 || status == 413 || status == 415 || status == 431 || status == 501 || status == 503,
              "refused with a status that it has no reason for");
    }
    if (reader.State() == EState::Complete) {
        const bool isPut = reader.Request().method == "PUT";
        Check(reader.Request().body.size() <= (isPut ? RequestReader::MAX_BODY_BYTES : RequestReader::MAX_KEPT_BYTES),
              "kept more of a body than its method allows");
        Check(!isPut || !reader.Request().bodyTooLarge, "took a PUT that was too large");
    }
    return 0;
}
