#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include "server/Packing.h"
#include "server/ServerTest.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr int HEAD_SECONDS = 2;

/// Connections that send a request a byte at a time, on a thread of their own, until the server drops them or the
/// longest wait is over.
class Trickle {
public:
    /// Each connection sends `opening` at once, then one byte of `rest` every `interval`.
    Trickle(int port, int connections, std::string opening, std::string rest, Clock::duration interval,
            Clock::duration longest)
        : _began(Clock::now()) {
        for (int index = 0; index < connections; ++index) {
            const int socket = Connect(port);
            send(socket, opening.data(), opening.size(), MSG_NOSIGNAL);
            _connections.push_back({.socket = socket});
        }
        _thread = std::jthread([this, rest = std::move(rest), interval, longest] { Run(rest, interval, longest); });
    }

    ~Trickle() {
        _thread = {};
        for (const Connection& connection : _connections) close(connection.socket);
    }

    /// How long after the start the server dropped each connection, or nothing for those that it left open.
    std::vector<std::optional<Clock::duration>> Drops() {
        _thread.join();
        std::vector<std::optional<Clock::duration>> drops;
        for (const Connection& connection : _connections) drops.push_back(connection.dropped);
        return drops;
    }

    std::size_t OpenNow() const { return _open; }

private:
    struct Connection {
        int socket;
        std::size_t sent = 0;
        std::optional<Clock::duration> dropped;
    };

    /// Whether the server has closed the connection, or said something, which it does only to end it.
    static bool HasEnded(int socket) {
        pollfd watched{.fd = socket, .events = POLLIN};
        return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLIN | POLLHUP | POLLERR));
    }

    void Run(const std::string& rest, Clock::duration interval, Clock::duration longest) {
        _open = _connections.size();
        while (_open > 0 && Clock::now() - _began < longest) {
            for (Connection& connection : _connections) {
                if (connection.dropped) continue;
                const bool sent = connection.sent < rest.size() &&
                                  send(connection.socket, &rest[connection.sent], 1, MSG_NOSIGNAL) == 1;
                if (sent) ++connection.sent;
                if (HasEnded(connection.socket) || (!sent && connection.sent < rest.size())) {
                    connection.dropped = Clock::now() - _began;
                    --_open;
                }
            }
            std::this_thread::sleep_for(interval);
        }
    }

    Clock::time_point _began;
    std::vector<Connection> _connections;
    std::atomic<std::size_t> _open = 0;
    std::jthread _thread;
};

class SlowClients : public ServerTest {
protected:
    SlowClients() : ServerTest({{"VELMORA_REQUEST_SECONDS", std::to_string(HEAD_SECONDS)}}) {}
};

TEST_F(SlowClients, ManyTricklingHeadsKeepNoLoginWaitingAndAreDroppedInTime) {
    const std::string head = "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    Trickle trickle(Port(), 150, head.substr(0, 10), head.substr(10) + std::string(1000, 'x'), 200ms, 8s);
    std::this_thread::sleep_for(300ms);
    Clock::duration slowest{};
    for (int login = 0; login < 3; ++login) {
        ASSERT_EQ(trickle.OpenNow(), 150u);
        const auto [status, took] = TimedLogin(fmt::format("device-{}", login));
        EXPECT_EQ(status, 200);
        EXPECT_LT(took, 1s) << Milliseconds(took);
        slowest = std::max(slowest, took);
    }

    const auto drops = trickle.Drops();
    for (const auto& dropped : drops) {
        ASSERT_TRUE(dropped) << "A trickling head was left open";
        EXPECT_GT(*dropped, std::chrono::seconds(HEAD_SECONDS) - 300ms) << Milliseconds(*dropped);
        EXPECT_LT(*dropped, std::chrono::seconds(HEAD_SECONDS) + 1s) << Milliseconds(*dropped);
    }
    const auto [first, last] = std::ranges::minmax(drops);
    fmt::print(stderr,
               "The slowest login beside 150 trickling heads took {} ms; the heads were dropped after {} to {} ms\n",
               Milliseconds(slowest), Milliseconds(first.value()), Milliseconds(last.value()));
}

