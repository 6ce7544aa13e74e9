#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrelle {

/// Decides by its DER bytes whether a server's certificate is accepted.
using CertificateCheck = std::function<bool(std::string_view certificate)>;
/// Takes a reply's body piece by piece, in place of `WebResponse::body`.
using DownloadHandler = std::function<void(std::string_view bytes)>;

/// One part of a multipart form: a file when it has a file name, else a text field.
struct FormPart {
    std::string name;
    std::string content;
    std::optional<std::string> fileName;
};
using WebForm = std::vector<FormPart>;

/// One HTTP exchange to be made.
struct WebRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Sent in place of `body`.
    std::optional<WebForm> form;
    /// 0 waits without end.
    int timeoutSeconds = 0;
    /// Replaces the normal validation.
    CertificateCheck certificateCheck;
    DownloadHandler downloadHandler;
};

/// How an exchange ended.
struct WebResponse {
    /// Empty on success. A status of 400 or more is a failure too.
    std::string error;
    /// 0 when no reply came.
    long status = 0;
    /// Of a failure, only the start (`Web::kFailedBodyBytes`).
    std::string body;
    /// The value of the reply's Content-Type header.
    std::string contentType;
};

}  // namespace tavrelle
