#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/net/Http.h"
#include "core/net/HttpRequest.h"
#include "core/net/HttpResult.h"
#include "core/net/Request.h"
#include "core/net/Result.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/web/WebRequest.h"

namespace tavrelle {

/// The envelope around every server call: the busy overlay, the reply's status, the dispatch of its change records,
/// the server's time and the failure tips. The classes of server calls derive from it.
class BaseController {
public:
    static constexpr int TimeOut = 10;

    /// The long form of a call: an address put together from its pieces, without a token.
    struct LongForm {
        /// Empty for the game server.
        std::string url;
        std::string action;
        std::string method;
        JsonValue parames;
        std::optional<WebForm> form;
        HttpRequest::Headers headers;
        bool parseJson = true;
        bool showLock = true;
        int timeout = TimeOut;
        int trytimes = 1;
        CertificateCheck certificateCallback;
        DownloadHandler handler;
    };

    static Task<Result> Post(Request request) { return Send(std::move(request), Http::Post); }
    static Task<Result> Get(Request request) { return Send(std::move(request), Http::Get); }
    static Task<Result> Upload(Request request) { return Send(std::move(request), Http::Upload); }
    static Task<Result> Post(const LongForm& call) { return Post(ToRequest(call)); }
    static Task<Result> Get(const LongForm& call) { return Get(ToRequest(call)); }
    static Task<Result> Upload(const LongForm& call) { return Upload(ToRequest(call)); }

    /// Reads one reply text, and dispatches it.
    static Result Broadcast(std::string_view text, Result result = {}, const Request* request = nullptr);

    static void SetAccessToken(std::string token);
    static const std::string& GetAccessToken();
    /// Shows the busy overlay after so many seconds.
    static void OnOpenUI(std::function<void(float)> openCb);
    static void OnCloseUI(Action closeCb);
    static void OnMsg(std::function<void(const std::string&)> msgCb);
    static void OnTime(std::function<void(Milliseconds)> timestampCb);

    /// Calls in flight, and those of them that keep the overlay up.
    static int httpNum();
    static int useOpenHttpNum();

protected:
    /// A request to the game server that carries the access token.
    static Request GameRequest(std::string_view path, JsonValue parameters = {});

private:
    static Task<Result> Send(Request request, Task<HttpResult> (*transport)(HttpRequest));
    static Request ToRequest(const LongForm& call);
};

}  // namespace tavrelle
