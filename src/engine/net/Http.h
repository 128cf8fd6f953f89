#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>

#include "engine/base/Service.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Routine.h"

namespace velmora::inline engine {

/// Runs HTTP requests side by side, a little in each frame, without ever making one wait.
class Http : public Service<Http> {
public:
    using Callback = std::function<void(HttpResponse)>;

    Http();
    /// Abandons the pending requests; their callbacks are not called.
    ~Http();

    /// Calls back exactly once, in a later frame, however the request ends. The request outlives scenes and whoever
    /// sent it, so the callback should capture a `Ref` rather than `this`.
    static void Send(HttpRequest request, Callback callback);
    /// The same for a routine. Stopping the routine does not take the request back.
    static Task<HttpResponse> Fetch(HttpRequest request);

    /// Whether any callback is still to be called.
    static bool HasPending();
    /// Sleeps until a pending request can move on, or for at most that long, and not at all when there is none. It
    /// keeps a stepped clock from running ahead of the network.
    static void WaitForActivity(std::chrono::milliseconds longest);

    void Poll();

private:
    struct Pending;

    /// libcurl's multi handle.
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::list<Pending> _pending;
};

}  // namespace velmora::inline engine
