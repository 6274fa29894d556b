/*
 * Turns a JSON description into a finished stereo buffer and writes that buffer to disk.
 * renderSoundFile parses the file and hands the object to renderSound, which checks the shared
 * fields and picks the effect or the music path. Both paths build Note values, have renderNote
 * make mono samples, mix them into one zeroed buffer with addNote and scale the finished mix with
 * normaliseTo. Errors gain context on the way up, so a message names the file, then the event or
 * track, then the fault.
 */
#include "soundgen/SoundRenderer.h"

#include "soundgen/Notes.h"
#include "soundgen/Voices.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace soundgen {

namespace {

using nlohmann::json;

// The fallback stands in for a missing key alone; a key that is present with another type, null
// included, throws.
double number(const json& j, const char* key, double fallback)
{
    if (!j.contains(key))
        return fallback;
    if (!j[key].is_number())
        throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
    return j[key].get<double>();
}

std::string text(const json& j, const char* key, const std::string& fallback)
{
    if (!j.contains(key))
        return fallback;
    if (!j[key].is_string())
        throw std::invalid_argument(std::string("\"") + key + "\" must be a text");
    return j[key].get<std::string>();
}

// A frequency given as a note name or in Hz.
double frequency(const json& j, const char* key, double fallback)
{
    if (!j.contains(key))
        return fallback;
    if (j[key].is_string())
        return noteFrequency(j[key].get<std::string>());
    return number(j, key, fallback);
}

std::string voiceOf(const json& j)
{
    std::string v = text(j, "voice", "");
    if (!isVoice(v))
        throw std::invalid_argument("unknown voice \"" + v + "\"");
    return v;
}

// Adds a mono note at `start` with the balance law; wrapping past the end when `wrap`.
void addNote(RenderedSound& out, const std::vector<float>& mono, std::int64_t start, double level, double pan,
             bool wrap)
{
    pan = std::clamp(pan, -1.0, 1.0);
    // Panning turns down the far side and leaves the near side at full level: pan 0.25 gives 0.75
    // of level on the left and all of it on the right, and pan 0 leaves both untouched.
    const auto gl = static_cast<float>(level * std::min(1.0, 1 - pan));
    const auto gr = static_cast<float>(level * std::min(1.0, 1 + pan));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        std::int64_t f = start + static_cast<std::int64_t>(i);
        if (f >= out.frames) {
            if (!wrap)
                break;
            // The remainder, instead of one subtraction, also handles a note longer than the whole
            // loop, which then wraps more than once.
            f %= out.frames;
        }
        out.stereo[static_cast<std::size_t>(f) * 2] += mono[i] * gl;
        out.stereo[static_cast<std::size_t>(f) * 2 + 1] += mono[i] * gr;
    }
}

// One factor is applied to both channels, so the stereo balance survives: a peak of 1.5 with gain
// 0.6 multiplies everything by 0.4. A silent buffer is left as it is, which avoids dividing by
// zero.
void normaliseTo(RenderedSound& s, double gain)
{
    float peak = 0;
    for (float v : s.stereo)
        peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (float& v : s.stereo)
            v = static_cast<float>(v * gain / peak);
}

RenderedSound renderEffect(const json& d)
{
    if (!d.contains("events") || !d["events"].is_array() || d["events"].empty())
        throw std::invalid_argument("an effect needs a list of \"events\"");
    struct Placed {
        std::vector<float> mono;
        std::int64_t start;
        double level, pan;
    };
    // All notes are rendered before mixing because the buffer's length depends on the latest end
    // among them.
    std::vector<Placed> placed;
    std::int64_t end = 0;
    int index = 0;
    for (const json& e : d["events"]) {
        ++index;
        try {
            Note n;
            n.voice = voiceOf(e);
            n.lengthSec = number(e, "length", 0.2);
            // Pitched voices read "note" and the others "freq". The noise voices make no use of
            // the 440 default in their sound, but renderNote refuses a frequency that is not above
            // 0.
            n.freq = frequency(e, isPitched(n.voice) ? "note" : "freq", n.voice == "click" ? 1500 : 440);
            n.glideTo = frequency(e, "glide", 0);
            n.wave = text(e, "wave", "sine");
            n.from = frequency(e, "from", 400);
            n.to = frequency(e, "to", 2400);
            n.seed = static_cast<std::uint32_t>(number(e, "seed", index));
            const double at = number(e, "at", 0);
            if (at < 0)
                throw std::invalid_argument("\"at\" must not be negative");
            Placed p{renderNote(n), std::llround(at * SAMPLE_RATE), number(e, "level", 1), number(e, "pan", 0)};
            end = std::max(end, p.start + static_cast<std::int64_t>(p.mono.size()));
            placed.push_back(std::move(p));
        } catch (const std::invalid_argument& err) {
            throw std::invalid_argument("event " + std::to_string(index) + ": " + err.what());
        }
    }
    RenderedSound out;
    out.frames = end + std::llround(number(d, "tail", 0.02) * SAMPLE_RATE);
    out.stereo.assign(static_cast<std::size_t>(out.frames) * 2, 0.0f);
    for (const auto& p : placed)
        addNote(out, p.mono, p.start, p.level, p.pan, false);
    normaliseTo(out, number(d, "gain", 0.6));
    return out;
}

