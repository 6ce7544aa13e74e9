#pragma once

#include <boost/describe/enum.hpp>

namespace tavrelle {

/// Which servers a build talks to. With `FollowSetting` the settings asset decides.
enum class EnvType { Localhost, LAN, Development, Production, FollowSetting };
BOOST_DESCRIBE_ENUM(EnvType, Localhost, LAN, Development, Production, FollowSetting)

/// The channel of a build: it decides the login, the SDK and the consent rules.
enum class ChannelID { TapTap = 1, 好游快爆 = 2, Ohayoo = 3, 摸摸鱼 = 4, m4399 = 5, WebGL = 100, WeChat = 101 };
BOOST_DESCRIBE_ENUM(ChannelID, TapTap, 好游快爆, Ohayoo, 摸摸鱼, m4399, WebGL, WeChat)

/// The publishing channel that is reported to the user centre.
enum class 发包渠道 {
    TapTap = 1,
    好游快爆 = 2,
    光环助手 = 3,
    酷酷跑 = 4,
    Ohayoo = 5,
    摸摸鱼 = 6,
    m4399 = 7,
    WebGL = 100,
    WeChat = 101,
    AppStore = 999
};
BOOST_DESCRIBE_ENUM(发包渠道, TapTap, 好游快爆, 光环助手, 酷酷跑, Ohayoo, 摸摸鱼, m4399, WebGL, WeChat, AppStore)

}  // namespace tavrelle
