#include "core/net/Request.h"

#include <algorithm>

#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

RunLocal<Action> defaultBeforeBroadcast;
RunLocal<Request::AfterBroadcast> defaultAfterBroadcast;

}  // namespace

Request::Request(std::string url)
    : beforeBroadcast(*defaultBeforeBroadcast),
      afterBroadcast(*defaultAfterBroadcast),
      httpRequest{.url = std::move(url)} {
    SetDefaultHeaderContentType();
}

void Request::SetDefaultBroadcast(Action before, AfterBroadcast after) {
    *defaultBeforeBroadcast = std::move(before);
    *defaultAfterBroadcast = std::move(after);
}

Request& Request::AddHeader(std::string key, std::string value) {
    auto& headers = httpRequest.headers;
    const auto found = std::ranges::find(headers, key, [](const auto& header) { return header.first; });
    return Set((found == headers.end() ? headers.emplace_back(std::move(key), "") : *found).second, std::move(value));
}

Request& Request::SetHeaders(HttpRequest::Headers headers, bool addContentType) {
    httpRequest.headers = std::move(headers);
    return addContentType ? SetDefaultHeaderContentType() : *this;
}

}  // namespace tavrelle
