/*
 * Mixes voices and streams into interleaved stereo floats, with control on the main thread and
 * mix() on the audio thread. Control calls queue commands under one mutex; mix() takes them over,
 * renders, and hands reports back under another, posting a delivery to the main queue. The main
 * side owns the voice table and the audio side the playing table. The audio side holds plain
 * pointers to voices, which stay valid because a voice leaves the main table only when its final
 * report is delivered.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/MainQueue.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The balance law (see the class comment).
void gainsOf(const SoundTransform& t, float& left, float& right)
{
    // With a volume of 1 and a pan of 0.5, left is 0.5 and right stays 1: panning lowers the far
    // side and does not raise the near one.
    const SoundTransform s = t.sanitized();
    left = static_cast<float>(s.volume * std::min(1.0, 1.0 - s.pan));
    right = static_cast<float>(s.volume * std::min(1.0, 1.0 + s.pan));
}

} // namespace

void AudioMixer::Gain::snap(float l, float r)
{
    left = targetLeft = l;
    right = targetRight = r;
    stepLeft = stepRight = 0;
    ramp = 0;
}

// Starts from the current gain, even in the middle of another ramp, so a change of target makes no
// jump.
void AudioMixer::Gain::rampTo(float l, float r)
{
    targetLeft = l;
    targetRight = r;
    stepLeft = (l - left) / RAMP_FRAMES;
    stepRight = (r - right) / RAMP_FRAMES;
    ramp = RAMP_FRAMES;
}

AudioMixer::AudioMixer(const SoundTransform& master)
{
    float l, r;
    gainsOf(master, l, r);
    _master.snap(l, r);
    // Room set aside up front keeps the audio thread from allocating in ordinary use. Both command
    // buffers need it, because they trade places at every swap.
    _commands.reserve(256);
    _audioCommands.reserve(256);
    _audioReports.reserve(256);
    _reports.reserve(256);
}

AudioMixer::~AudioMixer() = default;

// ---------------------------------------------------------------- main thread

std::shared_ptr<AudioMixer::Voice> AudioMixer::start(const std::shared_ptr<const SoundData>& data, double startMs,
                                                     int loops, const SoundTransform& transform)
{
    // The limit counts voices that have not been stopped; those still fading out are in the table
    // but not in the count.
    if (!data || _activeCount >= MAX_VOICES)
        return nullptr;
    auto v = std::make_shared<Voice>();
    v->id = _nextId++;
    v->data = data;
    v->startMs = std::isfinite(startMs) ? std::max(0.0, startMs) : 0.0;
    v->loops = loops;
    // 64-bit from here on: loops may be 2147483647.
    v->passes = std::max<std::int64_t>(1, loops);
    // Clamped while still a double: an offset beyond 64 bits of frames would wrap to a negative one.
    v->startFrame = static_cast<std::int64_t>(
        std::min(static_cast<double>(data->frames()), std::round(v->startMs * SoundData::MIX_RATE / 1000.0)));
    // The table must own the voice before the command is pushed, since the command carries only a
    // plain pointer.
    _voices.emplace(v->id, v);
    ++_activeCount;

    Command c{CommandKind::Start, v->id, v.get()};
    gainsOf(transform, c.left, c.right);
    push(c);
    if (_recorder)
        _recorder->add(
            {AudioRecorder::Kind::Start, nowMs(), v->id, data->name(), v->startMs, loops, transform.sanitized()});
    return v;
}

void AudioMixer::setTransform(Voice& voice, const SoundTransform& transform)
{
    // A voice that ended by itself is not marked stopped but is gone from the table, so both tests
    // are needed.
    if (voice.stopped || !_voices.count(voice.id))
        return;
    Command c{CommandKind::Transform, voice.id};
    gainsOf(transform, c.left, c.right);
    push(c);
    if (_recorder)
        _recorder->add(
            {AudioRecorder::Kind::Transform, nowMs(), voice.id, voice.data->name(), 0, 0, transform.sanitized()});
}

void AudioMixer::stop(Voice& voice)
{
    if (voice.stopped || !_voices.count(voice.id))
        return;
    // The voice stays in the table until the audio side reports it released, as its samples are
    // still read during the fade. Its place in the count is free at once, and the mark keeps
    // deliverReports() from lowering the count a second time.
    voice.stopped = true;
    --_activeCount;
    push({CommandKind::Stop, voice.id});
    if (_recorder)
        _recorder->add({AudioRecorder::Kind::Stop, nowMs(), voice.id, voice.data->name()});
}

void AudioMixer::finishNow(Voice& voice)
{
    if (voice.stopped || !_voices.count(voice.id))
        return;
    // Nothing changes on this side yet: the voice counts as active until its report arrives, and
    // then ends the way one that played out does.
    push({CommandKind::Finish, voice.id});
}

void AudioMixer::setMasterTransform(const SoundTransform& transform)
{
    Command c{CommandKind::Master};
    gainsOf(transform, c.left, c.right);
    push(c);
}

int AudioMixer::activeVoices() const
{
    return _activeCount;
}

// The clock moves on by a whole buffer at a time, when mix() stores its new frame total.
double AudioMixer::nowMs() const
{
    return frameToMs(_framesMixed.load(std::memory_order_acquire));
}

double AudioMixer::frameToMs(std::int64_t frame) const
{
    return _clockOriginMs + static_cast<double>(frame) * 1000.0 / SoundData::MIX_RATE;
}

void AudioMixer::push(const Command& c)
{
    std::lock_guard lock(_commandMutex);
    _commands.push_back(c);
}

void AudioMixer::deliverReports()
{
    // Cleared before the reports are taken. A report that arrives later then posts a new delivery,
    // at worst an empty one; clearing after the swap could leave a report waiting with no delivery
    // posted.
    _deliveryPosted.store(false, std::memory_order_release);
    std::vector<Report> batch;
    {
        std::lock_guard lock(_reportMutex);
        // Swapping keeps the lock short, so the audio thread is not held up while listeners run.
        // The reserved buffer leaves with the batch, hence the new reserve.
        batch.swap(_reports);
        _reports.reserve(256);
    }
    // Listeners may start and stop sounds; hold what is delivered so it outlives their changes.
    for (const Report& r : batch) {
        auto it = _voices.find(r.id);
        if (it == _voices.end())
            continue;
        std::shared_ptr<Voice> v = it->second;
        if (r.kind == ReportKind::PassBegan) {
            if (!v->stopped)
                if (auto ch = v->channel.lock())
                    ch->passBegan();
            continue;
        }
        // Both remaining kinds are final, so the table gives up its hold on the voice here.
        _voices.erase(it);
        // Already taken off the count by stop(). This also covers a voice stopped after its last
        // sample was mixed but before this delivery: it gets no ended() call.
        if (v->stopped)
            continue;
        // Lowered before the channel is told, so a listener that starts another sound finds the
        // place free.
        --_activeCount;
        if (r.kind == ReportKind::Released) {
            // Dropped by the audio side without being stopped (its table was full): over, silently.
            v->stopped = true;
            if (auto ch = v->channel.lock())
                ch->released();
            continue;
        }
        if (_recorder)
            _recorder->add({AudioRecorder::Kind::End, frameToMs(r.frame), v->id, v->data->name()});
        if (auto ch = v->channel.lock())
            ch->ended();
    }
}

void AudioMixer::addStream(const std::shared_ptr<AudioStream>& stream)
{
    std::lock_guard lock(_streamMutex);
    // Adding a stream twice would mix it twice, at double the level.
    if (stream && std::find(_streams.begin(), _streams.end(), stream) == _streams.end())
        _streams.push_back(stream);
}

void AudioMixer::removeStream(const AudioStream* stream)
{
    // mix() holds this mutex while it calls the streams, so once this function returns the audio
    // thread is not inside the removed stream and won't call it again.
    std::lock_guard lock(_streamMutex);
    std::erase_if(_streams, [stream](const auto& s) { return s.get() == stream; });
}

// ---------------------------------------------------------------- audio thread

int AudioMixer::findPlaying(std::uint64_t id) const
{
    for (int i = 0; i < _playingCount; ++i)
        if (_playing[static_cast<std::size_t>(i)].id == id)
            return i;
    return -1;
}

// Fills the gap with the last entry, so the order is not kept and a loop that removes must look at
// the same index again. The freed slot is cleared to drop its old pointers.
void AudioMixer::removePlaying(int index)
{
    _playing[static_cast<std::size_t>(index)] = _playing[static_cast<std::size_t>(_playingCount - 1)];
    _playing[static_cast<std::size_t>(_playingCount - 1)] = Playing{};
    --_playingCount;
}

void AudioMixer::report(ReportKind kind, std::uint64_t id, std::int64_t frame)
{
    // This list belongs to the audio thread and needs no lock; mix() publishes it at the end of
    // the buffer.
    _audioReports.push_back({kind, id, frame});
}

void AudioMixer::applyCommands(std::int64_t now)
{
    {
        std::lock_guard lock(_commandMutex);
        // The main side gets back the emptied buffer with its capacity. The commands are then
        // applied in the order they were pushed, all at the first frame of the coming buffer.
        _audioCommands.swap(_commands);
    }
    for (const Command& c : _audioCommands) {
        switch (c.kind) {
        case CommandKind::Start: {
            Voice* v = c.voice;
            if (v->startFrame >= v->data->frames()) {
                // Nothing to play from this offset: every pass is empty, so it ends at once.
                report(ReportKind::Ended, c.id, now);
                break;
            }
            if (_playingCount == MAX_PLAYING) {
                // Only fading-out stopped voices can fill the table past MAX_VOICES; cut the oldest.
                for (int i = 0; i < _playingCount; ++i) {
                    if (_playing[static_cast<std::size_t>(i)].stopping) {
                        report(ReportKind::Released, _playing[static_cast<std::size_t>(i)].id, now);
                        removePlaying(i);
                        break;
                    }
                }
                // No fading voice could be cut, so the new one is given up and reported as
                // released.
                if (_playingCount == MAX_PLAYING) {
                    report(ReportKind::Released, c.id, now);
                    break;
                }
            }
            Playing& p = _playing[static_cast<std::size_t>(_playingCount++)];
            p = Playing{};
            p.voice = v;
            p.id = c.id;
            p.pcm = v->data->samples();
            p.frames = v->data->frames();
            p.startFrame = v->startFrame;
            p.cursor = v->startFrame;
            // Counts the passes after the current one: three passes start with 2 here.
            p.passesLeft = v->passes - 1;
            p.gain.snap(c.left, c.right);
            break;
        }
        case CommandKind::Transform: {
            int i = findPlaying(c.id);
            // A voice that is fading out ignores new gains, which would otherwise bring it back
            // up.
            if (i >= 0 && !_playing[static_cast<std::size_t>(i)].stopping)
                _playing[static_cast<std::size_t>(i)].gain.rampTo(c.left, c.right);
            break;
        }
        case CommandKind::Stop: {
            int i = findPlaying(c.id);
            if (i < 0)
                break;
            Playing& p = _playing[static_cast<std::size_t>(i)];
            // Happens when the start and the stop arrive in the same batch.
            if (p.played == 0) {
                // Not heard yet: nothing to fade.
                report(ReportKind::Released, c.id, now);
                removePlaying(i);
            } else {
                p.stopping = true;
                p.gain.rampTo(0, 0);
            }
            break;
        }
        case CommandKind::Finish: {
            int i = findPlaying(c.id);
            if (i < 0)
                break;
            Playing& p = _playing[static_cast<std::size_t>(i)];
            if (p.stopping)
                break;
            // Counts as if every pass had played out. With 1000 frames, a start at 200, 2 passes
            // left, the cursor at 500 and 300 played, this is 3 * 800 - 300 + 300 = 2400, three
            // passes of 800.
            p.played = (p.passesLeft + 1) * (p.frames - p.startFrame) - (p.cursor - p.startFrame) + p.played;
            p.voice->framesPlayed.store(p.played, std::memory_order_release);
            report(ReportKind::Ended, c.id, now);
            removePlaying(i);
            break;
        }
        case CommandKind::Master:
            // With nothing playing there is nothing to click: a mute just before a start holds
            // from the start's first sample.
            if (_playingCount == 0)
                _master.snap(c.left, c.right);
            else
                _master.rampTo(c.left, c.right);
            break;
        }
    }
    _audioCommands.clear();
}

bool AudioMixer::passEnded(Playing& p, std::int64_t frame)
{
    if (p.passesLeft > 0) {
        --p.passesLeft;
        // Goes back to the start offset, not to zero, so later passes skip the same opening part.
        p.cursor = p.startFrame;
        report(ReportKind::PassBegan, p.id, frame);
        return true;
    }
    // The final count is stored before the report, so the main thread can read it when the end is
    // delivered.
    p.voice->framesPlayed.store(p.played, std::memory_order_release);
    report(ReportKind::Ended, p.id, frame);
    return false;
}

bool AudioMixer::renderVoice(Playing& p, float* out, int frames, std::int64_t bufferStart)
{
    int i = 0;
    while (i < frames) {
        // Takes the frames up to the end of the pass or of the buffer, whichever is nearer, so a
        // 300-frame sound looping from its start fills a 1024-frame buffer as 300, 300, 300 and
        // 124. The Start command refuses an offset at or past the end, so n is at least 1 and the
        // loop moves on.
        const auto n = static_cast<int>(std::min<std::int64_t>(p.frames - p.cursor, frames - i));
        const float* src = p.pcm + p.cursor * 2;
        float* dst = out + static_cast<std::ptrdiff_t>(i) * 2;
        int k = 0;
        // Gains change per frame only while a ramp runs; the plain loop below handles the rest at
        // a fixed gain.
        for (; k < n && p.gain.ramp > 0; ++k) {
            dst[2 * k] += src[2 * k] * p.gain.left;
            dst[2 * k + 1] += src[2 * k + 1] * p.gain.right;
            p.gain.tick();
        }
        if (p.stopping && p.gain.ramp == 0) {
            // Faded out after stop().
            report(ReportKind::Released, p.id, bufferStart + i + k);
            return false;
        }
        const float gl = p.gain.left, gr = p.gain.right;
        for (; k < n; ++k) {
            dst[2 * k] += src[2 * k] * gl;
            dst[2 * k + 1] += src[2 * k + 1] * gr;
        }
        p.cursor += n;
        p.played += n;
        i += n;
        if (p.cursor >= p.frames && !p.stopping && !passEnded(p, bufferStart + i))
            return false;
        // A stopped voice does not begin another pass: reaching the end of the samples cuts the
        // rest of its fade.
        if (p.cursor >= p.frames && p.stopping) {
            report(ReportKind::Released, p.id, bufferStart + i);
            return false;
        }
    }
    // The published count stands still once a voice is fading, so the tail after a stop is not
    // counted as played.
    if (!p.stopping)
        p.voice->framesPlayed.store(p.played, std::memory_order_release);
    return true;
}

void AudioMixer::mix(float* out, int frames)
{
    // Relaxed is enough, as this thread is the one that writes the total.
    const std::int64_t bufferStart = _framesMixed.load(std::memory_order_relaxed);
    applyCommands(bufferStart);
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (int i = 0; i < _playingCount;) {
        if (renderVoice(_playing[static_cast<std::size_t>(i)], out, frames, bufferStart))
            ++i;
        else
            removePlaying(i);
    }
    {
        std::lock_guard lock(_streamMutex);
        for (const auto& s : _streams)
            s->mixInto(out, frames);
    }
    for (int f = 0; f < frames; ++f) {
        // The master gain comes before the clamp: two voices adding up to 1.4 under a master of
        // 0.5 give 0.7, with no clipping.
        out[2 * f] = std::clamp(out[2 * f] * _master.left, -1.0f, 1.0f);
        out[2 * f + 1] = std::clamp(out[2 * f + 1] * _master.right, -1.0f, 1.0f);
        _master.tick();
    }
    _framesMixed.store(bufferStart + frames, std::memory_order_release);

    if (_audioReports.empty())
        return;
    {
        std::lock_guard lock(_reportMutex);
        _reports.insert(_reports.end(), _audioReports.begin(), _audioReports.end());
    }
    _audioReports.clear();
    // Only the first report since the last delivery began posts a new one; later ones join it. The
    // weak pointer lets a mixer that is gone by then be skipped.
    if (!_deliveryPosted.exchange(true, std::memory_order_acq_rel))
        postToMain([weak = weak_from_this()] {
            if (auto mixer = weak.lock())
                mixer->deliverReports();
        });
}

} // namespace platform
