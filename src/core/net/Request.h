#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Item.h"
#include "core/data/JsonValue.h"
#include "core/net/HttpRequest.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/web/WebRequest.h"

namespace tavrelle {

/// One server call being put together. Every setter returns the request.
class Request {
public:
    using AfterBroadcast = std::function<std::vector<Item>()>;

    explicit Request(std::string url);
    /// The hooks that every request made from now on starts with.
    static void SetDefaultBroadcast(Action before, AfterBroadcast after);

    Request& SetParseJson(bool value) { return Set(isParseJson, value); }
    Request& SetShowLock(bool value) { return Set(isShowLock, value); }
    Request& SetLockDelay(float seconds) { return Set(lockDelay, seconds); }
    Request& SetTimeout(int seconds) { return Set(httpRequest.timeout, seconds); }
    Request& SetTrytimes(int times) { return Set(httpRequest.trytimes, times); }
    Request& SetLoopDelay(float seconds) { return Set(httpRequest.loopDelay, seconds); }
    Request& SetCertificateCallback(CertificateCheck check) {
        return Set(httpRequest.certificateCallback, std::move(check));
    }
    Request& SetDownloadHandler(DownloadHandler handler) { return Set(httpRequest.handler, std::move(handler)); }
    Request& SetForm(std::optional<WebForm> form) { return Set(httpRequest.form, std::move(form)); }

    Request& AddHeader(std::string key, std::string value);
    Request& SetDefaultHeaderContentType() { return AddHeader("Content-Type", "application/json;charset=utf-8"); }
    Request& AddHeaderToken(std::string_view token) {
        return AddHeader("Authorization", "Bearer " + std::string(token));
    }
    Request& SetHeaders(HttpRequest::Headers headers, bool addContentType = true);
    /// Parameters are sent in the order in which they were first added.
    Request& AddParameters(const std::string& key, JsonValue value) {
        return Set(httpRequest.parameters[key], std::move(value));
    }
    Request& SetParameters(JsonValue parameters) { return Set(httpRequest.parameters, std::move(parameters)); }
    const HttpRequest& GetHttpRequest() const { return httpRequest; }

    Request& SetBeforeBroadcast(Action hook) { return Set(beforeBroadcast, std::move(hook)); }
    Request& SetAfterBroadcast(AfterBroadcast hook) { return Set(afterBroadcast, std::move(hook)); }
    Request& AddBroadcast(Action hook) { return Set(broadcastList.emplace_back(), std::move(hook)); }

    /// Seconds until the busy overlay can be seen.
    float lockDelay = 0.5F;
    bool isShowLock = true;
    /// Otherwise the call only tells success from failure.
    bool isParseJson = true;
    /// Around the broadcast of a successful reply's records. What the second returns becomes `Result::items`.
    Action beforeBroadcast;
    AfterBroadcast afterBroadcast;
    std::vector<Action> broadcastList;

private:
    template <class T>
    Request& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    HttpRequest httpRequest;
};

}  // namespace tavrelle
