#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/JsonValue.h"
#include "platform/engine/web/WebRequest.h"

namespace tavrelle {

/// The description of one exchange.
struct HttpRequest {
    using Headers = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    /// Seconds for each try.
    int timeout = 15;
    int trytimes = 1;
    /// Seconds between tries.
    float loopDelay = 0;
    CertificateCheck certificateCallback;
    /// For GET only.
    DownloadHandler handler;
    Headers headers;
    /// An object, or null for none.
    JsonValue parameters;
    std::optional<WebForm> form;
};

}  // namespace tavrelle
