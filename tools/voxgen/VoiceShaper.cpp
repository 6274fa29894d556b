/*
 * Shapes mono speech in stages, each taking samples and returning a new vector, with no state kept
 * between calls. The signal loses its lowest frequencies, moves to the output rate, is brightened,
 * cut down to the voice, and then measured, scaled and limited. The order matters: trimming and
 * loudness work on the brightened sound at OUTPUT_RATE, and the limiter comes last because the
 * gain can push peaks past the ceiling.
 */
#include "voxgen/VoiceShaper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace voxgen {

namespace {

constexpr double PI = 3.14159265358979323846;

// First-order high-pass: y[n] = a * (y[n-1] + x[n] - x[n-1]).
std::vector<float> highPass(const std::vector<float>& x, int rate, double cutoffHz)
{
    const double rc = 1.0 / (2 * PI * cutoffHz);
    const double dt = 1.0 / rate;
    const double a = rc / (rc + dt);
    std::vector<float> y(x.size());
    double prevX = 0, prevY = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // prevX must still hold the previous input here, so it is updated only afterwards. A
        // constant input adds nothing after its first sample and the output decays by the factor
        // a, which removes a DC offset.
        prevY = a * (prevY + x[i] - prevX);
        prevX = x[i];
        y[i] = static_cast<float>(prevY);
    }
    return y;
}

// A gentle lift of the upper voice (a first-order high shelf): brighter without hiss.
std::vector<float> brighten(const std::vector<float>& x, int rate)
{
    // 3 dB is an amplitude factor of about 1.41, so about 0.41 of the upper band is added to the
    // unchanged signal.
    const double lift = std::pow(10.0, 3.0 / 20.0) - 1.0;
    auto upper = highPass(x, rate, 2500);
    std::vector<float> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        y[i] = static_cast<float>(x[i] + lift * upper[i]);
    return y;
}

double blockPower(const std::vector<float>& x, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(x[i]) * x[i];
    return to > from ? sum / static_cast<double>(to - from) : 0;
}

double toDb(double power)
{
    // Power takes 10 * log10, not 20. Zero power becomes -infinity, which fails every loudness
    // gate.
    return power > 0 ? 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

// Peaks above the knee are bent smoothly towards the ceiling; below it nothing changes.
float softLimit(float v)
{
    constexpr double knee = 0.7;
    const double a = std::abs(v);
    if (a <= knee)
        return v;
    const double room = VoiceShaper::PEAK_CEILING - knee;
    // tanh has slope 1 at zero, so the curve leaves the knee without a corner. An input of 0.9
    // gives 0.7 + 0.2 * tanh(1), about 0.85.
    const double bent = knee + room * std::tanh((a - knee) / room);
    return static_cast<float>(v < 0 ? -bent : bent);
}

} // namespace

std::vector<float> VoiceShaper::resample(const std::vector<float>& x, int fromRate, int toRate)
{
    if (fromRate == toRate || x.empty())
        return x;
    // Windowed sinc (Blackman), cut off just below the lower of the two Nyquist limits.
    constexpr int halfWidth = 24;
    const double ratio = static_cast<double>(fromRate) / toRate;
    const double cutoff = 0.95 * std::min(1.0, 1.0 / ratio);
    const auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(x.size()) / ratio));
    std::vector<float> y(outFrames);
    // A lower cutoff widens the sinc and raises its sum; this factor brings the gain for low
    // frequencies back to about 1.
    const double scale = cutoff;
    // The reach grows as the cutoff falls: halving the rate gives a cutoff of 0.475 and 51 taps a
    // side, against 26 when the rate goes up.
    const int taps = static_cast<int>(std::ceil(halfWidth / cutoff));
    for (std::size_t n = 0; n < outFrames; ++n) {
        const double t = static_cast<double>(n) * ratio;
        const auto centre = static_cast<long long>(std::floor(t));
        double sum = 0;
        for (long long k = centre - taps + 1; k <= centre + taps; ++k) {
            // Input beyond either end counts as silence.
            if (k < 0 || k >= static_cast<long long>(x.size()))
                continue;
            const double d = t - static_cast<double>(k);
            const double w = d / (taps + 1);
            if (std::abs(w) >= 1)
                continue;
            const double window = 0.42 + 0.5 * std::cos(PI * w) + 0.08 * std::cos(2 * PI * w);
            const double arg = PI * d * cutoff;
            const double sinc = arg == 0 ? 1 : std::sin(arg) / arg;
            sum += x[static_cast<std::size_t>(k)] * sinc * window * scale;
        }
        y[n] = static_cast<float>(sum);
    }
    return y;
}

