#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::inline engine {

enum class EHttpMethod { Get, Post, Put };

/// Names and values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// What to ask of a server. The time-outs run on the real clock, and zero means none.
struct HttpRequest {
    /// A POST of a URL-encoded form.
    static HttpRequest Form(std::string url, const HttpFields& fields);

    EHttpMethod method = EHttpMethod::Get;
    /// Only http and https are spoken.
    std::string url;
    /// Headers and bodies may hold credentials, so only a GET without headers follows redirects.
    HttpFields headers;
    std::string body;

    std::chrono::milliseconds connectTimeout = std::chrono::seconds(5);
    /// How long the connection may carry nothing in either direction.
    std::chrono::seconds stallTimeout{30};
    /// How long the whole request may take, however the server trickles its reply.
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(30);
    std::size_t maxReplyBytes = 64 << 20;
};

/// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);

}  // namespace velmora::inline engine
