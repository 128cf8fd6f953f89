/*
 * Builds form requests and percent-encodes text for them. Names and values are encoded separately,
 * so the "&" and "=" that join them stay unambiguous.
 */
#include "engine/net/HttpRequest.h"

#include <fmt/format.h>

namespace velmora::inline engine {

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The fields a = "x y" and b = "1&2" become "a=x%20y&b=1%262".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return {.method = EHttpMethod::Post,
            .url = std::move(url),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = std::move(body)};
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (UNRESERVED.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers; "é" in
            // UTF-8 becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace velmora::inline engine
