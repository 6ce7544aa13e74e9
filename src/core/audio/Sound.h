#pragma once

namespace tavrelle {

/// The names of the sound clips.
struct Sound {
    static constexpr const char* kMusic = "背景音乐";
    static constexpr const char* kClaim = "领取";
    static constexpr const char* kDraw = "抽卡";
    static constexpr const char* kHero = "SSR";
    static constexpr const char* kStarUp = "升星";
};

}  // namespace tavrelle
