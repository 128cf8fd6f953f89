/*
 * Carries one request through libcurl and turns its end into an HttpResponse. The constructor sets
 * the options and joins the multi handle; AdvanceAll then moves every transfer on that handle,
 * Receive collects the body as it arrives, and Finish stores the outcome. libcurl holds a pointer
 * to the object as well as to its body and headers, so the object must stay at one address and
 * keep them unchanged until it is destroyed.
 */
#include "engine/net/HttpTransfer.h"

#include <stdexcept>

#include "engine/base/Console.h"

namespace velmora::inline engine {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
// One buffer is sent in each frame.
constexpr long UPLOAD_BUFFER_BYTES = 512 << 10;

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
    try {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        SetDestination();
        SetContent();
        SetLimits();
        const CURLMcode added = curl_multi_add_handle(_multi, _easy.get());
        if (added != CURLM_OK) throw std::runtime_error(curl_multi_strerror(added));
    } catch (const std::runtime_error& error) {
        // A failed set-up does not throw to the sender; it becomes a response with a transport
        // error, like a failure on the network.
        _response = HttpResponse{.transportError = error.what()};
    }
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_multi, _easy.get());
}

void HttpTransfer::AdvanceAll(CURLM* multi) {
    int count = 0;
    const CURLMcode result = curl_multi_perform(multi, &count);
    if (result != CURLM_OK) LogError("The network could not be polled: {}", curl_multi_strerror(result));

    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The pointer is the one that the constructor stored as CURLOPT_PRIVATE, which leads from
        // libcurl's handle back to the transfer.
        static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
}

// curl_easy_setopt takes variadic arguments and cannot convert them, so the value must have
// exactly the type that the option expects. That is why numbers are passed as 1L or cast to long
// or curl_off_t.
template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(_easy.get(), option, value);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
}

void HttpTransfer::SetDestination() {
    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, long{_request.method == EHttpMethod::Get && _request.headers.empty()});
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host that was asked for.
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // A proxy named in the environment cannot reach a server on this machine.
    if (_request.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
}

void HttpTransfer::SetContent() {
    for (const auto& [name, value] : _request.headers) AddHeader(name + ": " + value);
    // Without this, a large body waits a second for leave to be sent.
    AddHeader("Expect:");
    Set(CURLOPT_HTTPHEADER, _headers.get());
    // A GET stops here, so a body set on it is not sent.
    if (_request.method == EHttpMethod::Get) return;

    // With an explicit size the body may contain zero bytes, where libcurl would otherwise measure
    // it as a C string.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    // libcurl does not copy this data, so it reads from _request for as long as the transfer runs.
    // Setting it also makes the request a POST.
    Set(CURLOPT_POSTFIELDS, _request.body.data());
    Set(CURLOPT_UPLOAD_BUFFERSIZE, UPLOAD_BUFFER_BYTES);
    // A PUT is sent like the POST above, with only the method's name replaced.
    if (_request.method == EHttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
}

void HttpTransfer::SetLimits() {
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.connectTimeout.count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.totalTimeout.count()));
    // Together with the next option this ends a transfer that averages less than one byte a second
    // for the length of the stall time-out.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(_request.stallTimeout.count()));
    // Otherwise giving up on a name look-up waits for it to end, and the frame with it.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

void HttpTransfer::AddHeader(const std::string& line) {
    // Tickets come from the server, and a line break in one would start a header of its choosing.
    if (line.find_first_of("\r\n") != std::string::npos) throw std::runtime_error("A header holds a line break");
    curl_slist* first = curl_slist_append(_headers.get(), line.c_str());
    if (!first) throw std::runtime_error("Out of memory");
    // Appending to a list that has entries returns the same head, and resetting to it would free
    // the list while it is in use. Only the first header creates a new head to own.
    if (!_headers) _headers.reset(first);
}

void HttpTransfer::Finish(CURLcode result) {
    if (result != CURLE_OK) {
        // Receive causes this error by refusing bytes beyond the limit; what had arrived by then
        // is not passed on.
        const bool tooLarge = result == CURLE_WRITE_ERROR;
        _response = HttpResponse{.transportError = tooLarge ? "The reply is too large" : curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response = HttpResponse{.status = static_cast<int>(status), .body = std::move(_received)};
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // With a limit of 100 and 90 bytes held, 10 more are accepted, while 11 would make 101 and end
    // the transfer.
    if (self._received.size() + count > self._request.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    self._received.append(bytes, count);
    return count;
}

}  // namespace velmora::inline engine
