/*
 * Synthesises one note at a time as a mono float buffer. renderNote checks the ranges and passes
 * the note to the function for its voice. The pitched voices and the click sum sines through
 * partials, while swoosh and shaker filter seeded noise and scale the result to a peak of 1.
 * Filters and generators live inside a single call, so notes share no state and the same Note
 * gives the same samples.
 */
#include "soundgen/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace soundgen {

namespace {

// Partials above this many Hz are left out; half the sample rate, 22050 Hz, is where they would
// start to alias.
constexpr double NYQUIST_GUARD = 16000;

struct Partial {
    double ratio, amp, decay; // decay: time constant in seconds, 0 for none
};

std::size_t framesOf(double seconds)
{
    // At least one frame, since callers write to out.back().
    return static_cast<std::size_t>(std::max(1.0, std::round(seconds * SAMPLE_RATE)));
}

// 0 -> 1 over `len` seconds on a raised cosine.
double rise(double t, double len)
{
    // Tested first so that a zero len jumps straight to 1 instead of reaching the division.
    if (t >= len)
        return 1;
    if (t <= 0)
        return 0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / len);
}

// Attack, hold until holdEnd, then release to exact silence.
double envelope(double t, double attack, double holdEnd, double release)
{
    double e = rise(t, attack);
    if (t > holdEnd)
        e *= 1 - rise(t - holdEnd, release);
    return e;
}

class Noise {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced.
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
    double next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<double>(_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t _state;
};

// Zero-delay-feedback state-variable band-pass: stays stable while its centre moves.
class BandPass {
public:
    double process(double x, double centre, double q)
    {
        // The centre is capped at 19845 Hz because tan grows without bound as the centre nears
        // half the sample rate.
        const double g = std::tan(std::numbers::pi * std::min(centre, 0.45 * SAMPLE_RATE) / SAMPLE_RATE);
        const double k = 1 / q;
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = x - _ic2;
        const double v1 = a1 * _ic1 + a2 * v3;
        const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
        _ic1 = 2 * v1 - _ic1;
        _ic2 = 2 * v2 - _ic2;
        return v1;
    }

private:
    double _ic1 = 0, _ic2 = 0;
};

class OnePole {
public:
    explicit OnePole(double cutoff) : _a(1 - std::exp(-2 * std::numbers::pi * cutoff / SAMPLE_RATE)) {}
    double lowpass(double x) { return _y += _a * (x - _y); }

private:
    double _a;
    double _y = 0;
};

void normalise(std::vector<float>& s)
{
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (float& v : s)
            v /= peak;
}

// Decaying partials over one fundamental, shaped by an attack and a release at the end.
std::vector<float> partials(const std::vector<Partial>& parts, double freq, double total, double attack, double holdEnd,
                            double release, double glideTo = 0, double glideLen = 0)
{
    std::vector<float> out(framesOf(total));
    // Each partial's decay as a per-sample factor, applied as it goes.
    std::vector<double> level, factor;
    for (const auto& p : parts) {
        level.push_back(p.amp);
        // Multiplying by this once per sample brings the level down to 1/e after decay seconds; a
        // decay of 0 means a steady partial.
        factor.push_back(p.decay > 0 ? std::exp(-1.0 / (p.decay * SAMPLE_RATE)) : 1.0);
    }
    // Using the highest pitch of a glide settles each partial once for the whole note, so none
    // cuts in or out midway. At 3000 Hz ratio 5 sounds (15000) and ratio 7 is dropped (21000).
    const double topFreq = glideTo > 0 ? std::max(freq, glideTo) : freq;
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / SAMPLE_RATE;
        // A glide moves by equal ratios in equal times: from 440 to 880 Hz it passes 622 Hz at the
        // halfway point, and it stays at the target once glideLen is over.
        double f = freq;
        if (glideTo > 0 && glideLen > 0)
            f = freq * std::pow(glideTo / freq, std::min(1.0, t / glideLen));
        double v = 0;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (topFreq * parts[k].ratio <= NYQUIST_GUARD)
                v += level[k] * std::sin(phase * parts[k].ratio);
            level[k] *= factor[k];
        }
        out[n] = static_cast<float>(v * envelope(t, attack, holdEnd, release));
        // Adding up the phase keeps the wave continuous while f changes. It is not wrapped at 2
        // pi, because partials with ratios such as 2.7 or 4.2 would jump there.
        phase += 2 * std::numbers::pi * f / SAMPLE_RATE;
    }
    out.back() = 0;
    return out;
}

std::vector<float> tone(const Note& n)
{
    std::vector<Partial> parts;
    if (n.wave == "sine")
        parts = {{1, 1, 0}};
    else if (n.wave == "triangle")
        parts = {{1, 1, 0}, {3, -1.0 / 9, 0}, {5, 1.0 / 25, 0}, {7, -1.0 / 49, 0}};
    else if (n.wave == "soft")
        parts = {{1, 1, 0}, {2, 0.2, 0}, {3, 0.08, 0}};
    else
        throw std::invalid_argument("unknown wave \"" + n.wave + "\"");
    const double release = 0.04;
    return partials(parts, n.freq, n.lengthSec + release, 0.005, n.lengthSec, release, n.glideTo, n.lengthSec);
}

