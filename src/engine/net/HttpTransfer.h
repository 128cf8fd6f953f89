#pragma once

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace velmora::inline engine {

/// One request on its way, as a member of a libcurl multi handle. Only `Http` uses it.
class HttpTransfer {
public:
    /// A request that cannot be started is finished at once, with a transport error.
    HttpTransfer(CURLM* multi, HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Moves every transfer of the multi handle on, as far as it can go without waiting.
    static void AdvanceAll(CURLM* multi);

    bool IsFinished() const { return _response.has_value(); }
    HttpResponse TakeResponse() { return std::move(_response.value()); }

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetDestination();
    void SetContent();
    void SetLimits();
    void AddHeader(const std::string& line);
    void Finish(CURLcode result);
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    CURLM* _multi;
    HttpRequest _request;
    std::string _received;
    std::optional<HttpResponse> _response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace velmora::inline engine
