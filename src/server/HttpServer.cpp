#include "server/HttpServer.h"

#include <optional>

#include <fmt/format.h>
#include <httplib.h>

#include "server/Backend.h"
#include "server/catalogue/Files.h"

namespace velmora::server {
namespace {

using namespace std::chrono_literals;
using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;

constexpr std::size_t MAX_PATH_LENGTH = 200;
constexpr std::size_t MAX_POST_BYTES = 256 << 10;
constexpr std::size_t MAX_UPLOAD_BYTES = 32 << 20;
constexpr const char* ANY_PATH = R"([\s\S]*)";

void Send(Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, reply.mediaType);
}

/// Nothing if the body is broken or over the limit. The count is of unpacked bytes, whatever the headers claim.
std::optional<std::string> ReadBody(const ContentReader& reader, std::size_t limit) {
    std::string body;
    std::size_t received = 0;
    const bool complete = reader([&](const char* bytes, std::size_t size) {
        received += size;
        if (received <= limit) body.append(bytes, size);
        // A client that is cut off while it is still sending never sees the refusal.
        return received <= MAX_UPLOAD_BYTES;
    });
    if (!complete || received > limit) return std::nullopt;
    return body;
}

std::string TranslationData(const std::optional<std::string>& form) {
    httplib::Params fields;
    httplib::detail::parse_query_text(form.value_or(""), fields);
    const auto data = fields.find("data");
    return data == fields.end() ? "" : data->second;
}

std::string FileId(const Request& request) {
    return request.path.starts_with(FILES_PATH) ? request.path.substr(FILES_PATH.size()) : "";
}

/// A server that listens on every interface has no one address of its own to put into its replies.
std::string BaseUrlSeenBy(const Request& request, const std::string& fallback) {
    const std::string host = request.get_header_value("Host");
    const bool usable = !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-_:[]").find(static_cast<char>(c)) != std::string_view::npos;
    });
    return usable ? "http://" + host : fallback;
}

Reply AnswerPost(Backend& backend, const Request& request, const ContentReader& reader, const std::string& baseUrl) {
    auto body = ReadBody(reader, MAX_POST_BYTES);
    if (request.path == "/VelmoraPHPFiles/Secured_RequestTranslation.php") {
        return backend.FetchTranslation(TranslationData(body));
    }
    if (request.path == "/VelmoraPHPFiles/Secured_CacheTranslation.php") {
        return backend.StoreTranslation(TranslationData(body));
    }
    if (!body) return Backend::Refusal({EErrorCode::InvalidParams, "The request is incomplete or too large."});
    return backend.AnswerCall({.path = request.path,
                               .body = std::move(*body),
                               .sessionTicket = request.get_header_value("X-Authorization"),
                               .entityToken = request.get_header_value("X-EntityToken"),
                               .baseUrl = BaseUrlSeenBy(request, baseUrl),
                               .clientAddress = request.remote_addr});
}

Reply AnswerPut(Backend& backend, const Request& request, const ContentReader& reader) {
    const auto bytes = ReadBody(reader, MAX_UPLOAD_BYTES);
    if (!bytes) return {413, "The file is incomplete or too large."};
    return backend.Upload(FileId(request), request.get_param_value(UPLOAD_SECRET_PARAMETER), *bytes);
}

/// Turns away what no route wants before the library buffers, splits or repeats any of it.
HandlerResponse Screen(const Request& request, Response& response) {
    const bool knownMethod = request.method == "GET" || request.method == "POST" || request.method == "PUT";
    if (knownMethod && request.path.size() <= MAX_PATH_LENGTH && !request.is_multipart_form_data() &&
        request.ranges.empty()) {
        return HandlerResponse::Unhandled;
    }
    response.status = 400;
    return HandlerResponse::Handled;
}

void ReportFailure(const Request& request, Response& response, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-server: {} {:?} failed: {}\n", request.method, request.path, error.what());
    }
    Send(response, Backend::Refusal({EErrorCode::InternalServerError, "The server could not finish the request."}));
}

}  // namespace

HttpServer::HttpServer(Backend& backend, const std::string& host, int port)
    : _http(std::make_unique<httplib::Server>()) {
    // An idle connection would hold one of the few worker threads.
    _http->set_keep_alive_max_count(1);
    _http->set_tcp_nodelay(true);
    _http->set_payload_max_length(MAX_UPLOAD_BYTES);
    AddRoutes(backend);
    Bind(host, port);

    _listening = std::async(std::launch::async, [this] { return _http->listen_after_bind(); });
    // A stop that came before the listening loop had begun would be lost.
    while (!_http->is_running() && IsServing()) std::this_thread::sleep_for(1ms);
}

HttpServer::~HttpServer() {
    _http->stop();
    _listening.wait();
}

bool HttpServer::IsServing() const {
    return _listening.wait_for(0s) == std::future_status::timeout;
}

void HttpServer::AddRoutes(Backend& backend) {
    _http->set_pre_routing_handler(Screen);
    _http->set_exception_handler(ReportFailure);
    _http->Get(ANY_PATH,
               [&](const Request& request, Response& response) { Send(response, backend.Download(FileId(request))); });
    _http->Put(ANY_PATH, [&](const Request& request, Response& response, const ContentReader& reader) {
        Send(response, AnswerPut(backend, request, reader));
    });
    _http->Post(ANY_PATH, [&, this](const Request& request, Response& response, const ContentReader& reader) {
        Send(response, AnswerPost(backend, request, reader, _baseUrl));
    });
}

void HttpServer::Bind(const std::string& host, int port) {
    socket_t listener = INVALID_SOCKET;
    // The library's default would let a second server share the port without a word.
    _http->set_socket_options([&listener](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener = socket;
    });
    const int boundPort = port == 0 ? _http->bind_to_any_port(host) : (_http->bind_to_port(host, port) ? port : -1);
    _http->set_socket_options(nullptr);
    // The library's backlog of five makes a page of thumbnails wait for TCP to try again.
    if (boundPort < 0 || listen(listener, SOMAXCONN) != 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}, port {}", host, port));
    }
    const bool isIpv6 = host.find(':') != std::string::npos;
    _baseUrl = fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, boundPort);
}

}  // namespace velmora::server
