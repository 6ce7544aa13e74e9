#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/JsonValue.h"
#include "core/net/HttpRequest.h"
#include "core/net/HttpResult.h"
#include "core/text/FormulaExtension.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/web/Web.h"
#include "platform/engine/web/WebRequest.h"

namespace tavrelle {

/// The transport under the server calls: the network check, the tries, and the request's body or query.
class Http {
public:
    static constexpr std::string_view UnConnectNetwork = "网络未连接!";
    /// The parameters that carry a file's bytes and its name into a form.
    static constexpr std::string_view FILE = "file";
    static constexpr std::string_view FILENAME = "fileName";

    static Task<HttpResult> Post(HttpRequest request);
    static Task<HttpResult> Get(HttpRequest request);
    static Task<HttpResult> Upload(HttpRequest request);

    static bool ConnectNetwork() { return Web::GetReachability() != Web::Reachability::None; }
    static bool ConnectDataNetwork() { return Web::GetReachability() == Web::Reachability::CarrierData; }
    static bool ConnectWifiOrCable() { return Web::GetReachability() == Web::Reachability::LocalNetwork; }

    static std::string GetUrl(std::string url, const JsonValue& parameters);
    static void SetRequestHeader(WebRequest& web, const HttpRequest& request) { web.headers = request.headers; }
    static void SetUploadBody(WebRequest& web, const HttpRequest& request);
    static void SetCertificateHandler(WebRequest& web, const HttpRequest& request) {
        web.certificateCheck = request.certificateCallback;
    }
    static void SetDownloadHandler(WebRequest& web, const HttpRequest& request) {
        web.downloadHandler = request.handler;
    }
    static void SetWWWForm(WebForm& form, const JsonValue& parameters);
    static int GetTrytimes(int n) { return std::max(n, 1); }
    static float GetLoopDelay(float d) { return std::max(d, 0.F); }
    static int GetTimeout(int t) { return t; }
    static bool IsError(const WebResponse& response) { return !response.error.empty(); }
    static HttpResult Return(WebResponse response);

    static std::string GetFormatSize(std::int64_t size, std::string_view space = "") {
        return FormulaExtension::FormatSize(size, space);
    }
    /// Bytes per second.
    static std::int64_t NormalizedNetSpeed(std::int64_t ms, std::int64_t size);

private:
    static Task<HttpResult> Exchange(WebRequest web, HttpRequest request);
};

}  // namespace tavrelle
