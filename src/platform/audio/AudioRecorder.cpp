/*
 * Keeps a time-ordered log of playback events beside one continuous run of mixed stereo samples.
 * add() and appendSamples() fill the two independently, and clear() empties both. levels() locates
 * a time by its distance from the start of the first appended block, so it is right only when
 * blocks follow each other without gaps.
 */
#include "platform/audio/AudioRecorder.h"

#include "platform/audio/SoundData.h"
#include "platform/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform {

std::vector<AudioRecorder::Entry> AudioRecorder::entries(Kind kind) const
{
    std::vector<Entry> out;
    for (const auto& e : _entries)
        if (e.kind == kind)
            out.push_back(e);
    return out;
}

std::vector<AudioRecorder::Entry> AudioRecorder::entriesFor(std::uint64_t playback) const
{
    std::vector<Entry> out;
    for (const auto& e : _entries)
        if (e.playback == playback)
            out.push_back(e);
    return out;
}

std::string AudioRecorder::describe() const
{
    // Indexed by the value of Kind, so the order must follow the enum.
    static const char* names[] = {"start", "transform", "stop", "end"};
    std::ostringstream s;
    for (const auto& e : _entries) {
        s << e.timeMs << " ms " << names[static_cast<int>(e.kind)] << " #" << e.playback << " " << e.sound;
        if (e.kind == Kind::Start)
            s << " offset " << e.offsetMs << " loops " << e.loops;
        if (e.kind == Kind::Start || e.kind == Kind::Transform)
            s << " volume " << e.transform.volume << " pan " << e.transform.pan;
        s << "\n";
    }
    return s.str();
}

void AudioRecorder::add(Entry entry)
{
    // Finds the first entry later than the new one, so entries with equal times stay in the order
    // they were added. With 10, 20 and 30 logged, another 20 lands just before 30.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.timeMs,
                               [](double t, const Entry& e) { return t < e.timeMs; });
    _entries.insert(at, std::move(entry));
}

void AudioRecorder::clear()
{
    _entries.clear();
    _samples.clear();
    _hasSamples = false;
    _limitReported = false;
}

void AudioRecorder::appendSamples(const float* interleaved, int frames, double atMs)
{
    if (frames <= 0)
        return;
    if (!_hasSamples) {
        _samplesStartMs = atMs;
        _hasSamples = true;
    }
    const auto limit = static_cast<std::size_t>(_sampleLimitSeconds * SoundData::MIX_RATE) * 2;
    // Counted in floats, two per frame. The comparison keeps the unsigned subtraction from
    // wrapping when the limit has been lowered below what is already stored.
    const std::size_t room = _samples.size() < limit ? limit - _samples.size() : 0;
    const std::size_t n = std::min(room, static_cast<std::size_t>(frames) * 2);
    _samples.insert(_samples.end(), interleaved, interleaved + n);
    // A block that crosses the limit is kept in part; the message appears once until clear().
    if (n < static_cast<std::size_t>(frames) * 2 && !_limitReported) {
        _limitReported = true;
        trace("audio recorder: sample limit reached, later output is not recorded");
    }
}

AudioRecorder::Levels AudioRecorder::levels(double fromMs, double toMs) const
{
    Levels lv;
    const auto total = static_cast<std::int64_t>(_samples.size() / 2);
    // At 44100 frames a second, 10 ms after the start is frame 441. Times outside the recording
    // clamp to its ends, so a window wholly outside is empty and gives zero levels.
    auto frameAt = [&](double ms) {
        auto f = static_cast<std::int64_t>(std::llround((ms - _samplesStartMs) * SoundData::MIX_RATE / 1000.0));
        return std::clamp<std::int64_t>(f, 0, total);
    };
    const std::int64_t a = frameAt(fromMs), b = frameAt(toMs);
    if (b <= a)
        return lv;
    double sumL = 0, sumR = 0;
    for (std::int64_t f = a; f < b; ++f) {
        double l = _samples[static_cast<std::size_t>(f) * 2], r = _samples[static_cast<std::size_t>(f) * 2 + 1];
        sumL += l * l;
        sumR += r * r;
        lv.peakLeft = std::max(lv.peakLeft, std::abs(l));
        lv.peakRight = std::max(lv.peakRight, std::abs(r));
    }
    lv.rmsLeft = std::sqrt(sumL / static_cast<double>(b - a));
    lv.rmsRight = std::sqrt(sumR / static_cast<double>(b - a));
    return lv;
}

} // namespace platform
