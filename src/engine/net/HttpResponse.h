#pragma once

#include <string>

namespace velmora::inline engine {

/// How a request ended: with a whole reply, whatever its status, or with a transport error and nothing else.
struct HttpResponse {
    bool HasReply() const { return status != 0; }
    bool Succeeded() const { return status >= 200 && status < 300; }
    /// The transport error, or else the status, for a log line. It never holds the address, which may be a secret.
    std::string Outcome() const { return HasReply() ? "HTTP " + std::to_string(status) : transportError; }

    int status = 0;
    std::string body;
    std::string transportError;
};

}  // namespace velmora::inline engine