RenderedSound renderMusic(const json& d)
{
    const double tempo = number(d, "tempo", 120);
    const int beatsPerBar = static_cast<int>(number(d, "beatsPerBar", 4));
    const int bars = static_cast<int>(number(d, "bars", 4));
    if (!(tempo >= 40 && tempo <= 240) || beatsPerBar < 1 || bars < 1)
        throw std::invalid_argument("tempo must be 40 to 240, beatsPerBar and bars at least 1");
    if (!d.contains("tracks") || !d["tracks"].is_array() || d["tracks"].empty())
        throw std::invalid_argument("music needs a list of \"tracks\"");

    // Whole samples per beat, so every beat, and the loop, ends on a sample boundary.
    RenderedSound out;
    // At tempo 130 a beat is 20353.85 samples and becomes 20354, so the real tempo can differ very
    // slightly from the requested one. beatSec is taken back from the rounded figure to keep note
    // lengths on the same grid.
    out.beatFrames = std::llround(SAMPLE_RATE * 60.0 / tempo);
    out.beats = beatsPerBar * bars;
    out.frames = out.beatFrames * out.beats;
    out.stereo.assign(static_cast<std::size_t>(out.frames) * 2, 0.0f);
    const double beatSec = static_cast<double>(out.beatFrames) / SAMPLE_RATE;

    int index = 0;
    for (const json& t : d["tracks"]) {
        ++index;
        try {
            const std::string voice = voiceOf(t);
            const double level = number(t, "level", 1), pan = number(t, "pan", 0), gate = number(t, "gate", 0.9);
            if (!(gate > 0 && gate <= 1))
                throw std::invalid_argument("\"gate\" must be above 0 and at most 1");
            // Position is kept in beats and converted to frames for each note, so rounding errors
            // do not add up along the track.
            double beat = 0;
            // Each note takes the next seed, so repeated hits of a noise voice differ while a
            // rerun gives the same sound. The multiplier spaces the tracks apart: the first note
            // of track 1 gets 7920 and that of track 2 gets 15839.
            std::uint32_t seed = static_cast<std::uint32_t>(index) * 7919u;
            for (const NoteStep& step : parseNotes(text(t, "notes", ""), beatsPerBar, bars)) {
                for (const std::string& pitch : step.pitches) {
                    Note n;
                    n.voice = voice;
                    // With tempo 120, a two-beat step and gate 0.9 this is 2 * 0.5 * 0.9 = 0.9
                    // seconds.
                    n.lengthSec = step.beats * beatSec * gate;
                    n.freq = isPitched(voice) ? noteFrequency(pitch) : number(t, "freq", 1500);
                    n.seed = ++seed;
                    // Tails past the loop's end wrap to its start, so the loop joins seamlessly.
                    addNote(out, renderNote(n), std::llround(beat * static_cast<double>(out.beatFrames)), level, pan,
                            true);
                }
                beat += step.beats;
            }
        } catch (const std::invalid_argument& err) {
            throw std::invalid_argument("track " + std::to_string(index) + ": " + err.what());
        }
    }
    normaliseTo(out, number(d, "gain", 0.7));
    return out;
}

} // namespace

RenderedSound renderSound(const json& d)
{
    if (!d.is_object())
        throw std::invalid_argument("a description is a JSON object");
    const std::string kind = text(d, "kind", "");
    // The value is read here for the range check; the renderers read it again, and music falls
    // back to 0.7 when it is absent.
    const double gain = number(d, "gain", 0.6);
    if (!(gain > 0 && gain <= 1))
        throw std::invalid_argument("\"gain\" must be above 0 and at most 1");
    if (kind == "effect")
        return renderEffect(d);
    if (kind == "music")
        return renderMusic(d);
    throw std::invalid_argument("\"kind\" must be \"effect\" or \"music\"");
}

RenderedSound renderSoundFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::invalid_argument(path + ": cannot be read");
    try {
        return renderSound(json::parse(in));
    } catch (const json::exception& e) {
        // Parser errors do not derive from std::invalid_argument, so they need their own handler
        // to reach callers as the same type.
        throw std::invalid_argument(path + ": " + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(path + ": " + e.what());
    }
}

void writeSound(const RenderedSound& sound, const std::string& path)
{
    const std::filesystem::path p(path);
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = 2;
    if (p.extension() == ".ogg")
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    else if (p.extension() == ".wav")
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    else
        throw std::invalid_argument(path + ": write .ogg or .wav");
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path());
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        throw std::invalid_argument(path + ": " + sf_strerror(nullptr));
    if (info.format & SF_FORMAT_VORBIS) {
        double quality = 0.6;
        sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    const sf_count_t written = sf_writef_float(f, sound.stereo.data(), sound.frames);
    // The error has to be read before sf_close, which frees the handle.
    const int err = sf_error(f);
    sf_close(f);
    if (written != sound.frames || err != SF_ERR_NO_ERROR)
        throw std::invalid_argument(path + ": write failed");
}

} // namespace soundgen
