/*
 * Maps a tween's progress from 0 to 1 onto eased progress, with one stateless function per curve.
 * The in forms start slowly, the out forms end slowly, and the in-out forms join two halves at the
 * middle.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::Easing {

namespace {
constexpr double BACK_S = 1.70158;
} // namespace

double linear(double t)
{
    return t;
}
double quadIn(double t)
{
    return t * t;
}
double quadOut(double t)
{
    return -t * (t - 2);
}
// Works on doubled time, one half per branch: 0.25 gives 0.125 and 0.75 gives 0.875.
double quadInOut(double t)
{
    t *= 2;
    if (t < 1)
        return 0.5 * t * t;
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
}
double cubicIn(double t)
{
    return t * t * t;
}
// An odd power keeps the sign of t - 1, so adding 1 is enough to end at 1.
double cubicOut(double t)
{
    t -= 1;
    return t * t * t + 1;
}
double cubicInOut(double t)
{
    t *= 2;
    if (t < 1)
        return 0.5 * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t + 2);
}
double sineIn(double t)
{
    return 1 - std::cos(t * std::numbers::pi / 2);
}
double sineOut(double t)
{
    return std::sin(t * std::numbers::pi / 2);
}
double sineInOut(double t)
{
    return -0.5 * (std::cos(std::numbers::pi * t) - 1);
}
// Negative until t reaches about 0.63, with its lowest point near -0.1 at t = 0.42.
double backIn(double t)
{
    return t * t * ((BACK_S + 1) * t - BACK_S);
}
// The mirror of backIn, 1 - backIn(1 - t), so it passes 1 before settling.
double backOut(double t)
{
    t -= 1;
    return t * t * ((BACK_S + 1) * t + BACK_S) + 1;
}
double backInOut(double t)
{
    double s = BACK_S * 1.525;
    t *= 2;
    if (t < 1)
        return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}
double elasticOut(double t)
{
    // The ends are returned exactly: at t = 1 the formula would give about 1.0005.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const double p = 0.3, s = p / 4; // amplitude 1
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * std::numbers::pi) / p) + 1;
}
double elasticIn(double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const double p = 0.3, s = p / 4;
    t -= 1;
    return -(std::pow(2, 10 * t) * std::sin((t - s) * (2 * std::numbers::pi) / p));
}
double elasticInOut(double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const double p = 0.3 * 1.5, s = p / 4;
    // Time now runs from -1 to 1; both halves give 0.5 at 0, so they meet without a jump.
    t = t * 2 - 1;
    if (t < 0)
        return -0.5 * (std::pow(2, 10 * t) * std::sin((t - s) * (2 * std::numbers::pi) / p));
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * std::numbers::pi) / p) * 0.5 + 1;
}
double bounceOut(double t)
{
    if (t < 1 / 2.75)
        return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t)
{
    return 1 - bounceOut(1 - t);
}
double strongIn(double t)
{
    return t * t * t * t * t;
}
double strongOut(double t)
{
    t -= 1;
    return t * t * t * t * t + 1;
}

} // namespace platform::Easing
