/*
 * Listens on the loopback address in the backend's place, passes each request on and spoils the
 * connections it is told to. The constructor puts its own address into the environment, so the
 * game must read that setting afterwards. One thread accepts and carries the connections in turn,
 * while the test steers it through atomics: a countdown of sound connections, the fault and the
 * share to keep.
 */
#include "robustness/FaultyLine.h"

#include <climits>
#include <string>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr const char* BACKEND_SETTING = "VELMORA_BACKEND_URL";
constexpr int POLL_MILLISECONDS = 10;

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// With the blank line at 100 and a length of 20, 124 bytes are needed. Without the header `length`
// is `npos`, which is larger than `headEnd`, so the head alone is enough.
bool IsWholeRequest(const std::string& bytes) {
    constexpr std::string_view LENGTH = "Content-Length: ";
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const std::size_t length = bytes.find(LENGTH);
    return length > headEnd || bytes.size() >= headEnd + 4 + std::stoul(bytes.substr(length + LENGTH.size(), 12));
}

/// Until the sender closes, the bytes are enough or the line is taken down, which must never wait for a sender that
/// keeps its connection open.
std::string Receive(int socket, bool (*isEnough)(const std::string&), const std::stop_token& stop) {
    std::string bytes;
    char block[4096];
    while (!isEnough || !isEnough(bytes)) {
        pollfd waiting{.fd = socket, .events = POLLIN};
        const int ready = poll(&waiting, 1, POLL_MILLISECONDS);
        if (stop.stop_requested() || ready < 0) break;
        if (ready == 0) continue;
        const ssize_t count = recv(socket, block, sizeof block, 0);
        if (count <= 0) break;
        bytes.append(block, count);
    }
    return bytes;
}

void Send(int socket, std::string_view bytes) {
    // The peer may have hung up, and without the flag that would raise SIGPIPE and end the
    // process.
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

/// The head and a share of the body, or a part of the head where there is no body.
std::string_view CutShort(std::string_view message, float share) {
    // A head of 100 bytes with its blank line, a body of 40 and a share of 0.5 leave 120 bytes.
    const std::size_t body = message.find("\r\n\r\n") + 4;
    const auto inBody = static_cast<std::size_t>(static_cast<float>(message.size() - body) * share);
    return message.substr(0, body < message.size() ? body + inBody : 6);
}

}  // namespace

FaultyLine::FaultyLine()
    : _backendPort(std::stoi(std::strrchr(std::getenv(BACKEND_SETTING), ':') + 1)),
      _listener(socket(AF_INET, SOCK_STREAM, 0)),
      _soundConnections(INT_MAX) {
    // Port 0 lets the system choose a free one, which `getsockname` writes back into `address`.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* const anyAddress = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, anyAddress, size) || listen(_listener, SOMAXCONN) ||
        getsockname(_listener, anyAddress, &size)) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen");
    }
    setenv(BACKEND_SETTING, fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)).c_str(), true);
    _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

FaultyLine::~FaultyLine() {
    // Assigning an empty thread stops and joins the old one, so nothing uses the listener when it
    // is closed.
    _thread = {};
    close(_listener);
}

void FaultyLine::FailAfter(int connections, ELineFault fault, float cut) {
    _fault = fault;
    _cut = cut;
    _hasFailed = false;
    _hasDied = false;
    // Stored last, so that a connection failing by this count finds the new fault and cleared
    // flags.
    _soundConnections = connections;
}

void FaultyLine::Mend() {
    _soundConnections = INT_MAX;
}

void FaultyLine::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        pollfd waiting{.fd = _listener, .events = POLLIN};
        if (poll(&waiting, 1, POLL_MILLISECONDS) <= 0) continue;
        const int game = accept(_listener, nullptr, nullptr);
        Carry(game, stop);
        close(game);
    }
}

void FaultyLine::Carry(int game, const std::stop_token& stop) {
    // After `FailAfter(2, ...)` the count reads 2 and 1 for two sound connections, then 0 and less
    // for failing ones.
    const bool isSound = _soundConnections-- > 0;
    if (!isSound) _hasFailed = true;
    const auto suffers = [&](ELineFault fault) { return !isSound && _fault == fault; };
    // `Mend` ends the wait by raising the count, but `isSound` is already settled, so this
    // connection is still dropped below.
    while (suffers(ELineFault::Stall) && _soundConnections < 0 && !stop.stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MILLISECONDS));
    }
    if (suffers(ELineFault::Refuse) || suffers(ELineFault::Stall) || (suffers(ELineFault::Die) && _hasDied)) return;

    const std::string request = Receive(game, IsWholeRequest, stop);
    const int backend = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(_backendPort);
    if (connect(backend, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        Send(backend, suffers(ELineFault::CutRequest) ? CutShort(request, _cut) : request);
        // A backend with half a request may wait for the rest, so no reply is awaited and the game
        // just sees the connection close.
        const std::string reply = suffers(ELineFault::CutRequest) ? "" : Receive(backend, nullptr, stop);
        const bool isCut = suffers(ELineFault::CutReply) || suffers(ELineFault::Die);
        Send(game, isCut ? CutShort(reply, _cut) : reply);
    }
    if (suffers(ELineFault::Die)) _hasDied = true;
    close(backend);
}

}  // namespace velmora
