#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "platform/engine/run/Task.h"
#include "platform/engine/web/WebRequest.h"

namespace tavrelle {

/// One request as libcurl carries it out.
class Transfer {
public:
    explicit Transfer(WebRequest request);

    CURL* Handle() const { return handle.get(); }
    WebResponse TakeResponse(CURLcode outcome);

    Completion<WebResponse> completion;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle.get(), option, value);
    }
    void SetHeaders();
    void SetBody();
    void SetCertificateCheck();
    /// The reply's HTTP status, as soon as its headers have come; 0 before.
    long Status() const;
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
    /// Ends a failure whose body has not come whole within `Web::kFailedBodySeconds` of its status.
    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    WebRequest request;
    std::string body;
    std::size_t received = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace tavrelle
