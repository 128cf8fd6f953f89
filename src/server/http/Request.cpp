/*
 * Looks up fields of a parsed request, decodes the text of its target and turns a reply into wire
 * bytes. RequestReader fills the path through PercentDecode and the query through ParseQuery, so
 * lookups by name later compare decoded text. The functions keep no state between calls.
 */
#include "server/http/Request.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace velmora::server {
namespace {

// The first match wins where a name comes twice. The result points into the fields, so both
// callers copy it into a string of their own.
std::string_view Find(const HttpFields& fields, std::string_view name, bool anyCase) {
    const auto found = std::ranges::find_if(fields, [&](const auto& field) {
        return anyCase ? EqualIgnoringCase(field.first, name) : field.first == name;
    });
    return found == fields.end() ? "" : std::string_view(found->second);
}

const char* StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
    return std::string(Find(headers, name, true));
}

std::string HttpRequest::Parameter(std::string_view name) const {
    return std::string(Find(query, name, false));
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    // Texts of different length are unequal. The characters are taken as unsigned because tolower
    // is undefined for negative values other than EOF.
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string ReplyBytes(const Reply& reply) {
    // For a reply in pieces, the length is that of all pieces together, though none of them is in
    // the returned bytes.
    std::string bytes = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status,
                                    StatusText(reply.status), reply.pieces ? reply.pieces->Size() : reply.body.size());
    if (!reply.mediaType.empty()) bytes += fmt::format("Content-Type: {}\r\n", reply.mediaType);
    bytes += "\r\n";
    bytes += reply.body;
    return bytes;
}

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Two characters must follow the "%", so a cut-off "%4" stays as it is. "%41" gives 4 and
        // 1, hence 4 * 16 + 1 = 65, an "A".
        const int high = c == '%' && at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            decoded += plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    return decoded;
}

// Splits before it decodes, so that "%26" or "%3D" within a value does not divide it. "a=1&&b"
// gives "a" with "1" and "b" with an empty value.
HttpFields ParseQuery(std::string_view text) {
    HttpFields fields;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view field = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (field.empty()) continue;
        // The first "=" divides, so "a=b=c" has the value "b=c".
        const std::size_t equals = std::min(field.find('='), field.size());
        fields.emplace_back(PercentDecode(field.substr(0, equals), true),
                            PercentDecode(field.substr(std::min(equals + 1, field.size())), true));
    }
    return fields;
}

}  // namespace velmora::server
