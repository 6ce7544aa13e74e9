/*
 * Carries a server call from its request to the dispatch of its reply. Post, Get and Upload pass
 * through Send, which counts the call, awaits the transport and hands a JSON reply to Broadcast,
 * while a transport failure goes to the error event and the message callback instead. Broadcast
 * also works alone on a text, and without a request no hooks run. The counters, the token and the
 * UI callbacks sit in one shared state, where a new registration replaces the one before it.
 */
#include "core/net/BaseController.h"

#include <map>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/application/AppSettings.h"
#include "core/data/GameEvent.h"
#include "core/data/StatusCode.h"
#include "core/events/EventCenter.h"
#include "core/text/StringExtension.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/web/Web.h"
#include "platform/widgets/text/Markup.h"

namespace tavrelle {

namespace {

using Json = JsonDataExtension;

// Open and Close change both counters by the same isShowLock test, so a request's flag must not
// change between the two.
struct State {
    std::function<void(float)> openCb;
    Action closeCb;
    std::function<void(const std::string&)> msgCb;
    std::function<void(Milliseconds)> timestampCb;
    int httpNum = 0;
    int useOpenHttpNum = 0;
    std::string accessToken;
};
RunLocal<State> state;

void Open(const Request& request) {
    ++state->httpNum;
    if (!request.isShowLock) return;
    ++state->useOpenHttpNum;
    // Guarded because Send calls Open before its try block: an exception from the overlay callback
    // would leave the counters raised with no Close to lower them.
    Log::Guarded([&] { Call(state->openCb, request.lockDelay); });
}

void Close(const Request& request) {
    --state->httpNum;
    // The lock count drops only for requests that raised it. With two locked calls in flight, the
    // first to end takes it from 2 to 1 and the overlay stays; the second takes it to 0 and closes
    // it.
    if (request.isShowLock && --state->useOpenHttpNum <= 0) Call(state->closeCb);
}

void ShowMessage(const Result& result) {
    // The message is the server's text, not markup: only the red is the client's own.
    Call(state->msgCb, StringExtension::Red(Markup::Escape(result.message)));
}

void RaiseError(const Result& result) {
    EventCenter::Broadcast(GameEvent::errorEvent, result.code, result.message);
}

// Needs httpResult to be set, since value() throws on an empty one. The HTTP response code goes
// into the same field as the server's own status codes, so listeners of the error event meet both
// kinds.
void ReportTransportFailure(Result& result) {
    const HttpResult& failure = result.httpResult.value();
    result.code = static_cast<StatusCode>(failure.responseCode);
    result.message = failure.error;
    if (failure.error == Web::kCannotConnect) {
        result.code = StatusCode::CannotConnectToDestinationHost;
        result.message = "无法连接服务器，请检查网络或联系管理员";
    } else if (result.code == StatusCode::Unauthorized || result.code == StatusCode::Forbidden) {
        result.message = "授权已过期，请重新登录";
    }
    RaiseError(result);
    ShowMessage(result);
}

/// Servers and proxies may frame a reply with line breaks or blanks, and some editors and frameworks put a byte-order
/// mark before it: none of these say anything of what it holds.
std::string_view TrimmedReply(std::string_view text) {
    // The mark is looked for at the very start, before blanks are trimmed; the view returned still
    // points into the caller's text.
    if (text.starts_with(StringExtension::kUtf8ByteOrderMark))
        text.remove_prefix(StringExtension::kUtf8ByteOrderMark.size());
    return StringExtension::Trimmed(text);
}

std::optional<JsonValue> ParseReply(std::string_view reply) {
    const std::string_view text = TrimmedReply(reply);
    // A cheap test of the outer brackets keeps plain text, HTML, an empty reply or one cut off
    // before its last bracket from reaching the parser. A bare number or string is refused too,
    // even though it is valid JSON.
    const bool framed =
        (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
    return framed ? Json::Parse(text) : std::nullopt;
}

std::string MessageOf(const JsonValue& reply) {
    const JsonValue* message = Json::GetValue(reply, "message");
    if (!message || !message->is_array()) return Json::Text(message);
    std::vector<std::string> parts;
    for (const JsonValue& part : *message) parts.push_back(Json::Text(&part));
    // ["a", "b"] becomes "a;b", and an empty array an empty message.
    return fmt::format("{}", fmt::join(parts, ";"));
}

// Records go out by ascending change number, not in reply order. A multimap keeps equal keys in
// the order of insertion, so changes 7, 3, 7 are sent as 3, then the first 7, then the second. The
// map holds pointers into the result's JSON, which must stay unchanged until the loop ends.
void DispatchRecords(const Result& result) {
    std::multimap<int, const JsonValue*> ascending;
    for (const JsonValue& record : result.Records()) {
        const JsonValue* change = Json::GetValue(record, "change");
        const JsonValue* data = Json::GetValue(record, "data");
        if (change && data) ascending.emplace(Json::Int(change), data);
    }
    for (const auto& record : ascending) {
        const auto event = static_cast<GameEvent>(record.first);
        // An unnamed event is logged but still broadcast.
        if (!IsNamedEvent(event)) Log::Warning(fmt::format("未定义的事件:{}", record.first));
        // A record that a listener chokes on must not cost the player the rest of the reply.
        Log::Guarded([&] { EventCenter::Broadcast(event, *record.second); });
    }
}

// The order is a contract with callers: beforeBroadcast sees the state before the change records,
// while afterBroadcast and the hooks of broadcastList see it after their listeners have run.
void Apply(Result& result, const Request* request) {
    if (request) Call(request->beforeBroadcast);
    DispatchRecords(result);
    if (!request) return;
    if (request->afterBroadcast) result.SetItems(request->afterBroadcast());
    for (const Action& hook : request->broadcastList) Call(hook);
}

}  // namespace

Result BaseController::Broadcast(std::string_view text, Result result, const Request* request) {
    if (auto reply = ParseReply(text)) {
        result.SetJsonData(std::move(*reply));
        const JsonValue* status = Json::GetValue(result.jsonData, "statusCode");
        // "statusCode" wins over "code" when a reply holds both.
        result.SetCode(static_cast<StatusCode>(Json::Int(status ? status : Json::GetValue(result.jsonData, "code"))));
        if (result.code != StatusCode::Success) result.SetMessage(MessageOf(result.jsonData));
    } else {
        result.SetCode(StatusCode::JSONParsingExceptions);
        result.SetMessage("Json解析异常");
    }

    if (result.code == StatusCode::Success) {
        result.SetOk();
        if (result.GetData()) Apply(result, request);
    } else {
        ShowMessage(result);
    }
    // Also done for a refused reply, so the server's time arrives whatever the status.
    if (const auto timestamp = Json::Integer(Json::GetValue(result.jsonData, "timestamp")))
        Call(state->timestampCb, *timestamp);
    if (!result.IsOk()) RaiseError(result);
    return result;
}

void BaseController::SetAccessToken(std::string token) {
    state->accessToken = std::move(token);
}
const std::string& BaseController::GetAccessToken() {
    // The reference leads into the shared state, so a later SetAccessToken shows through it.
    return state->accessToken;
}
void BaseController::OnOpenUI(std::function<void(float)> openCb) {
    state->openCb = std::move(openCb);
}
void BaseController::OnCloseUI(Action closeCb) {
    state->closeCb = std::move(closeCb);
}
void BaseController::OnMsg(std::function<void(const std::string&)> msgCb) {
    state->msgCb = std::move(msgCb);
}
void BaseController::OnTime(std::function<void(Milliseconds)> timestampCb) {
    state->timestampCb = std::move(timestampCb);
}
int BaseController::httpNum() {
    return state->httpNum;
}
int BaseController::useOpenHttpNum() {
    return state->useOpenHttpNum;
}

Request BaseController::GameRequest(std::string_view path, JsonValue parameters) {
    return Request(AppSettings::gameServer() + std::string(path))
        .AddHeaderToken(GetAccessToken())
        .SetParameters(std::move(parameters));
}

// The request is taken by value so that it lives in the coroutine's frame across the await;
// Broadcast is given a pointer to it afterwards.
Task<Result> BaseController::Send(Request request, Task<HttpResult> (*transport)(HttpRequest)) {
    Open(request);
    Result result;
    try {
        result.httpResult = co_await transport(request.GetHttpRequest());
    } catch (...) {
        Close(request);
        throw;
    }
    // Closed before the reply is handled, so listeners and hooks find this call no longer counted.
    Close(request);

    if (!result.httpResult->IsOk()) {
        ReportTransportFailure(result);
    } else if (request.isParseJson) {
        // Copied because the next line moves the result away, and a view of its text would then
        // point into a moved-from string.
        const std::string text = result.httpResult->text;
        result = Broadcast(text, std::move(result), &request);
    } else {
        result.SetOk();
        result.SetCode(StatusCode::Success);
    }
    co_return result;
}

Request BaseController::ToRequest(const LongForm& call) {
    std::string url = call.url.empty() ? AppSettings::gameServer() : call.url;
    // Empty pieces add no slash: an empty action with method "Login" gives the address followed by
    // "/Login".
    for (const std::string& piece : {call.action, call.method}) {
        if (!piece.empty()) url += "/" + piece;
    }
    return Request(url)
        .SetParameters(call.parames)
        .SetForm(call.form)
        .SetHeaders(call.headers)
        .SetParseJson(call.parseJson)
        .SetShowLock(call.showLock)
        .SetTimeout(call.timeout)
        .SetTrytimes(call.trytimes)
        .SetCertificateCallback(call.certificateCallback)
        .SetDownloadHandler(call.handler);
}

}  // namespace tavrelle
