/*
 * Exchanges requests with a real httplib server, which listens on a thread of its own at a
 * loopback port the system picks, and checks what Http hands back while the test steps frames.
 * `Exchange` covers the usual case of one request and one answer. The last two tests send from a
 * callback and from routines instead, where it matters in which frame an answer comes.
 */
#include <future>
#include <thread>

#include <httplib.h>

#include "engine/base/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/Routines.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    // The port must be bound before the thread starts, as `_baseUrl` needs its number. The wait at
    // the end makes sure that the destructor's `stop` meets a server that is running.
    HttpTest() {
        using httplib::Request, httplib::Response;
        const auto echo = [](const Request& in, Response& out) {
            out.body = fmt::format("{}|{}|{}", in.method, in.get_header_value("X-Key"), in.body);
        };
        _server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        _server.Post("/form", [](const Request& in, Response& out) { out.body = in.get_param_value("a b"); });
        _server.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        _server.Get("/silent", [this](const Request&, Response&) { _testEnded.wait(); });
        _server.set_keep_alive_max_count(1);
        _baseUrl = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    // Handlers of `/silent` wait on the promise, so it is set first; the listening call could not
    // finish while they hang. `_thread` is declared last and so destroyed first, which joins it
    // while `_server` still exists.
    ~HttpTest() override {
        _endTest.set_value();
        _server.stop();
    }

    // Expects no answer before `Send` has returned. The two frames after the last pending request
    // would reveal a second answer, and `at` throws if there was none.
    HttpResponse Exchange(HttpRequest request) {
        std::vector<HttpResponse> responses;
        Http::Send(std::move(request), [&](HttpResponse response) { responses.push_back(std::move(response)); });
        EXPECT_TRUE(responses.empty());
        StepUntil([] { return !Http::HasPending(); });
        Step(2);
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    std::string _baseUrl;

private:
    std::promise<void> _endTest;
    std::shared_future<void> _testEnded = _endTest.get_future();
    httplib::Server _server;
    std::jthread _thread;
};

// The url is taken by value, so the coroutine keeps its own copy after the caller's temporary
// string is gone.
Routine FetchInto(std::string* body, std::string url) {
    *body = (co_await Http::Fetch({.url = url})).body;
}

TEST_F(HttpTest, SendsMethodHeadersBinaryBodiesAndForms) {
    // The length is given because the string would otherwise end at its zero byte.
    const std::string bytes = std::string("a\0\xff", 3) + std::string(3 << 20, 'x');
    const HttpFields headers = {{"X-Key", "k"}, {"Content-Type", "image/jpeg"}};
    EXPECT_EQ(Exchange({EHttpMethod::Get, _baseUrl + "/echo", headers}).body, "GET|k|");
    EXPECT_EQ(Exchange({EHttpMethod::Post, _baseUrl + "/echo", headers}).body, "POST|k|");
    // Compared by hand, since EXPECT_EQ would print more than 3 MiB on a failure.
    EXPECT_TRUE(Exchange({EHttpMethod::Put, _baseUrl + "/echo", headers, bytes}).body == "PUT|k|" + bytes);
    EXPECT_EQ(Exchange(HttpRequest::Form(_baseUrl + "/form", {{"x", "1"}, {"a b", "+/=& é"}})).body, "+/=& é");
}

TEST_F(HttpTest, AnErrorStatusIsAReplyAndATransportErrorIsNot) {
    const HttpResponse missing = Exchange({.url = _baseUrl + "/missing"});
    EXPECT_TRUE(missing.HasReply());
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Outcome(), "HTTP 404");

    // The file does exist, so the request fails over its protocol and not over a wrong path.
    DataFolder().Write("secret", "text");
    const std::string file = "file://" + (DataFolder().Path() / "secret").string();
    // Each request is paired with a part of the outcome it must give. For the size limit, the echo
    // of a bare request is `GET||`, 5 bytes against the 4 allowed.
    const std::pair<HttpRequest, const char*> failures[] = {
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = file}, "protocol"},
        {{.url = _baseUrl + "/go?to=ftp://127.0.0.1:1/"}, "protocol"},
        {{.url = _baseUrl + "/echo", .headers = {{"X-Key", "a\r\nX-Other: b"}}}, "line break"},
        {{.url = _baseUrl + "/echo", .maxReplyBytes = 4}, "too large"},
        {{.url = _baseUrl + "/silent", .totalTimeout = 50ms}, "Timeout"},
        {{.url = _baseUrl + "/silent", .stallTimeout = 1s}, "Timeout"},
    };
    for (const auto& [request, error] : failures) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = Exchange(request);
        EXPECT_FALSE(response.HasReply());
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.Outcome(), HasSubstr(error));
    }
}

TEST_F(HttpTest, ARedirectIsFollowedOnlyWhenNoHeaderCouldLeak) {
    EXPECT_EQ(Exchange({.url = _baseUrl + "/go?to=/echo"}).body, "GET||");
    // With a header of its own, the request stops at the redirect and returns the 302 itself.
    EXPECT_EQ(Exchange({.url = _baseUrl + "/go?to=/echo", .headers = {{"X-Key", "k"}}}).status, 302);
}

TEST_F(HttpTest, ARequestThatFailsAtOnceInsideACallbackIsStillAnsweredInALaterFrame) {
    const HttpRequest broken{.url = _baseUrl, .headers = {{"X-Key", "\n"}}};
    const std::int64_t start = Time::Frame();
    std::vector<std::int64_t> frames;
    // The first answer comes in frame 1, and the request sent from inside it, which is just as
    // broken, is answered in frame 2. The exception thrown afterwards must not cost that second
    // request its answer.
    Http::Send(broken, [&](const HttpResponse&) {
        frames.push_back(Time::Frame() - start);
        Http::Send(broken, [&](const HttpResponse&) { frames.push_back(Time::Frame() - start); });
        throw std::runtime_error("a faulty callback");
    });
    ExpectError("a faulty callback");
    Step(4);
    EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST_F(HttpTest, RoutinesGetTheirRepliesPastASilentServerAndMayBeStoppedMeanwhile) {
    std::string silent, stopped, answered;
    const RoutineHandle waiting = Routines::Start(FetchInto(&silent, _baseUrl + "/silent"));
    Routines::Start(FetchInto(&stopped, _baseUrl + "/echo")).Stop();
    Routines::Start(FetchInto(&answered, _baseUrl + "/echo"));
    StepUntil([&] { return !answered.empty(); });
    // These frames give the stopped routine time to write its text, should the reply still reach
    // it.
    Step(5);
    EXPECT_EQ(answered, "GET||");
    EXPECT_EQ(stopped, "");
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(Http::HasPending());
}

}  // namespace
}  // namespace velmora
