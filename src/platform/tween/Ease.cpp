#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tavrelle {

namespace {

constexpr float kOvershoot = 1.70158F;

float OutPower(float time, float power) {
    return 1 - std::pow(1 - time, power);
}

float Back(float time) {
    return time * time * ((kOvershoot + 1) * time - kOvershoot);
}

/// A fall and three ever smaller hops, each a parabola.
float Bounce(float time) {
    const float x = time * 2.75F;
    const auto hop = [x](float middle, float low) { return (x - middle) * (x - middle) + low; };
    if (x < 1) return hop(0, 0);
    if (x < 2) return hop(1.5F, 0.75F);
    return x < 2.5F ? hop(2.25F, 0.9375F) : hop(2.625F, 0.984375F);
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InQuad: return time * time;
        case Ease::OutQuad: return OutPower(time, 2);
        case Ease::InOutQuad: return time < 0.5F ? 2 * time * time : 1 - 2 * (1 - time) * (1 - time);
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * time)) / 2;
        case Ease::OutCubic: return OutPower(time, 3);
        case Ease::OutQuart: return OutPower(time, 4);
        case Ease::OutQuint: return OutPower(time, 5);
        case Ease::OutExpo: return 1 - std::pow(2.F, -10 * time);
        case Ease::OutCirc: return std::sqrt(OutPower(time, 2));
        case Ease::InBack: return Back(time);
        case Ease::OutBack: return 1 - Back(1 - time);
        case Ease::OutBounce: return Bounce(time);
    }
    return time;
}

}  // namespace tavrelle
