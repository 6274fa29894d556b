#pragma once

namespace platform {

// Easing curves over normalised time t in [0, 1], in the usual Penner form; overshooting curves
// (back, elastic) are left unclamped.
using Ease = double (*)(double t);

namespace Easing {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backIn(double t); // overshoot s = 1.70158
double backOut(double t);
double backInOut(double t);
double elasticIn(double t); // amplitude 1, period 0.3
double elasticOut(double t);
double elasticInOut(double t);
double bounceOut(double t);
double bounceIn(double t);
double strongOut(double t); // quintic
double strongIn(double t);
} // namespace Easing

} // namespace platform
