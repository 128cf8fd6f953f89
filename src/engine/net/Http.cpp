/*
 * Keeps a list of running transfers on one libcurl multi handle. Send adds a transfer, and Poll
 * advances them all, then calls back and removes those that are due. Fetch wraps Send for routines
 * by waiting frame by frame until the callback has stored the response.
 */
#include "engine/net/Http.h"

#include <optional>
#include <stdexcept>

#include "engine/base/Console.h"
#include "engine/base/Time.h"
#include "engine/net/HttpTransfer.h"

namespace velmora::inline engine {
namespace {

CURLM* OpenCurl() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not be started");
    return curl_multi_init();
}

void CloseCurl(CURLM* multi) {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

}  // namespace

struct Http::Pending {
    Pending(CURLM* multi, HttpRequest request, Callback whenFinished)
        : transfer(multi, std::move(request)), callback(std::move(whenFinished)) {}

    // A transfer can finish in the frame that sent it, for instance by failing at once; the
    // comparison still puts its callback off to a later frame.
    bool IsDue() const { return transfer.IsFinished() && sentInFrame < Time::Frame(); }

    HttpTransfer transfer;
    Callback callback;
    std::int64_t sentInFrame = Time::Frame();
};

Http::Http() : _multi(OpenCurl(), CloseCurl) {}

// Members are destroyed in reverse order, so the transfers leave the multi handle before it is
// closed.
Http::~Http() = default;

void Http::Send(HttpRequest request, Callback callback) {
    Http& http = Get();
    http._pending.emplace_back(http._multi.get(), std::move(request), std::move(callback));
}

Task<HttpResponse> Http::Fetch(HttpRequest request) {
    // Shared, because the routine may have been stopped by the time that the reply comes.
    const auto response = std::make_shared<std::optional<HttpResponse>>();
    Send(std::move(request), [response](HttpResponse arrived) { *response = std::move(arrived); });
    while (!*response) co_await NextFrame();
    co_return std::move(**response);
}

bool Http::HasPending() {
    return !Get()._pending.empty();
}

void Http::WaitForActivity(std::chrono::milliseconds longest) {
    if (HasPending()) curl_multi_poll(Get()._multi.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

void Http::Poll() {
    if (_pending.empty()) return;
    HttpTransfer::AdvanceAll(_multi.get());

    for (auto pending = _pending.begin(); pending != _pending.end();) {
        if (!pending->IsDue()) {
            ++pending;
            continue;
        }
        // The callback may send another request: a list keeps its iterators valid when it grows,
        // and the new entry is not due in this frame.
        Guarded([&] { pending->callback(pending->transfer.TakeResponse()); });
        pending = _pending.erase(pending);
    }
}

}  // namespace velmora::inline engine
