/*
 * Opens a listening socket and hands it to a ConnectionLoop, which calls back into Check with the
 * head of a request and into Answer with the whole of it. Answer routes by method: GET downloads a
 * file, PUT uploads one, and POST is a translation or an API call. Calls that hash passwords go to
 * a separate lane with few workers. Exceptions from the backend end in Check and Answer, where
 * they are logged and become an internal error reply.
 */
#include "server/HttpServer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Backend.h"
#include "server/catalogue/Files.h"

namespace velmora::server {
namespace {

constexpr std::size_t MAX_PATH_LENGTH = 200;
/// A hash reads and writes 64 MiB over and over, so a few at once already take all that memory can give. More are no
/// faster, and stall the whole server while they start; fewer leave a core for the other calls.
constexpr unsigned MOST_PASSWORDS_HASHED_AT_ONCE = 4;

std::string TranslationData(const HttpRequest& request) {
    // The first field with this name wins; a body without one gives an empty string.
    for (const auto& [name, value] : ParseQuery(request.body)) {
        if (name == "data") return value;
    }
    return "";
}

std::string FileId(const HttpRequest& request) {
    // The prefix test also guards substr, which throws when the start lies past the end of the
    // path.
    return request.path.starts_with(FILES_PATH) ? request.path.substr(FILES_PATH.size()) : "";
}

/// A server that listens on every interface has no one address of its own to put into its replies.
std::string BaseUrlSeenBy(const HttpRequest& request, const std::string& fallback) {
    const std::string host = request.Header("Host");
    // The header comes from the client and ends up in URLs, so one character outside this set
    // rejects all of it: "localhost:8080" is used, "localhost/x" gives the fallback. The parameter
    // is unsigned because std::isalnum is undefined for negative values.
    const bool usable = !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-_:[]").find(static_cast<char>(c)) != std::string_view::npos;
    });
    return usable ? "http://" + host : fallback;
}

Reply AnswerPost(Backend& backend, const HttpRequest& request, const std::string& baseUrl) {
    if (request.path == "/VelmoraPHPFiles/Secured_RequestTranslation.php") {
        // A translation request that is too large is passed on as empty data, so it gets the
        // translation's kind of reply and not the JSON refusal that other calls get below.
        return backend.FetchTranslation(request.bodyTooLarge ? "" : TranslationData(request));
    }
    if (request.path == "/VelmoraPHPFiles/Secured_CacheTranslation.php") {
        return backend.StoreTranslation(request.bodyTooLarge ? "" : TranslationData(request));
    }
    if (request.bodyTooLarge) return Backend::Refusal({EErrorCode::InvalidParams, "The request is too large."});
    return backend.AnswerCall({.path = request.path,
                               .body = request.body,
                               .sessionTicket = request.Header("X-Authorization"),
                               .entityToken = request.Header("X-EntityToken"),
                               .baseUrl = BaseUrlSeenBy(request, baseUrl),
                               .clientAddress = request.clientAddress});
}

Reply AnswerPut(Backend& backend, const HttpRequest& request) {
    if (request.bodyTooLarge) return {413, "The file is too large."};
    return backend.Upload(FileId(request), request.Parameter(UPLOAD_SECRET_PARAMETER), request.body);
}

/// What no route wants.
bool IsUnwanted(const HttpRequest& request) {
    const bool knownMethod = request.method == "GET" || request.method == "POST" || request.method == "PUT";
    return !knownMethod || request.path.size() > MAX_PATH_LENGTH ||
           request.Header("Content-Type").starts_with("multipart/form-data") || !request.Header("Range").empty();
}

/// A socket that listens on the address, or -1.
int Listen(const addrinfo& address) {
    const int listener = socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (listener < 0) return -1;
    const int on = 1;
    // Lets a restarted server bind its port again while connections of the previous run are still
    // in TIME_WAIT.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // A page of thumbnails comes as many connections at once.
    if (bind(listener, address.ai_addr, address.ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        // The constructor may try several addresses, so a failed one must not leave its descriptor
        // open.
        close(listener);
        return -1;
    }
    return listener;
}

int BoundPort(int listener) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    // The socket is asked for its port because a requested port 0 is replaced by one the system
    // picks. sockaddr_storage has room for IPv4 and IPv6 alike.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    char port[NI_MAXSERV] = {};
    // NI_NUMERICSERV keeps the port as digits; without it a known port could come back as a
    // service name, which std::stoi cannot read.
    getnameinfo(reinterpret_cast<sockaddr*>(&address), size, nullptr, 0, port, sizeof port, NI_NUMERICSERV);
    return std::stoi(port);
}

}  // namespace

HttpServer::HttpServer(Backend& backend, const std::string& host, int port, Deadlines deadlines,
                       std::size_t connectionsPerAddress)
    : _backend(backend) {
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    int listener = -1;
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0) {
        // The host may resolve to several addresses; the loop stops at the first that can be
        // listened on.
        for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
            listener = Listen(*address);
        }
        freeaddrinfo(found);
    }
    if (listener < 0) throw std::runtime_error(fmt::format("Cannot listen on {}, port {}", host, port));

    // A colon marks an IPv6 literal, which a URL needs in brackets to tell it from the port.
    const bool isIpv6 = host.find(':') != std::string::npos;
    _baseUrl = fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, BoundPort(listener));
    // One core is left over where there is more than one, within limits: 8 cores give 4 workers, 3
    // give 2, and 1 gives 1. An unknown count is reported as 0 and also gives 1.
    const SlowLane hashing{
        .takes = [](const HttpRequest& request) { return request.method == "POST" && HashesPassword(request.path); },
        .workers = std::clamp(std::thread::hardware_concurrency(), 2u, MOST_PASSWORDS_HASHED_AT_ONCE + 1) - 1};
    // Created last, since requests may arrive from here on and Answer reads _baseUrl. The
    // callbacks hold this object's address.
    _connections = std::make_unique<ConnectionLoop>(
        listener, deadlines, connectionsPerAddress, [this](const HttpRequest& request) { return Answer(request); },
        [this](const HttpRequest& head) { return Check(head); }, hashing);
}

std::optional<Reply> HttpServer::Check(const HttpRequest& head) const {
    if (IsUnwanted(head)) return Reply{.status = 400, .mediaType = ""};
    // Uploads are the one method whose right to be stored is looked up from the head, which spares
    // reading a file that would be refused.
    if (head.method != "PUT") return std::nullopt;
    try {
        return _backend.RefuseUpload(FileId(head), head.Parameter(UPLOAD_SECRET_PARAMETER));
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-server: the head of PUT {:?} could not be checked: {}\n", head.path, error.what());
        return Backend::Refusal({EErrorCode::InternalServerError, "The server could not finish the request."});
    }
}

Reply HttpServer::Answer(const HttpRequest& request) const {
    if (IsUnwanted(request)) return {.status = 400, .mediaType = ""};
    try {
        if (request.method == "GET") return _backend.Download(FileId(request));
        if (request.method == "PUT") return AnswerPut(_backend, request);
        // IsUnwanted has turned away every method but GET, PUT and POST, so what is left is a
        // POST.
        return AnswerPost(_backend, request, _baseUrl);
    } catch (const std::exception& error) {
        // The debug format {:?} quotes the path and escapes control characters, so a path cannot
        // break up the log line.
        fmt::print(stderr, "velmora-server: {} {:?} failed: {}\n", request.method, request.path, error.what());
        return Backend::Refusal({EErrorCode::InternalServerError, "The server could not finish the request."});
    }
}

}  // namespace velmora::server
