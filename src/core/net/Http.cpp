#include "core/net/Http.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/data/StatusCode.h"
#include "core/net/ErrorPage.h"
#include "platform/engine/run/Wait.h"

namespace tavrelle {

Task<HttpResult> Http::Post(HttpRequest request) {
    WebRequest web{.method = WebRequest::Method::Post, .url = request.url};
    SetUploadBody(web, request);
    return Exchange(std::move(web), std::move(request));
}

Task<HttpResult> Http::Get(HttpRequest request) {
    WebRequest web{.url = GetUrl(request.url, request.parameters)};
    SetDownloadHandler(web, request);
    return Exchange(std::move(web), std::move(request));
}

Task<HttpResult> Http::Upload(HttpRequest request) {
    WebRequest web{.method = WebRequest::Method::Post, .url = request.url, .form = request.form};
    return Exchange(std::move(web), std::move(request));
}

std::string Http::GetUrl(std::string url, const JsonValue& parameters) {
    char separator = '?';
    for (const auto& parameter : parameters.items()) {
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), Web::Escape(parameter.key()),
                           Web::Escape(JsonDataExtension::Text(&parameter.value())));
    }
    return url;
}

void Http::SetUploadBody(WebRequest& web, const HttpRequest& request) {
    if (!request.parameters.empty()) web.body = JsonDataExtension::Write(request.parameters);
}

void Http::SetWWWForm(WebForm& form, const JsonValue& parameters) {
    for (const auto& parameter : parameters.items()) {
        if (parameter.key() != FILE && parameter.key() != FILENAME)
            form.push_back({parameter.key(), JsonDataExtension::Text(&parameter.value())});
    }
    const JsonValue* file = JsonDataExtension::GetValue(parameters, FILE);
    if (!file) return;
    const JsonValue* fileName = JsonDataExtension::GetValue(parameters, FILENAME);
    std::string bytes = file->is_binary() ? std::string(file->get_binary().begin(), file->get_binary().end())
                                          : JsonDataExtension::Text(file);
    form.push_back(
        {std::string(FILE), std::move(bytes), fileName ? JsonDataExtension::Text(fileName) : std::string(FILE)});
}

HttpResult Http::Return(WebResponse response) {
    if (!IsError(response)) return {.text = std::move(response.body)};
    // A gateway's page keeps the status, which decides what the player is asked to do next.
    std::string error = ErrorPage::IsPage(response.body)
                            ? ErrorPage::Text(response.body, response.contentType).value_or(response.error)
                            : std::move(response.error);
    return {true, std::move(error), response.status};
}

std::int64_t Http::NormalizedNetSpeed(std::int64_t ms, std::int64_t size) {
    return static_cast<std::int64_t>(1000.0 / static_cast<double>(std::max<std::int64_t>(ms, 1)) *
                                     static_cast<double>(size));
}

Task<HttpResult> Http::Exchange(WebRequest web, HttpRequest request) {
    if (!ConnectNetwork())
        co_return HttpResult{true, std::string(UnConnectNetwork), static_cast<int>(StatusCode::UnConnectNetwork)};
    SetRequestHeader(web, request);
    SetCertificateHandler(web, request);
    web.timeoutSeconds = GetTimeout(request.timeout);
    for (int triesLeft = GetTrytimes(request.trytimes) - 1;; --triesLeft) {
        WebResponse response = co_await Web::Send(web);
        if (!IsError(response) || triesLeft == 0) co_return Return(std::move(response));
        co_await Wait::Seconds(GetLoopDelay(request.loopDelay));
    }
}

}  // namespace tavrelle
