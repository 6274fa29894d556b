#pragma once

#include "platform/audio/SoundData.h"
#include "platform/audio/SoundTransform.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class AudioRecorder;
class AudioStream;
class SoundChannel;

// Our float mixer. The main thread starts, changes and stops playbacks; the device's thread calls
// mix() for each buffer. They meet only in two short-locked queues: commands one way (applied at
// the start of the next buffer), reports (a pass began, a playback ended) the other way, handed to
// the main thread through the main queue and turned into SoundChannel events there.
//
// Pan law: balance. Left gain = min(1, 1 - pan), right gain = min(1, 1 + pan), times the volume.
// At pan 0 a sound plays exactly as recorded on both sides; panning only attenuates the far side.
// The master transform (SoundMixer) applies the same law to the summed mix. The sum is clipped to
// -1..1. Gain changes ramp over RAMP_FRAMES (under a buffer) so volume steps and stops never click.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr int MAX_VOICES = 32;
    static constexpr int RAMP_FRAMES = 128;

    // What the main side shares with the audio side for one playback.
    struct Voice {
        std::uint64_t id = 0;
        std::shared_ptr<const SoundData> data;
        std::int64_t startFrame = 0;
        std::int64_t passes = 1;
        double startMs = 0;
        int loops = 0;
        std::weak_ptr<SoundChannel> channel;
        // Frames played over all passes so far; written by the audio side, read by the main side.
        std::atomic<std::int64_t> framesPlayed{0};
        bool stopped = false; // main side only
    };

    explicit AudioMixer(const SoundTransform& master = {});
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // ---- Main thread ----
    // Starts a playback of max(1, loops) passes, each from startMs. Null when refused: MAX_VOICES
    // playbacks are running.
    // The caller sets the voice's channel before the next deliverReports().
    std::shared_ptr<Voice> start(const std::shared_ptr<const SoundData>& data, double startMs, int loops,
                                 const SoundTransform& transform);
    void setTransform(Voice& voice, const SoundTransform& transform);
    void stop(Voice& voice);
    // Ends a playback as if it had played to its end (tests): its completion follows.
    void finishNow(Voice& voice);
    void setMasterTransform(const SoundTransform& transform);
    int activeVoices() const;
    // The mixer's clock: clockOriginMs plus the time mixed so far, sample-exact.
    double nowMs() const;
    void setClockOrigin(double ms) { _clockOriginMs = ms; }
    void setRecorder(AudioRecorder* recorder) { _recorder = recorder; }
    AudioRecorder* recorder() const { return _recorder; }
    // Delivers the reports that came back from the audio side (normally run from the main queue).
    void deliverReports();

    // ---- Streaming voices (video sound), any thread ----
    // Mixed from the next buffer on, under the master transform, until removed. Adding twice is one stream.
    void addStream(const std::shared_ptr<AudioStream>& stream);
    // After it returns the audio side no longer reads the stream.
    void removeStream(const AudioStream* stream);

    // ---- Audio thread ----
    // Fills `frames` interleaved stereo frames. frames may be 0 (only applies pending commands).
    void mix(float* out, int frames);

private:
    enum class CommandKind { Start, Transform, Stop, Finish, Master };
    struct Command {
        CommandKind kind;
        std::uint64_t id = 0;
        Voice* voice = nullptr;
        float left = 1, right = 1;
    };
    enum class ReportKind { PassBegan, Ended, Released };
    struct Report {
        ReportKind kind;
        std::uint64_t id;
        std::int64_t frame; // the mixer frame at which it happened
    };
    // A left/right gain pair that moves to a new target linearly over RAMP_FRAMES.
    struct Gain {
        float left = 0, right = 0, targetLeft = 0, targetRight = 0, stepLeft = 0, stepRight = 0;
        int ramp = 0;
        void snap(float l, float r);
        void rampTo(float l, float r);
        void tick()
        {
            if (ramp == 0)
                return;
            if (--ramp == 0) {
                left = targetLeft;
                right = targetRight;
            } else {
                left += stepLeft;
                right += stepRight;
            }
        }
    };
    struct Playing {
        Voice* voice = nullptr;
        std::uint64_t id = 0;
        const float* pcm = nullptr;
        std::int64_t frames = 0;
        std::int64_t startFrame = 0;
        std::int64_t cursor = 0;
        std::int64_t passesLeft = 0; // after the current one
        std::int64_t played = 0;
        Gain gain;
        bool stopping = false;
    };
    static constexpr int MAX_PLAYING = 3 * MAX_VOICES;

    void push(const Command& c);
    void applyCommands(std::int64_t now);
    int findPlaying(std::uint64_t id) const;
    void removePlaying(int index);
    void report(ReportKind kind, std::uint64_t id, std::int64_t frame);
    // Mixes one playback into out; returns false once it is over (ended or faded out after stop).
    bool renderVoice(Playing& p, float* out, int frames, std::int64_t bufferStart);
    // Handles the end of a pass at `frame`: starts the next pass, or reports the end. False when over.
    bool passEnded(Playing& p, std::int64_t frame);
    double frameToMs(std::int64_t frame) const;

    // Main side.
    std::unordered_map<std::uint64_t, std::shared_ptr<Voice>> _voices;
    int _activeCount = 0;
    std::uint64_t _nextId = 1;
    double _clockOriginMs = 0;
    AudioRecorder* _recorder = nullptr;

    // Main -> audio.
    std::mutex _commandMutex;
    std::vector<Command> _commands;
    std::vector<Command> _audioCommands; // the audio side's batch, swapped with _commands

    // Audio side.
    std::array<Playing, MAX_PLAYING> _playing{};
    int _playingCount = 0;
    Gain _master;
    std::vector<Report> _audioReports; // gathered during one mix, handed over at its end
    std::atomic<std::int64_t> _framesMixed{0};

    // Streaming voices: shared by both sides under a short lock.
    std::mutex _streamMutex;
    std::vector<std::shared_ptr<AudioStream>> _streams;

    // Audio -> main.
    std::mutex _reportMutex;
    std::vector<Report> _reports;
    std::atomic<bool> _deliveryPosted{false};
};

} // namespace platform