std::vector<float> chime(const Note& n)
{
    const double tau = std::max(0.05, n.lengthSec * 0.3);
    const std::vector<Partial> parts = {
        {1, 1, tau}, {2, 0.35, tau * 0.6}, {3, 0.15, tau * 0.4}, {4.2, 0.06, tau * 0.3}};
    // The release is taken out of the note's own length, so a chime ends at lengthSec, and capping
    // it at half keeps the end of the hold above 0.
    const double release = std::min(0.05, n.lengthSec / 2);
    return partials(parts, n.freq, n.lengthSec, 0.002, n.lengthSec - release, release);
}

std::vector<float> pluck(const Note& n)
{
    const double tau = 0.28;
    const std::vector<Partial> parts = {{1, 1, tau}, {2, 0.1, tau * 0.5}, {4, 0.2, tau * 0.2}};
    const double release = 0.03;
    return partials(parts, n.freq, n.lengthSec + release, 0.003, n.lengthSec, release);
}

std::vector<float> bass(const Note& n)
{
    const double release = 0.06;
    auto out =
        partials({{1, 1, 0}, {2, 0.2, 0}, {3, 0.06, 0}}, n.freq, n.lengthSec + release, 0.012, n.lengthSec, release);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        out[i] *= static_cast<float>(0.75 + 0.25 * std::exp(-t / 0.25));
    }
    return out;
}

std::vector<float> pad(const Note& n)
{
    const double release = 0.25;
    const double attack = std::min(0.12, n.lengthSec / 2);
    std::vector<float> out(framesOf(n.lengthSec + release));
    // Three copies 5 cents apart beat slowly against each other; at 440 Hz the outer ones lie
    // about 1.27 Hz from the middle one. Dividing by 3 keeps the sum within the level of one
    // layer.
    for (double cents : {-5.0, 0.0, 5.0}) {
        auto layer = partials({{1, 1, 0}, {2, 0.15, 0}, {3, 0.1, 0}}, n.freq * std::pow(2.0, cents / 1200),
                              n.lengthSec + release, attack, n.lengthSec, release);
        for (std::size_t i = 0; i < out.size() && i < layer.size(); ++i)
            out[i] += layer[i] / 3;
    }
    return out;
}

std::vector<float> click(const Note& n)
{
    const double len = std::max(0.01, n.lengthSec);
    auto out = partials({{1, 1, len / 5}, {2.7, 0.3, len / 8}}, n.freq, len, 0.0008, len - 0.005, 0.005);
    Noise noise(n.seed);
    OnePole lp(3000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        out[i] += static_cast<float>(0.15 * lp.lowpass(noise.next()) * std::exp(-t / 0.002) *
                                     envelope(t, 0.0008, len - 0.005, 0.005));
    }
    out.back() = 0;
    return out;
}

std::vector<float> swoosh(const Note& n)
{
    std::vector<float> out(framesOf(n.lengthSec));
    Noise noise(n.seed);
    BandPass a, b;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        // Sweeps by ratio, so 400 to 2400 Hz passes about 980 Hz halfway. This needs both ends
        // above 0, which renderNote has checked.
        const double centre = n.from * std::pow(n.to / n.from, x);
        const double shape = std::sin(std::numbers::pi * x);
        // Two filters in series narrow the band, and each needs its own state. The squared sine
        // opens and closes the sound smoothly.
        out[i] = static_cast<float>(b.process(a.process(noise.next(), centre, 1.2), centre, 1.2) * shape * shape);
    }
    out.back() = 0;
    normalise(out);
    return out;
}

std::vector<float> shaker(const Note& n)
{
    const double len = std::min(std::max(0.02, n.lengthSec), 0.09);
    std::vector<float> out(framesOf(len));
    Noise noise(n.seed);
    OnePole low(4000), top(8000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double x = noise.next();
        // Subtracting the low-passed signal leaves mostly what lies above 4000 Hz; top then
        // softens the upper end.
        const double high = x - low.lowpass(x);
        out[i] = static_cast<float>(top.lowpass(high) * std::exp(-t / 0.025) * envelope(t, 0.003, len - 0.01, 0.01));
    }
    out.back() = 0;
    normalise(out);
    return out;
}

} // namespace

// The names here and in isPitched have to match the chain in renderNote, or a voice that passes
// this check ends in its final throw.
bool isVoice(const std::string& v)
{
    return isPitched(v) || v == "click" || v == "swoosh" || v == "shaker";
}

bool isPitched(const std::string& v)
{
    return v == "tone" || v == "chime" || v == "pluck" || v == "bass" || v == "pad";
}

std::vector<float> renderNote(const Note& n)
{
    // Negating the comparison also rejects NaN.
    if (!(n.lengthSec > 0) || n.lengthSec > 60)
        throw std::invalid_argument("note length must be between 0 and 60 seconds");
    if (!(n.freq > 0) || (n.voice == "swoosh" && !(n.from > 0 && n.to > 0)))
        throw std::invalid_argument("frequencies must be above 0");
    if (n.voice == "tone")
        return tone(n);
    if (n.voice == "chime")
        return chime(n);
    if (n.voice == "pluck")
        return pluck(n);
    if (n.voice == "bass")
        return bass(n);
    if (n.voice == "pad")
        return pad(n);
    if (n.voice == "click")
        return click(n);
    if (n.voice == "swoosh")
        return swoosh(n);
    if (n.voice == "shaker")
        return shaker(n);
    throw std::invalid_argument("unknown voice \"" + n.voice + "\"");
}

} // namespace soundgen
