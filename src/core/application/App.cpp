/*
 * Reads the build's choices from its settings, answers questions about them and starts the game.
 * The constructor turns three settings into enum values, OnCreate publishes the object, and Init
 * waits for the loader before it runs the start-up slot. The static calls go through Instance, so
 * they throw until OnCreate has run.
 */
#include "core/application/App.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "core/application/EditorExtension.h"
#include "core/application/Slots.h"
#include "core/assets/Loader.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/system/Device.h"

namespace tavrelle {

namespace {

RunLocal<App*> instance;

constexpr const char* kAgeTip =
    "1）本游戏是一款卡牌放置类游戏，适用于年满12周岁及以上的用户，建议未成年人在家长监护下使用游戏产品。\n\n"
    "2）本游戏以水浒传故事为背景，有适量基于历史和现实事件的改编，但不会与现实生活相混淆。"
    "游戏玩法基于一定难度的思维判断，游戏中没有基于文字和语音的陌生人社交系统。\n\n"
    "3）本游戏中有用户实名认证系统，认证为未成年人的用户将接受以下管理：\n"
    "游戏中无收费内容。未成年人用户仅可在周五、周六、周日和法定节假日的20至21时进入游戏。\n\n"
    "4）本游戏以水浒传故事为主题，有助于传播中华传统文化，提升用户思维判断能力。";

template <class Enum>
void ReadChoice(const JsonValue& settings, std::string_view key, Enum& target) {
    // An absent or empty setting leaves the target at its default, while an unknown name throws.
    // For channelID, "WebGL" gives ChannelID::WebGL, but "webgl" throws because case counts.
    const std::string name = JsonDataExtension::Text(JsonDataExtension::GetValue(settings, key));
    if (!name.empty() && !boost::describe::enum_from_string(name.c_str(), target))
        throw std::invalid_argument(fmt::format("there is no {} named {}", key, name));
}

}  // namespace

App::App(JsonValue settings) : buildSettings(std::move(settings)) {
    ReadChoice(buildSettings, "EnvType", EnvType);
    ReadChoice(buildSettings, "channelID", channelID);
    ReadChoice(buildSettings, "publishChannelID", publishChannelID);
}

App& App::Instance() {
    if (!*instance) throw std::logic_error("there is no application object");
    return **instance;
}

std::string App::GetEnv() {
    // Gives "FollowSetting" when the build's settings name no EnvType.
    return boost::describe::enum_to_string(Instance().EnvType, "");
}

std::string App::AgeTipText() {
    const auto& fetch = Slots::Get().fetchAgeNotice;
    // Testing the slot last also keeps an empty std::function from being called, which would
    // throw.
    const bool asksChannel = Instance().channelID == ChannelID::Ohayoo && !EditorExtension::isEditor() && fetch;
    const std::string notice = asksChannel ? fetch() : "";
    // An empty answer from the channel falls back to the built-in text as well.
    return notice.empty() ? kAgeTip : notice;
}

std::string App::Setting(std::string_view key) {
    return JsonDataExtension::Text(JsonDataExtension::GetValue(Instance().buildSettings, key));
}

void App::OnCreate() {
    *instance = this;
    Device::Settings& settings = Device::GetSettings();
    settings.usageStatistics = false;
    settings.performanceReporting = false;
    settings.portraitOnly = true;
}

Task<> App::Init() {
    try {
        // The start-up slot runs only once this has completed. If either step throws a standard
        // exception, hasStarted stays false and the message is stored before the quit.
        co_await Loader::InitAsync();
        Call(Slots::Get().startUp);
        hasStarted = true;
    } catch (const std::exception& error) {
        failure = error.what();
        Device::Quit(EXIT_FAILURE);
    }
}

}  // namespace tavrelle
