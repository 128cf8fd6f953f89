#include <fstream>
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

constexpr std::size_t MEBIBYTE = 1 << 20;
/// What the requests and replies of all connections may hold together.
constexpr std::size_t BUDGET = 512 * MEBIBYTE;

/// The address sanitizer sets freed blocks aside for a while, which would hide whether the server gives them back.
std::map<std::string, std::string> MeasurableSettings() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return {{"ASAN_OPTIONS", fmt::format("{}:quarantine_size_mb=0", options ? options : "")}};
}

/// Of the server's memory, where clients try to take more of it than it may give.
class Budget : public ServerTest {
protected:
    Budget() : ServerTest(MeasurableSettings()) {}

    std::size_t Memory(std::string_view field) const { return MemoryOf(_server.Process(), field); }
    /// The peak of the server's memory is measured from now on.
    void ResetPeak() const { std::ofstream(fmt::format("/proc/{}/clear_refs", _server.Process())) << "5"; }

    int Start(const std::string& request) const {
        const int socket = Connect(Port());
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        return socket;
    }
};

/// Whether the server has answered, without waiting.
bool IsAnswered(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN};
    return poll(&watched, 1, 0) > 0;
}

TEST_F(Budget, PackedUploadsCountAsTheyUnpackAndGiveTheirMemoryBack) {
    // Each unpacks to nearly as much as a file may be, and its last byte is held back, so that it stays.
    const std::string body(30 * MEBIBYTE, 'v');
    const std::pair<const char*, std::string> codings[] = {{"gzip", Packed(body, MAX_WBITS + 16)},
                                                           {"br", BrotliPacked(body, 1)}};
    constexpr int UPLOADS = 28;
    const TestPlayer player = LogIn("uploader");
    const std::size_t before = Memory("VmRSS");
    for (const auto& [coding, packed] : codings) {
        std::vector<std::string> heads;
        for (int upload = 0; upload < UPLOADS; ++upload) {
            heads.push_back(fmt::format("PUT {} HTTP/1.1\r\nContent-Encoding: {}\r\nContent-Length: {}\r\n\r\n",
                                        PathOf(ReserveFile(player, "map.arctct")["Url"]), coding, packed.size()));
        }
        ResetPeak();
        std::vector<int> uploads;
        for (const std::string& head : heads) uploads.push_back(Start(head + packed.substr(0, packed.size() - 1)));
        // Each that is let in grows until it has its whole body, or would pass the budget, which holds so many.
        const int fitting = static_cast<int>(BUDGET / body.size());
        std::vector<bool> answered(uploads.size());
        int refused = 0;
        Clock::duration slowest{};
        for (const auto began = Clock::now(); refused < UPLOADS - fitting && Clock::now() - began < 10s;) {
            const auto [status, took] = TimedLogin(fmt::format("{}-{}", coding, Milliseconds(Clock::now() - began)));
            EXPECT_EQ(status, 200);
            slowest = std::max(slowest, took);
            for (std::size_t upload = 0; upload < uploads.size(); ++upload) {
                if (answered[upload] || !IsAnswered(uploads[upload])) continue;
                EXPECT_THAT(ReplyTo(uploads[upload]), testing::StartsWith("HTTP/1.1 503 ")) << coding;
                answered[upload] = true;
                ++refused;
            }
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_LT(slowest, 1s) << coding << ": " << Milliseconds(slowest) << " ms";
        EXPECT_GE(refused, UPLOADS - fitting) << coding;
        const std::size_t peak = Memory("VmHWM") - before;
        // With an eighth more for the shadow of the address sanitizer.
        EXPECT_LT(peak, BUDGET + BUDGET / 8 + 32 * MEBIBYTE) << coding << ": " << (peak >> 20) << " MiB";

        for (std::size_t upload = 0; upload < uploads.size(); ++upload) {
            if (!answered[upload]) close(uploads[upload]);
        }
        std::size_t after = 0;
        for (const auto closed = Clock::now(); Clock::now() - closed < 5s;) {
            std::this_thread::sleep_for(100ms);
            after = Memory("VmRSS") - std::min(before, Memory("VmRSS"));
            if (after < 64 * MEBIBYTE) break;
        }
        EXPECT_LT(after, 64 * MEBIBYTE) << coding << ": " << (after >> 20) << " MiB kept";
        fmt::print(stderr,
                   "{} uploads packed with {}: the server grew by {} MiB at most, {} were refused, {} MiB "
                   "stayed after they had gone; the slowest login took {} ms\n",
                   UPLOADS, coding, peak >> 20, refused, after >> 20, Milliseconds(slowest));
    }
}

TEST_F(Budget, UploadHeadsThatShowNoRightToWriteAreRefusedAtOnceAndHoldNothing) {
    const TestPlayer player = LogIn("uploader");
    const json stored = ReserveFile(player, "stored.arctct");
    const std::string file(MEBIBYTE, 'f');
    ASSERT_EQ(Put(stored["Url"], file), 201);
    const json open = ReserveFile(player, "open.arctct");
    const std::string openId = open["Id"];
    const std::string storedPath = PathOf(stored["Url"]);
    // Each claims the most that a file may be.
    const std::string targets[] = {"/files/none",      "/files/none?sig=x",
                                   "/files/" + openId, "/files/" + openId + "?sig=wrong",
                                   storedPath,         "/elsewhere" + storedPath.substr(storedPath.find('?'))};
    std::vector<int> heads;
    for (int head = 0; head < 16; ++head) {
        heads.push_back(Start(fmt::format("PUT {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n",
                                          targets[head % std::size(targets)], 32 * MEBIBYTE)));
    }
    std::this_thread::sleep_for(200ms);

    const auto began = Clock::now();
    EXPECT_EQ(Put(open["Url"], file), 201);
    const auto uploaded = Clock::now();
    const auto download = Client().Get("/files/" + std::string(stored["Id"]));
    const auto downloaded = Clock::now();
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 200);
    EXPECT_EQ(download->body.size(), file.size());
    EXPECT_LT(uploaded - began, 1s);
    EXPECT_LT(downloaded - uploaded, 1s);
    for (std::size_t head = 0; head < heads.size(); ++head) {
        EXPECT_TRUE(IsAnswered(heads[head])) << "No body was needed to refuse " << targets[head % std::size(targets)];
        EXPECT_THAT(ReplyTo(heads[head]), testing::StartsWith("HTTP/1.1 403 ")) << targets[head % std::size(targets)];
    }
    fmt::print(stderr,
               "Beside 16 heads without the right to write, 1 MiB was uploaded in {} ms and downloaded in {} ms\n",
               Milliseconds(uploaded - began), Milliseconds(downloaded - uploaded));
}

}  // namespace
}  // namespace velmora
