#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/application/Channels.h"
#include "core/data/JsonValue.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Behaviour.h"

namespace tavrelle {

/// The application object: what kind of build this is. On its first frame it starts the game.
class App final : public Behaviour {
public:
    static constexpr const char* AppName = "Tavrelle";
    static constexpr const char* bundleVersion = "1.1.28";
    static constexpr int bundleVersionCode = 38;

    /// `buildSettings` is the object in assets/settings/BuildSettings.json.
    explicit App(JsonValue buildSettings);
    static App& Instance();
    static std::string GetEnv();
    static std::string AgeTipText();
    /// A text of the build's settings, such as an SDK's client identifier; empty when it is not set.
    static std::string Setting(std::string_view key);
    static std::string PrivacyUrl() { return Setting("PrivacyUrl"); }
    static std::string QQGroup() { return Setting("QQGroup"); }
    static std::string QQCode() { return Setting("QQCode"); }

    /// Why start-up failed, if it did. The game then quits.
    const std::optional<std::string>& Failure() const { return failure; }
    bool HasStarted() const { return hasStarted; }

    tavrelle::EnvType EnvType = tavrelle::EnvType::FollowSetting;
    ChannelID channelID = ChannelID::TapTap;
    发包渠道 publishChannelID = 发包渠道::TapTap;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    Task<> Init();

    JsonValue buildSettings;
    std::optional<std::string> failure;
    bool hasStarted = false;
};

}  // namespace tavrelle
