#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::server {

/// Names and values in the order in which they came.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// One whole request as a client sent it.
struct HttpRequest {
    /// The header's value, or "" if there is none. Names are compared regardless of case.
    std::string Header(std::string_view name) const;
    /// The query parameter's value, or "" if there is none.
    std::string Parameter(std::string_view name) const;

    std::string method;
    /// Percent-decoded, without the query.
    std::string path;
    HttpFields query;
    HttpFields headers;
    /// Only as much as the method allows; `bodyTooLarge` tells that more came and was dropped.
    std::string body;
    bool bodyTooLarge = false;
    /// Whom the connection came from.
    std::string clientAddress;
};

/// A body that is read a piece at a time, as the client takes it, so that its reply holds one piece and not the whole.
class ReplyPieces {
public:
    virtual ~ReplyPieces() = default;

    /// Of all the pieces together.
    virtual std::size_t Size() const = 0;
    virtual std::size_t Count() const = 0;
    /// Throws if the piece cannot be read, which cuts the reply short.
    virtual std::string Piece(std::size_t index) = 0;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string mediaType = "text/plain; charset=utf-8";
    /// In place of `body`, read while it is sent.
    std::shared_ptr<ReplyPieces> pieces;
};

/// The reply as it goes over the wire, with its head and the body unless it comes in pieces. The connection is closed
/// after it.
std::string ReplyBytes(const Reply& reply);

/// Compares ASCII letters regardless of case, as the names in a head are compared.
bool EqualIgnoringCase(std::string_view left, std::string_view right);
/// Decodes "%XX", and "+" as a space where `plusIsSpace`. A malformed escape stays as it is.
std::string PercentDecode(std::string_view text, bool plusIsSpace);
/// The fields of a query or of a URL-encoded form.
HttpFields ParseQuery(std::string_view text);

}  // namespace velmora::server
