#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace velmora::server {

/// Unpacks a body as it comes, in the coding that its head names.
class BodyDecoder {
public:
    /// Takes each piece that is unpacked, and tells whether to go on.
    using Sink = std::function<bool(std::string_view)>;

    /// For "gzip", "x-gzip", "deflate" and "br"; nothing for any other coding.
    static std::unique_ptr<BodyDecoder> For(std::string_view coding);
    virtual ~BodyDecoder() = default;

    /// False once the bytes are not of the coding. Stops early, and for good, where the sink says so.
    virtual bool Decode(std::string_view bytes, const Sink& sink) = 0;
    /// Whether the packed body has come to its end.
    virtual bool IsFinished() const = 0;
};

}  // namespace velmora::server