TEST_F(SlowClients, ABodyGetsTheTimeThatItsSizeAllows) {
    const json login = {{"CustomId", "device"}, {"CreateAccount", true}, {"TitleId", LocalServer::TITLE_ID}};
    // Twice the length of the body, so that it is sent at half the speed that it needs.
    const std::string body = login.dump() + std::string(login.dump().size(), ' ');
    const std::string head = fmt::format(
        "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n",
        body.size());
    Trickle trickle(Port(), 5, head, body, 100ms, 8s);
    for (const auto& dropped : trickle.Drops()) {
        ASSERT_TRUE(dropped) << "A trickling body was left open";
        EXPECT_LT(*dropped, std::chrono::seconds(HEAD_SECONDS) + 1s) << Milliseconds(*dropped);
    }

    // A body of 64 KiB may take four seconds more than the head, and is answered although it is sent in three.
    const std::string large = login.dump() + std::string(64 << 10, ' ');
    const int socket = Connect(Port());
    const std::string request = fmt::format(
        "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", large.size());
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    constexpr std::size_t PIECE = 16 << 10;
    for (std::size_t sent = 0; sent < large.size(); sent += PIECE) {
        if (sent > 0) std::this_thread::sleep_for(750ms);
        send(socket, large.data() + sent, std::min(PIECE, large.size() - sent), MSG_NOSIGNAL);
    }
    EXPECT_THAT(ReplyTo(socket), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
}

TEST_F(SlowClients, UploadsThatWouldHoldTooMuchMemoryAreToldToComeBackLaterAndCallsAreNot) {
    // Sixteen files of 31 MiB are nearly as much as all connections together may hold.
    const TestPlayer player = LogIn("uploader");
    const auto head = [&] {
        return fmt::format("PUT {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n",
                           PathOf(ReserveFile(player, "map.arctct")["Url"]), 31 << 20);
    };
    const auto start = [&](const std::string& request) {
        const int socket = Connect(Port());
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        return socket;
    };
    std::vector<int> uploads;
    for (int upload = 0; upload < 16; ++upload) uploads.push_back(start(head()));
    std::this_thread::sleep_for(300ms);
    EXPECT_THAT(ReplyTo(start(head())), testing::StartsWith("HTTP/1.1 503 "));
    EXPECT_EQ(TimedLogin("device").first, 200);

    close(uploads.back());
    std::this_thread::sleep_for(300ms);
    const int later = start(head());
    pollfd answered{.fd = later, .events = POLLIN};
    EXPECT_EQ(poll(&answered, 1, 300), 0) << "The upload was not waited for";
    close(later);
    for (const int upload : uploads) close(upload);
}

TEST_F(SlowClients, HeadsThatNoRouteCouldUseAreRefusedByTheirStatus) {
    const std::string login = "POST /Client/LoginWithCustomID HTTP/1.1\r\n";
    const std::pair<std::string, int> cases[] = {
        {"GET /files/none HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"GET /files/none HTTP/1.0\n\n", 404},
        {"BREW /files/none HTTP/1.1\r\n\r\n", 400},
        {"GET files/none HTTP/1.1\r\n\r\n", 400},
        {"GET /files/none HTTP/2\r\n\r\n", 400},
        {"GET /files/none HTTP/1.1\r\nRange: bytes=0-1\r\n\r\n", 400},
        {"GET /files/none HTTP/1.1\r\nHost: x\r\n folded\r\n\r\n", 400},
        {"GET /files/none HTTP/1.1\r\nX-Long: " + std::string(9000, 'x') + "\r\n\r\n", 431},
        {login + "Transfer-Encoding: gzip\r\n\r\n", 501},
        {login + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        {login + "Transfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n", 400},
        {login + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}x\r\n0\r\n\r\n", 400},
        {login + "Transfer-Encoding: chunked\r\n\r\n8000000\r\n", 413},
        {login + "Content-Length: 99999999999\r\n\r\n", 413},
        {login + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
        {login + "Content-Length: -2\r\n\r\n{}", 400},
        {login + "Content-Encoding: compress\r\nContent-Length: 2\r\n\r\n{}", 415},
        {login + "Content-Encoding: gzip\r\nContent-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}", 415},
        {login + "Content-Encoding: gzip, br\r\nContent-Length: 2\r\n\r\n{}", 415},
        {"GET /files/none HTTP/1.1\r\nX-Two: one\rtwo\r\n\r\n", 400},
        {"GET /files/none HTTP/1.1\r\nX-Two: one\r\r\n\r\n", 400},
        {login + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}", 400},
        {login + "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: 2\r\n\r\n{}", 400},
        {login + "Content-Length: 2\r\n\r\n{}", 400},
    };
    for (const auto& [request, status] : cases) {
        const int socket = Connect(Port());
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        EXPECT_THAT(ReplyTo(socket), testing::StartsWith(fmt::format("HTTP/1.1 {} ", status))) << request.substr(0, 80);
    }
}

TEST_F(SlowClients, ABodyMayComeInChunks) {
    const std::string body =
        json{{"CustomId", "device"}, {"CreateAccount", true}, {"TitleId", LocalServer::TITLE_ID}}.dump();
    const std::string chunks = fmt::format("{:x};name=value\r\n{}\r\n{:X}\r\n{}\r\n0\r\nX-After: 1\r\n\r\n", 5,
                                           body.substr(0, 5), body.size() - 5, body.substr(5));
    const std::string request =
        "POST /Client/LoginWithCustomID HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks;
    const int socket = Connect(Port());
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    const std::string reply = ReplyTo(socket);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(reply, testing::HasSubstr("\"SessionTicket\""));
}

TEST_F(SlowClients, APackedBodyIsUnpackedWithinTheSameBounds) {
    const std::string body =
        json{{"CustomId", "device"}, {"CreateAccount", true}, {"TitleId", LocalServer::TITLE_ID}}.dump();
    const auto post = [&](const char* coding, const std::string& packed) {
        const std::string request = fmt::format(
            "POST /Client/LoginWithCustomID HTTP/1.1\r\nContent-Encoding: {}\r\nContent-Length: {}\r\n\r\n{}", coding,
            packed.size(), packed);
        const int socket = Connect(Port());
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        const std::string reply = ReplyTo(socket);
        return reply.substr(0, reply.find("\r\n")) + (reply.find("SessionTicket") != std::string::npos ? " in" : "");
    };
    const std::string gzipped = Packed(body, MAX_WBITS + 16);
    EXPECT_EQ(post("gzip", gzipped), "HTTP/1.1 200 OK in");
    EXPECT_EQ(post("deflate", Packed(body, MAX_WBITS)), "HTTP/1.1 200 OK in");
    EXPECT_EQ(post("br", BrotliPacked(body)), "HTTP/1.1 200 OK in");
    EXPECT_EQ(post("gzip", gzipped.substr(0, gzipped.size() - 4)), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(post("gzip", gzipped + "more"), "HTTP/1.1 400 Bad Request");

    // 64 MiB, packed into 64 KiB, are turned away once a quarter of a megabyte has been unpacked.
    const std::string bomb = Packed(body + std::string(64 << 20, ' '), MAX_WBITS + 16);
    const auto began = Clock::now();
    EXPECT_EQ(post("gzip", bomb), "HTTP/1.1 400 Bad Request");
    EXPECT_LT(Clock::now() - began, 2s);
}

TEST_F(SlowClients, AClientThatAsksMayWaitForLeaveToSendItsBody) {
    const std::string body =
        json{{"CustomId", "device"}, {"CreateAccount", true}, {"TitleId", LocalServer::TITLE_ID}}.dump();
    const std::string head = fmt::format(
        "POST /Client/LoginWithCustomID HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n", body.size());
    const int socket = Connect(Port());
    send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    std::string leave(25, '\0');
    ASSERT_EQ(recv(socket, leave.data(), leave.size(), MSG_WAITALL), 25);
    EXPECT_EQ(leave, "HTTP/1.1 100 Continue\r\n\r\n");
    send(socket, body.data(), body.size(), MSG_NOSIGNAL);
    const std::string reply = ReplyTo(socket);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(reply, testing::HasSubstr("\"SessionTicket\""));
}

}  // namespace
}  // namespace velmora
