/*
 * Carries one HTTP exchange on a libcurl easy handle, from a WebRequest to a WebResponse. The
 * constructor sets the options; libcurl then calls Receive with the body and Progress as time
 * passes, and TakeResponse turns the outcome and what was gathered into the reply. libcurl holds
 * plain pointers to the object, its request body, headers and certificate check, so a Transfer
 * must neither move nor die while its handle is in use. The handle is the last member and so is
 * destroyed first, before the header list and form it points to.
 */
#include "platform/engine/web/Transfer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <strings.h>

#include "platform/engine/run/Log.h"
#include "platform/engine/web/Web.h"

namespace tavrelle {

namespace {

constexpr long kFirstErrorStatus = 400;
constexpr curl_off_t kMicrosecondsPerSecond = 1'000'000;

// The verdict starts as a refusal and only the check's own answer changes it; a certificate that
// cannot be encoded (length 0 or less) is refused without asking.
int AskCertificateCheck(X509_STORE_CTX* store, void* check) {
    unsigned char* der = nullptr;
    const int length = i2d_X509(X509_STORE_CTX_get0_cert(store), &der);
    bool accepted = false;
    Log::Guarded([&] {
        accepted = length > 0 && (*static_cast<CertificateCheck*>(check))(
                                     {reinterpret_cast<char*>(der), static_cast<std::size_t>(length)});
    });
    // i2d_X509 allocated this buffer because der was null. The check got only a view of it, which
    // ends here.
    OPENSSL_free(der);
    X509_STORE_CTX_set_error(store, accepted ? X509_V_OK : X509_V_ERR_CERT_REJECTED);
    return accepted ? 1 : 0;
}

CURLcode InstallCertificateCheck(CURL*, void* context, void* check) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), AskCertificateCheck, check);
    return CURLE_OK;
}

std::string ErrorText(CURLcode outcome) {
    switch (outcome) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST: return std::string(Web::kCannotConnect);
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        // Receive brings this outcome about by returning 0 once a reply passes
        // Web::kMaxReplyBytes.
        case CURLE_WRITE_ERROR: return "Reply too large";
        default: return curl_easy_strerror(outcome);
    }
}

}  // namespace

Transfer::Transfer(WebRequest request) : request(std::move(request)) {
    Set(CURLOPT_URL, this->request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    Set(CURLOPT_NOSIGNAL, 1L);
    // 0 means no limit to libcurl, and a negative limit counts as 0.
    Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(this->request.timeoutSeconds, 0)));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
    Set(CURLOPT_XFERINFODATA, this);
    SetHeaders();
    if (this->request.method == WebRequest::Method::Post) SetBody();
    if (this->request.certificateCheck) SetCertificateCheck();
}

// Moves the body out, so it can be called only once. A write error with status 502 gives "HTTP
// 502" and the kept start of the body; the same outcome with status 200 gives only "Reply too
// large" and status 0.
WebResponse Transfer::TakeResponse(CURLcode outcome) {
    // Once a failure's status has come, a body cut short (by this end, a stall or a dropped connection) leaves the
    // status standing, with what came of the body. The request's own time-out stays a time-out.
    const bool bodyCutShort = Status() >= kFirstErrorStatus && outcome != CURLE_OPERATION_TIMEDOUT;
    if (outcome != CURLE_OK && !bodyCutShort) return {.error = ErrorText(outcome)};
    WebResponse response{.status = Status(), .body = std::move(body)};
    if (const char* type = nullptr; curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        response.contentType = type;
    if (response.status >= kFirstErrorStatus) response.error = fmt::format("HTTP {}", response.status);
    return response;
}

long Transfer::Status() const {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

void Transfer::SetHeaders() {
    const auto append = [this](const std::string& line) {
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    // Spares a large body the round trip of "100 Continue".
    append("Expect:");
    for (const auto& [name, value] : request.headers) {
        // A form's content type names its boundary, which only libcurl knows.
        if (request.form && strcasecmp(name.c_str(), "Content-Type") == 0) continue;
        append(fmt::format("{}: {}", name, value));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
}

void Transfer::SetBody() {
    if (!request.form) {
        // The size is given because the body may hold zero bytes, at which libcurl would otherwise
        // stop. The bytes themselves are not copied.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
        return;
    }
    form.reset(curl_mime_init(handle.get()));
    for (const FormPart& part : *request.form) {
        curl_mimepart* added = curl_mime_addpart(form.get());
        curl_mime_name(added, part.name.c_str());
        curl_mime_data(added, part.content.data(), part.content.size());
        if (part.fileName) curl_mime_filename(added, part.fileName->c_str());
    }
    Set(CURLOPT_MIMEPOST, form.get());
}

void Transfer::SetCertificateCheck() {
    Set(CURLOPT_SSL_CTX_FUNCTION, &InstallCertificateCheck);
    Set(CURLOPT_SSL_CTX_DATA, &request.certificateCheck);
    // libcurl's own comparison of the host name would otherwise refuse a certificate that the
    // check accepts.
    Set(CURLOPT_SSL_VERIFYHOST, 0L);
    // A connection that this check accepted is not to be shared with requests that check otherwise.
    Set(CURLOPT_FRESH_CONNECT, 1L);
    Set(CURLOPT_FORBID_REUSE, 1L);
    // A resumed TLS session sends no certificate, so the check would not be asked.
    Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // A handler gets every piece, whatever the status, and neither size limit applies.
    if (transfer.request.downloadHandler) {
        Log::Guarded([&] { transfer.request.downloadHandler({bytes, count}); });
        return count;
    }
    if (transfer.Status() >= kFirstErrorStatus) {
        // With 60 KiB kept and 16 KiB arriving, 4 KiB are added and the return of 0 ends the
        // exchange. The body never passes the cap, so the subtraction cannot wrap.
        const std::size_t kept = std::min(count, Web::kFailedBodyBytes - transfer.body.size());
        transfer.body.append(bytes, kept);
        // The rest would only cost the player time and data.
        return transfer.body.size() == Web::kFailedBodyBytes ? 0 : count;
    }
    // Counted before it is stored: a reply of exactly 16 MiB passes, and one byte more ends it.
    if ((transfer.received += count) > Web::kMaxReplyBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
}

int Transfer::Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.Status() < kFirstErrorStatus) return 0;
    // Both times are microseconds since the exchange began. A status at 1,500,000 and a clock at
    // 3,600,000 make 2,100,000, past the two seconds allowed. TakeResponse still reports the
    // status.
    curl_off_t statusCame = 0, now = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_STARTTRANSFER_TIME_T, &statusCame);
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_TOTAL_TIME_T, &now);
    // Any value but 0 ends the exchange.
    return now - statusCame >= Web::kFailedBodySeconds * kMicrosecondsPerSecond ? 1 : 0;
}

}  // namespace tavrelle