std::vector<float> VoiceShaper::trimSilence(const std::vector<float>& x, int rate)
{
    const auto window = static_cast<std::size_t>(rate / 100); // 10 ms
    if (x.size() < window)
        return {};
    std::vector<double> powers;
    for (std::size_t at = 0; at + window <= x.size(); at += window)
        powers.push_back(blockPower(x, at, at + window));
    const double loudest = *std::max_element(powers.begin(), powers.end());
    // Past this check the loudest window itself reaches the threshold below, so first and last are
    // always set.
    if (loudest <= 1e-12)
        return {};
    // 45 dB under the loudest part still catches soft "f" and "s" sounds at the edges.
    const double threshold = loudest * std::pow(10.0, -45.0 / 10.0);
    std::size_t first = powers.size(), last = 0;
    for (std::size_t i = 0; i < powers.size(); ++i)
        if (powers[i] >= threshold) {
            first = std::min(first, i);
            last = i;
        }
    const auto lead = static_cast<std::size_t>(LEAD_IN_SECONDS * rate);
    const auto tail = static_cast<std::size_t>(TAIL_SECONDS * rate);
    // The sizes are unsigned, so they are compared before subtracting; a voice that starts within
    // the lead-in would otherwise wrap to a huge offset.
    const std::size_t from = first * window > lead ? first * window - lead : 0;
    const std::size_t to = std::min(x.size(), (last + 1) * window + tail);
    std::vector<float> y(x.begin() + static_cast<std::ptrdiff_t>(from), x.begin() + static_cast<std::ptrdiff_t>(to));
    // Short fades so the cut edges never click.
    const auto fadeIn = std::min(y.size(), static_cast<std::size_t>(0.005 * rate));
    const auto fadeOut = std::min(y.size(), static_cast<std::size_t>(0.03 * rate));
    for (std::size_t i = 0; i < fadeIn; ++i)
        y[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    // Runs backwards from the last sample, which becomes 0.
    for (std::size_t i = 0; i < fadeOut; ++i)
        y[y.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    return y;
}

double VoiceShaper::loudnessDb(const std::vector<float>& x, int rate)
{
    const auto block = static_cast<std::size_t>(0.4 * rate);
    const auto hop = block / 4;
    std::vector<double> powers;
    if (x.size() <= block) {
        powers.push_back(blockPower(x, 0, x.size()));
    } else {
        for (std::size_t at = 0; at + block <= x.size(); at += hop)
            powers.push_back(blockPower(x, at, at + block));
    }
    // Averages power, not decibels, over the blocks above the floor; 0 means that none passed.
    auto gatedMean = [&](double floorDb) {
        double sum = 0;
        int n = 0;
        for (double p : powers)
            if (toDb(p) > floorDb) {
                sum += p;
                ++n;
            }
        return n ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0)
        return -std::numeric_limits<double>::infinity();
    // The second gate keeps pauses from pulling the result down: blocks at -20 and -40 dB average
    // about -23 dB, so the gate lies near -33 dB, only the first block counts and the result is
    // -20 dB.
    return toDb(gatedMean(toDb(absolute) - 10));
}

double VoiceShaper::peak(const std::vector<float>& x)
{
    double p = 0;
    for (float v : x)
        p = std::max(p, static_cast<double>(std::abs(v)));
    return p;
}

std::vector<float> VoiceShaper::shape(const std::vector<float>& mono, int rate)
{
    auto y = highPass(mono, rate, 70);
    y = resample(y, rate, OUTPUT_RATE);
    y = brighten(y, OUTPUT_RATE);
    y = trimSilence(y, OUTPUT_RATE);
    const double loudness = loudnessDb(y, OUTPUT_RATE);
    // Silence measures as -infinity, which would make the gain infinite.
    if (!std::isfinite(loudness))
        return y;
    // The gain acts on amplitude, hence 20: speech at -26 dB needs 6 dB more, a factor of about 2.
    const auto gain = static_cast<float>(std::pow(10.0, (TARGET_LOUDNESS_DB - loudness) / 20.0));
    for (auto& v : y)
        v = softLimit(v * gain);
    return y;
}

} // namespace voxgen
