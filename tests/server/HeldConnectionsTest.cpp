#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/ServerTest.h"

// Clients that hold connections without using them: downloads that are never taken, and one address that opens as
// many connections as it can.
namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int HEAD_SECONDS = 2;

std::int64_t Milliseconds(Clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

/// A socket on loopback from that source address, or -1 if it cannot connect. A small buffer for what it receives
/// makes a client that does not read take little.
int ConnectFrom(int port, const char* source, int receiveBuffer = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Many connections from one address would otherwise each hold a port of their own from the bind on.
    const int on = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

void SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

/// All that the server sends before it ends the connection, which is then closed.
std::string ReplyTo(int socket) {
    const timeval longest{.tv_sec = 5};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &longest, sizeof longest);
    std::string reply;
    char bytes[64 << 10];
    for (ssize_t count = 0; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, count);
    close(socket);
    return reply;
}

/// Whether the server has ended the connection, by closing or resetting it, within the wait.
bool IsEnded(int socket, std::chrono::milliseconds wait) {
    pollfd watched{.fd = socket, .events = POLLRDHUP};
    return poll(&watched, 1, static_cast<int>(wait.count())) > 0 &&
           (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// In KiB, as /proc tells it.
std::int64_t MemoryOf(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') return std::stoll(line.substr(field.size() + 1));
    }
    return -1;
}

/// The address of a file as it is downloaded.
std::string WithoutQuery(const std::string& path) {
    return path.substr(0, path.find('?'));
}

std::string GetRequest(const std::string& path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
}

std::string LoginRequest(const std::string& device) {
    const std::string body =
        json{{"CustomId", device}, {"CreateAccount", true}, {"TitleId", LocalServer::TITLE_ID}}.dump();
    return fmt::format("POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                       body.size(), body);
}

class HeldConnections : public ServerTest {
protected:
    explicit HeldConnections(std::map<std::string, std::string> settings = {})
        : ServerTest(WithShortHeads(std::move(settings))) {}

    int Port() const { return std::stoi(_server.BaseUrl().substr(_server.BaseUrl().rfind(':') + 1)); }

    /// The first line of the reply to a login from that address, and how long it took.
    std::pair<std::string, Clock::duration> TimedLogin(int socket, const std::string& device) {
        const auto began = Clock::now();
        if (socket < 0) return {"not connected", {}};
        SendAll(socket, LoginRequest(device));
        const std::string reply = ReplyTo(socket);
        const bool loggedIn = reply.find("\"SessionTicket\"") != std::string::npos;
        return {reply.substr(0, reply.find("\r\n")) + (loggedIn ? "" : " without a login"), Clock::now() - began};
    }

private:
    static std::map<std::string, std::string> WithShortHeads(std::map<std::string, std::string> settings) {
        settings.emplace("VELMORA_REQUEST_SECONDS", std::to_string(HEAD_SECONDS));
        // The address sanitizer keeps what is freed for a while, which would count as the server's memory.
        const char* sanitizing = std::getenv("ASAN_OPTIONS");
        settings.emplace("ASAN_OPTIONS", std::string(sanitizing ? sanitizing : "") + ":quarantine_size_mb=0");
        return settings;
    }
};

TEST_F(HeldConnections, DownloadsThatAreNotTakenHoldNoCopyOfTheFileAndAreDroppedInTime) {
    // Larger than the kernel's buffers for a connection, so that a reply that is not taken cannot be handed to it
    // whole.
    std::string map(16 << 20, '\0');
    std::ranges::generate(map, std::mt19937(7));
    const TestPlayer player = LogIn("device");
    const std::string file = WithoutQuery(PathOf(UploadMap(player, map)["Url"]));
    const std::string small = map.substr(0, 72 << 10);
    const std::string smallFile = WithoutQuery(PathOf(UploadMap(player, small)["Url"]));
    const std::int64_t before = MemoryOf(_server.Process(), "VmRSS");

    // And of a file that the kernel takes at once: it must still be taken in time.
    std::vector<int> stalled;
    for (int client = 0; client < 25; ++client) {
        stalled.push_back(ConnectFrom(Port(), "127.0.0.1", 4096));
        ASSERT_GE(stalled.back(), 0);
        SendAll(stalled.back(), GetRequest(client < 20 ? file : smallFile));
    }
    const auto asked = Clock::now();
    // One that takes its reply at a little more than the slowest speed allowed, for longer than the head may take.
    std::jthread slow([&] {
        const int socket = ConnectFrom(Port(), "127.0.0.1", 4096);
        SendAll(socket, GetRequest(smallFile));
        std::string reply;
        char bytes[4 << 10];
        for (ssize_t count = 0; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) {
            reply.append(bytes, count);
            std::this_thread::sleep_for(200ms);
        }
        close(socket);
        EXPECT_TRUE(reply.ends_with("\r\n\r\n" + small)) << "A download that kept up got " << reply.size() << " bytes";
    });
    std::this_thread::sleep_for(500ms);
    const std::int64_t during = MemoryOf(_server.Process(), "VmRSS");

    httplib::Client client = Client();
    const auto began = Clock::now();
    const auto whole = client.Get(file);
    const auto took = Clock::now() - began;
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_TRUE(whole->body == map) << "The download was not the file";
    EXPECT_LT(took, 1s) << Milliseconds(took);
    // Twenty whole copies would be 320 MiB.
    EXPECT_LT(during - before, 16 << 10) << "KiB more while twenty downloads were not taken";

    Clock::duration lastDrop{};
    for (const int socket : stalled) {
        const auto left = asked + std::chrono::seconds(HEAD_SECONDS) + 2s - Clock::now();
        EXPECT_TRUE(IsEnded(socket, std::max(0ms, std::chrono::duration_cast<std::chrono::milliseconds>(left))))
            << "A download that was not taken was left open";
        lastDrop = std::max(lastDrop, Clock::now() - asked);
        close(socket);
    }
    slow.join();
    fmt::print(stderr,
               "The server used {} KiB more beside 20 downloads of 16 MiB and 5 of 72 KiB that were not taken, which "
               "were dropped within {} ms; one download beside them took {} ms\n",
               during - before, Milliseconds(lastDrop), Milliseconds(took));
}

class ConnectionsPerAddress : public HeldConnections {
protected:
    static constexpr int MOST = 16;

    ConnectionsPerAddress() : HeldConnections({{"VELMORA_CONNECTIONS_PER_ADDRESS", std::to_string(MOST)}}) {}
};

TEST_F(ConnectionsPerAddress, OneAddressTakesNoMoreAndEveryoneElseIsAnsweredAtOnce) {
    const int connectedBefore = ConnectFrom(Port(), "127.0.0.1");
    std::vector<int> held;
    for (int connection = 0; connection < 400; ++connection) held.push_back(ConnectFrom(Port(), "127.0.0.1"));
    std::this_thread::sleep_for(300ms);
    const auto open = std::ranges::count_if(held, [](int socket) { return socket >= 0 && !IsEnded(socket, 0ms); });
    EXPECT_EQ(open, MOST - 1);

    // The address keeps trying meanwhile.
    std::atomic<bool> done = false;
    std::jthread renewing([&] {
        while (!done) close(ConnectFrom(Port(), "127.0.0.1"));
    });
    const std::pair<std::string, Clock::duration> logins[] = {TimedLogin(connectedBefore, "connected before"),
                                                              TimedLogin(ConnectFrom(Port(), "127.0.0.2"), "another"),
                                                              TimedLogin(ConnectFrom(Port(), "127.0.0.3"), "third")};
    done = true;
    renewing.join();
    for (const auto& [status, took] : logins) {
        EXPECT_EQ(status, "HTTP/1.1 200 OK");
        EXPECT_LT(took, 1s) << Milliseconds(took);
    }

    // Once its connections have gone, the address may open new ones.
    for (const int socket : held) close(socket);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(TimedLogin(ConnectFrom(Port(), "127.0.0.1"), "again").first, "HTTP/1.1 200 OK");
    fmt::print(stderr, "Beside {} connections of one address, logins took {}, {} and {} ms\n", MOST,
               Milliseconds(logins[0].second), Milliseconds(logins[1].second), Milliseconds(logins[2].second));
}

using StoredFiles = ServerTest;

TEST_F(StoredFiles, ThoseThatAnOlderServerKeptWholeAreServedAfterItsUpgrade) {
    std::string map(300 << 10, '\0');
    std::ranges::generate(map, std::mt19937(11));
    const TestPlayer player = LogIn("device");
    const json stored = UploadMap(player, map);
    const json reserved = ReserveFile(player, "later.arctct");
    _server.Stop();

    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((_folder.Path() / "velmora.db").c_str(), &database), SQLITE_OK);
    sqlite3_stmt* whole = nullptr;
    sqlite3_prepare_v2(database, "UPDATE files SET bytes = ? WHERE id = ?", -1, &whole, nullptr);
    const std::string id = stored["Id"];
    sqlite3_bind_blob(whole, 1, map.data(), static_cast<int>(map.size()), SQLITE_STATIC);
    sqlite3_bind_text(whole, 2, id.c_str(), -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(whole), SQLITE_DONE);
    sqlite3_finalize(whole);
    const char* downgrade = "DROP TABLE file_pieces; ALTER TABLE files DROP COLUMN size; PRAGMA user_version = 2";
    EXPECT_EQ(sqlite3_exec(database, downgrade, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    _server.Restart();
    const auto served = Client().Get(WithoutQuery(PathOf(stored["Url"])));
    ASSERT_TRUE(served);
    EXPECT_TRUE(served->body == map) << served->body.size() << " bytes";
    EXPECT_EQ(Put(stored["Url"], "again"), 403);
    EXPECT_EQ(Put(reserved["Url"], "later"), 201);
    EXPECT_EQ(Client().Get(WithoutQuery(PathOf(reserved["Url"])))->body, "later");
}

}  // namespace
}  // namespace velmora
