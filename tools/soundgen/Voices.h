#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int SAMPLE_RATE = 44100;

// One sounding note of one instrument, before level and pan.
struct Note {
    std::string voice;            // see isVoice
    double lengthSec = 0.2;       // how long it is held; some voices ring a little longer
    double freq = 440;            // pitched voices; click: its pitch
    double glideTo = 0;           // tone: glides to this frequency over its length (0: no glide)
    std::string wave = "sine";    // tone: "sine", "triangle" or "soft"
    double from = 400, to = 2400; // swoosh: the band sweeps from -> to (Hz)
    std::uint32_t seed = 1;       // noise voices
};

// The instruments, all gentle: "tone", "chime" (bell), "pluck" (marimba), "bass", "pad", and
// the unpitched "click" (wood block), "swoosh" (swept noise) and "shaker".
bool isVoice(const std::string& voice);
bool isPitched(const std::string& voice);

// Mono samples at SAMPLE_RATE. Every note rises from silence and falls back to exact silence at
// its last sample, so notes can be summed anywhere without clicks.
std::vector<float> renderNote(const Note& note);

} // namespace soundgen
