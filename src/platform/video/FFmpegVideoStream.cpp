/*
 * Plays a video file by decoding it on a worker thread and showing its pictures in time with the
 * sound. play starts a Decoder that fills the picture queue in Shared and the mixer's AudioStream;
 * onTick takes the pictures that are due by clockSeconds. That clock follows the sound consumed,
 * or getTimer when there is no sound. Worker messages come back through postToMain with a session
 * number, so those of an earlier play are dropped. The old worker has to be joined before Shared
 * is replaced, which is why play begins with stopWorker.
 */
#include "platform/video/FFmpegVideoStream.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundData.h"
#include "platform/core/Debug.h"
#include "platform/core/MainQueue.h"
#include "platform/time/Clock.h"
#include "platform/video/VideoFrame.h"

#include <cairo.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace platform {

namespace {

// Tolerance when picking the picture due at the clock: half a frame at 30 frames a second.
constexpr double DUE_SLACK = 0.017;
// How much sound must be buffered before the worker may wait on a full picture queue.
constexpr int AUDIO_LOW_FRAMES = SoundData::MIX_RATE / 4;
// A file whose last picture is this far before its stated duration ends early: it is broken.
constexpr double TRUNCATED_MARGIN = 0.5;

std::string errorText(int err)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(err, buf, sizeof buf);
    return buf;
}

} // namespace

// The state of one play, held by both the stream and its worker; play makes a new one each time.
// The mutex guards frames, stop, eof and spare, while the atomics can be read without it.
struct FFmpegVideoStream::Shared {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::shared_ptr<VideoFrame>> frames;
    bool stop = false;
    bool eof = false;
    std::atomic<int> targetWidth{0}, targetHeight{0};
    std::shared_ptr<AudioStream> audio;
    std::atomic<double> audioStartPts{0};
    std::atomic<bool> audioStarted{false};
    // The worker has returned: at the end, after a failure or when stopped.
    std::atomic<bool> done{false};
    float gain = 1;
    // Pictures no longer shown, kept for the next ones of their size: a picture is megabytes, and
    // allocating one a frame costs more than decoding it.
    std::vector<std::unique_ptr<VideoFrame>> spare;
};

namespace {

// Limits the memory held by idle pictures; one released when four are waiting is deleted.
constexpr std::size_t SPARE_PICTURES = 4;

// A picture of that size and time, from the spares when one fits; it goes back to them when released.
std::shared_ptr<VideoFrame> takePicture(const std::shared_ptr<FFmpegVideoStream::Shared>& s, int w, int h, double pts)
{
    std::unique_ptr<VideoFrame> picture;
    {
        std::lock_guard lock(s->mutex);
        // Both dimensions must match, since a reused picture keeps its pixel buffer.
        for (auto it = s->spare.begin(); it != s->spare.end(); ++it)
            if ((*it)->width() == w && (*it)->height() == h) {
                picture = std::move(*it);
                s->spare.erase(it);
                break;
            }
    }
    if (picture)
        picture->reuse(pts);
    else
        picture = std::make_unique<VideoFrame>(w, h, pts);
    // Held weakly: pictures sit in the queue of Shared, so a strong pointer in their deleter would
    // keep Shared alive in a circle. Once Shared is gone the picture is simply deleted.
    std::weak_ptr<FFmpegVideoStream::Shared> home = s;
    return std::shared_ptr<VideoFrame>(picture.release(), [home](VideoFrame* f) {
        // The deleter takes the mutex, so the last pointer to a picture must not be dropped by a
        // thread that already holds it.
        if (auto s = home.lock()) {
            std::lock_guard lock(s->mutex);
            if (s->spare.size() < SPARE_PICTURES) {
                s->spare.emplace_back(f);
                return;
            }
        }
        delete f;
    });
}

} // namespace

namespace {

using Post = std::function<void(std::function<void(FFmpegVideoStream&)>)>;

// The worker's whole job for one play; everything FFmpeg owns lives and dies in here.
class Decoder {
public:
    Decoder(std::shared_ptr<FFmpegVideoStream::Shared> shared, std::string path, Post post,
            std::function<void(double)> onMeta, std::function<void(std::string, std::string)> onStatus)
        : s(std::move(shared)), path(std::move(path)), post(std::move(post)), onMeta(std::move(onMeta)),
          onStatus(std::move(onStatus))
    {
    }
    // These functions accept null, so this also cleans up after a run that ended before everything
    // was made.
    ~Decoder()
    {
        sws_freeContext(sws);
        swr_free(&swr);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&vctx);
        avcodec_free_context(&actx);
        avformat_close_input(&fmt);
    }

    // Opens the file, sets up both decoders and decodes to the end. eof is set only after a
    // complete decode, so a failed file can never lead to PLAY_COMPLETE.
    void run()
    {
        std::error_code ec;
        // Tested first so that a missing file gets its own status instead of PLAY_FAILED. The
        // error_code form keeps a file system error from throwing, which would end the program on
        // this thread.
        if (!std::filesystem::is_regular_file(path, ec)) {
            onStatus(VideoStream::STREAM_NOT_FOUND, path + ": no such file");
            return;
        }
        int err = avformat_open_input(&fmt, path.c_str(), nullptr, nullptr);
        if (err < 0) {
            onStatus(VideoStream::PLAY_FAILED, path + ": " + errorText(err));
            return;
        }
        if ((err = avformat_find_stream_info(fmt, nullptr)) < 0) {
            onStatus(VideoStream::PLAY_FAILED, path + ": " + errorText(err));
            return;
        }
        if (!openVideo()) {
            onStatus(VideoStream::PLAY_FAILED, path + ": no video we can decode");
            return;
        }
        openAudio();
        // FFmpeg gives these in units of 1 / AV_TIME_BASE seconds, or AV_NOPTS_VALUE when unknown;
        // an unknown duration becomes 0 and turns off the check for a short file.
        startTime = fmt->start_time == AV_NOPTS_VALUE ? 0.0 : fmt->start_time / double(AV_TIME_BASE);
        duration = fmt->duration == AV_NOPTS_VALUE ? 0.0 : fmt->duration / double(AV_TIME_BASE);
        // Sent after openAudio, so by the time the client hears the duration it is settled whether
        // there is sound.
        onMeta(duration);
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!decodeAll())
            return;
        // With a duration of 10 s at 25 frames a second, the last picture must be at 9.46 s or
        // later: 10 - 0.5 - 0.04.
        if (duration > 0 && (!anyPicture || lastPts < duration - TRUNCATED_MARGIN - frameDuration)) {
            onStatus(VideoStream::PLAY_FAILED, path + ": the file ends early");
            return;
        }
        // Set under the queue's lock and after the last picture went in, so onTick seeing eof with
        // an empty queue knows that nothing more will come.
        std::lock_guard lock(s->mutex);
        s->eof = true;
    }

private:
    bool openVideo()
    {
        vindex = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (vindex < 0)
            return false;
        AVStream* st = fmt->streams[vindex];
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec)
            return false;
        vctx = avcodec_alloc_context3(codec);
        if (!vctx || avcodec_parameters_to_context(vctx, st->codecpar) < 0)
            return false;
        // Two threads keep up with our sizes without the latency of many frames in flight.
        vctx->thread_count = 2;
        if (avcodec_open2(vctx, codec, nullptr) < 0)
            return false;
        vtb = av_q2d(st->time_base);
        AVRational rate = av_guess_frame_rate(fmt, st, nullptr);
        // Seconds per picture, the inverse of the rate: 25/1 gives 0.04. It stands in where a
        // picture has no timestamp; an unknown rate counts as 30 a second.
        frameDuration = rate.num > 0 ? double(rate.den) / rate.num : 1.0 / 30;
        return vctx->width > 0 && vctx->height > 0;
    }

    void openAudio()
    {
        auto mixer = AudioSystem::mixer();
        if (!mixer)
            return; // no device: the video runs on the process clock
        // Passing the video stream as the related one prefers sound that belongs with it.
        aindex = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, vindex, nullptr, 0);
        if (aindex < 0)
            return;
        AVStream* st = fmt->streams[aindex];
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec)
            return;
        actx = avcodec_alloc_context3(codec);
        if (!actx || avcodec_parameters_to_context(actx, st->codecpar) < 0 || avcodec_open2(actx, codec, nullptr) < 0) {
            // Sound that cannot be decoded does not fail the play: with aindex at -1 its packets
            // are passed over and the video runs on the process clock.
            avcodec_free_context(&actx);
            aindex = -1;
            return;
        }
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        // Converts whatever the file holds to interleaved stereo floats at the mixer's rate, the
        // form writeSound passes on.
        if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, SoundData::MIX_RATE, &actx->ch_layout,
                                actx->sample_fmt, actx->sample_rate, 0, nullptr) < 0 ||
            swr_init(swr) < 0) {
            swr_free(&swr);
            avcodec_free_context(&actx);
            aindex = -1;
            return;
        }
        atb = av_q2d(st->time_base);
        // The mixer reads the stream from its first sample on: the stream's clock starts there.
        s->audio = std::make_shared<AudioStream>(FFmpegVideoStream::AUDIO_BUFFER_FRAMES);
        s->audio->setGain(s->gain);
        mixer->addStream(s->audio);
    }

    bool stopped()
    {
        std::lock_guard lock(s->mutex);
        return s->stop;
    }

    // Hands packets to the two decoders in file order. Returns false when stopped or failed, and
    // run then leaves eof unset.
    bool decodeAll()
    {
        for (;;) {
            if (stopped())
                return false;
            int err = av_read_frame(fmt, packet);
            if (err == AVERROR_EOF)
                break;
            if (err < 0) {
                onStatus(VideoStream::PLAY_FAILED, path + ": " + errorText(err));
                return false;
            }
            bool ok = true;
            if (packet->stream_index == vindex)
                ok = sendVideo(packet);
            else if (packet->stream_index == aindex)
                sendAudio(packet);
            // av_read_frame gives a new reference each time, so the packet is released before the
            // next read and also before the early return.
            av_packet_unref(packet);
            if (!ok)
                return false;
        }
        // A null packet tells the decoder that the input is over and brings out the pictures it
        // still holds; without it the last ones would be lost.
        if (!sendVideo(nullptr))
            return false;
        if (aindex >= 0)
            sendAudio(nullptr);
        return !stopped();
    }

    // One packet may yield no picture or several. Taking all that are ready after each send leaves
    // the decoder room for the next packet.
    bool sendVideo(AVPacket* p)
    {
        int err = avcodec_send_packet(vctx, p);
        if (err < 0 && err != AVERROR_EOF) {
            onStatus(VideoStream::PLAY_FAILED, path + ": " + errorText(err));
            return false;
        }
        while ((err = avcodec_receive_frame(vctx, frame)) >= 0) {
            const bool ok = pushPicture();
            av_frame_unref(frame);
            if (!ok)
                return false;
        }
        return true;
    }

    bool pushPicture()
    {
        const std::int64_t ts = frame->best_effort_timestamp;
        // Seconds from the start of the file: a timestamp of 270000 at 1/90000 s per unit with a
        // start time of 1 s gives 3 - 1 = 2.
        const double pts = ts == AV_NOPTS_VALUE ? lastPts + frameDuration : ts * vtb - startTime;
        // Read anew for each picture, so a changed target size applies during play; 0 or less
        // means the video's own size.
        int w = s->targetWidth.load(), h = s->targetHeight.load();
        if (w <= 0 || h <= 0) {
            w = frame->width;
            h = frame->height;
        }
        // Returns the same scaler while sizes and format stay the same and replaces it when one
        // changes.
        sws = sws_getCachedContext(sws, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), w, h,
                                   AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws)
            return false;
        auto picture = takePicture(s, w, h, pts);
        uint8_t* dst[4] = {picture->data(), nullptr, nullptr, nullptr};
        int dstStride[4] = {picture->stride(), 0, 0, 0};
        sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
        // cairo has to be told that the pixels were written without its drawing calls.
        cairo_surface_mark_dirty(picture->surface());
        anyPicture = true;
        lastPts = std::max(lastPts, pts);

        std::unique_lock lock(s->mutex);
        // Wait while enough is queued; with the sound running low, keep decoding towards it, up to a limit.
        for (;;) {
            if (s->stop)
                return false;
            const int queued = static_cast<int>(s->frames.size());
            // Sound and pictures come from the same reading loop, so a worker waiting here adds no
            // sound either. Letting the queue grow to QUEUE_LIMIT lets it reach the next sound
            // packets before the buffer runs dry.
            const bool soundLow = s->audio && s->audio->bufferedFrames() < AUDIO_LOW_FRAMES;
            if (queued < FFmpegVideoStream::QUEUE_FRAMES || (soundLow && queued < FFmpegVideoStream::QUEUE_LIMIT))
                break;
            // Wakes when onTick makes room or a stop is asked for; the timeout also notices sound
            // running low, which nobody signals.
            s->cv.wait_for(lock, std::chrono::milliseconds(20));
        }
        s->frames.push_back(std::move(picture));
        return true;
    }

    // A packet the sound decoder refuses is skipped, whereas a bad video packet ends the play.
    void sendAudio(AVPacket* p)
    {
        if (avcodec_send_packet(actx, p) < 0)
            return;
        while (avcodec_receive_frame(actx, frame) >= 0) {
            // The first sound may not begin at 0; its time becomes the offset that clockSeconds
            // adds to the sound consumed.
            if (!s->audioStarted.load()) {
                const std::int64_t ts = frame->best_effort_timestamp;
                s->audioStartPts.store(ts == AV_NOPTS_VALUE ? 0.0 : ts * atb - startTime);
                s->audioStarted.store(true);
            }
            const int outMax = swr_get_out_samples(swr, frame->nb_samples);
            // Room for the most the resampler may give, times 2 for the two channels. The actual
            // count n can be smaller.
            pcm.resize(static_cast<std::size_t>(std::max(0, outMax)) * 2);
            uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pcm.data())};
            const int n = swr_convert(swr, out, outMax, const_cast<const uint8_t**>(frame->extended_data),
                                      frame->nb_samples);
            av_frame_unref(frame);
            if (n > 0)
                writeSound(n);
        }
        if (!p) {
            // What the resampler still holds.
            const int outMax = swr_get_out_samples(swr, 0);
            if (outMax > 0) {
                pcm.resize(static_cast<std::size_t>(outMax) * 2);
                uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pcm.data())};
                const int n = swr_convert(swr, out, outMax, nullptr, 0);
                if (n > 0)
                    writeSound(n);
            }
        }
    }

    // Writes all the frames, waiting whenever the stream's buffer is full, which holds the worker
    // to the pace of playback. A stop gives up the rest.
    void writeSound(int frames)
    {
        int done = 0;
        while (done < frames) {
            // done counts frames and pcm holds two floats per frame, hence the doubled offset.
            done += s->audio->write(pcm.data() + static_cast<std::ptrdiff_t>(done) * 2, frames - done);
            if (done >= frames)
                break;
            std::unique_lock lock(s->mutex);
            if (s->stop)
                return;
            s->cv.wait_for(lock, std::chrono::milliseconds(20));
        }
    }

    std::shared_ptr<FFmpegVideoStream::Shared> s;
    std::string path;
    Post post;
    std::function<void(double)> onMeta;
    std::function<void(std::string, std::string)> onStatus;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* vctx = nullptr;
    AVCodecContext* actx = nullptr;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int vindex = -1, aindex = -1;
    double vtb = 0, atb = 0, startTime = 0, duration = 0, frameDuration = 1.0 / 30;
    double lastPts = -1;
    bool anyPicture = false;
    std::vector<float> pcm;
};

} // namespace

// The log level is a process-wide FFmpeg setting, so the static sets it once, with the first
// stream made.
FFmpegVideoStream::FFmpegVideoStream()
{
    static const bool quiet = [] {
        // Broken files are reported through our own status; FFmpeg's own lines would only repeat it.
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)quiet;
    addEventListener(Event::ENTER_FRAME, this, &FFmpegVideoStream::onTick);
}

// Joining is required: destroying a std::thread that is still joinable ends the program.
FFmpegVideoStream::~FFmpegVideoStream()
{
    stopWorker();
}

// Asks the worker to stop, waits for it, then takes its sound off the mixer. Does nothing harmful
// when no play was started, and may be called repeatedly.
void FFmpegVideoStream::stopWorker()
{
    if (_shared) {
        {
            // The lock is let go before the join below, because the worker needs it to see the
            // flag.
            std::lock_guard lock(_shared->mutex);
            _shared->stop = true;
        }
        _shared->cv.notify_all();
    }
    if (_worker.joinable())
        _worker.join();
    // Looked at after the join, when the worker can no longer be creating the sound stream.
    if (_shared && _shared->audio)
        if (auto mixer = AudioSystem::mixer())
            mixer->removeStream(_shared->audio.get());
}

// Ends any current play and starts the file from the beginning. The stream must be owned by a
// shared_ptr, as weak_from_this would otherwise be empty and every message to the client would be
// lost.
void FFmpegVideoStream::play(const std::string& path)
{
    stopWorker();
    const std::uint64_t session = ++_session;
    std::filesystem::path file(path);
    // A relative path is taken from the assets directory when one is set; an absolute path is used
    // as given.
    if (file.is_relative() && !assetsDir().empty())
        file = std::filesystem::path(assetsDir()) / file;
    _shared = std::make_shared<Shared>();
    _shared->targetWidth = _targetWidth;
    _shared->targetHeight = _targetHeight;
    _shared->gain = static_cast<float>(_volume);
    _playing = true;
    _paused = false;
    _ended = _failed = _lastFrameCurrent = false;
    _wallStarted = false;
    _wallBeforeMs = 0;
    _pausedClock = 0;
    _framesShown = 0;
    _lastDrift = _maxDrift = 0;
    // The last video's picture is not this one's.
    _current = nullptr;

    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    // Wraps a call so that it runs through postToMain, and only if the stream still exists and no
    // later play or close has changed the session.
    auto deliver = [weak, session](std::function<void(FFmpegVideoStream&)> f) {
        postToMain([weak, session, f = std::move(f)] {
            if (auto self = std::static_pointer_cast<FFmpegVideoStream>(weak.lock()))
                if (self->_session == session)
                    f(*self);
        });
    };
    auto onMeta = [deliver, session](double duration) {
        deliver([session, duration](FFmpegVideoStream& self) { self.deliverMetaData(session, duration); });
    };
    auto onStatus = [deliver, session](std::string code, std::string detail) {
        deliver([session, code, detail](FFmpegVideoStream& self) { self.deliverStatus(session, code, detail); });
    };
    _worker = std::thread([decoder = std::make_shared<Decoder>(_shared, file.string(), deliver, onMeta, onStatus),
                           shared = _shared] {
        decoder->run();
        // Set on every normal return of run, so decodedAhead does not wait for pictures a failed
        // worker will never send.
        shared->done = true;
    });
    // Takes the same route as the worker's messages, so it is dropped too if the session has moved
    // on.
    onStatus(PLAY_START, file.string());
}

void FFmpegVideoStream::deliverMetaData(std::uint64_t, double duration)
{
    if (_client.onMetaData)
        _client.onMetaData(duration);
}

// A failure ends playback before the client hears of it, so the client finds the final state and
// may call play again from its callback.
void FFmpegVideoStream::deliverStatus(std::uint64_t, const std::string& code, const std::string& detail)
{
    if (code == STREAM_NOT_FOUND || code == PLAY_FAILED) {
        _failed = true;
        _playing = false;
        trace("video: " + code + ": " + detail);
    }
    if (_client.onStatus)
        _client.onStatus(code, detail);
}

void FFmpegVideoStream::pause()
{
    if (!_playing || _paused)
        return;
    // Read before _paused is set, since clockSeconds answers with _pausedClock from then on.
    _pausedClock = clockSeconds();
    _paused = true;
    // Banks the time run so far. Started at 1000 ms and paused at 3000 this adds 2000; resumed at
    // 10000, the clock reads 2.5 s at 10500.
    if (_wallStarted)
        _wallBeforeMs += static_cast<double>(getTimer()) - _wallStartMs;
    if (_shared && _shared->audio)
        _shared->audio->setPaused(true);
}

void FFmpegVideoStream::resume()
{
    if (!_playing || !_paused)
        return;
    _paused = false;
    _wallStartMs = static_cast<double>(getTimer());
    if (_shared && _shared->audio)
        _shared->audio->setPaused(false);
}

// The new session number drops messages still under way. _current is not cleared, so time() goes
// on giving the last picture's time.
void FFmpegVideoStream::close()
{
    ++_session;
    stopWorker();
    _playing = false;
    _paused = false;
}

bool FFmpegVideoStream::hasAudio() const
{
    return _shared && _shared->audio;
}

// Tells whether a picture is ready or there is no point in waiting for one: nothing is playing,
// the file is through or the worker has returned.
bool FFmpegVideoStream::decodedAhead() const
{
    if (!_shared || !_playing)
        return true;
    std::lock_guard lock(_shared->mutex);
    return !_shared->frames.empty() || _shared->eof || _shared->done;
}

const std::shared_ptr<AudioStream>& FFmpegVideoStream::audioStream() const
{
    static const std::shared_ptr<AudioStream> none;
    return _shared ? _shared->audio : none;
}

// The playback position in seconds. onTick calls it while holding the mutex, so it must not lock
// that itself.
double FFmpegVideoStream::clockSeconds() const
{
    if (!_shared)
        return 0;
    if (_paused)
        return _pausedClock;
    // The start of the sound plus what has been consumed: half of MIX_RATE frames after a start at
    // 0.1 s gives 0.6 s.
    if (_shared->audio) {
        return _shared->audioStartPts.load() +
               static_cast<double>(_shared->audio->consumedFrames()) / SoundData::MIX_RATE;
    }
    // Without sound the clock stays at 0 until onTick has seen the first picture, so time spent
    // opening the file does not count.
    if (!_wallStarted)
        return 0;
    return (_wallBeforeMs + static_cast<double>(getTimer()) - _wallStartMs) / 1000.0;
}

double FFmpegVideoStream::time() const
{
    // A picture can lie slightly before the file's start time; its negative time is reported as 0.
    if (_current)
        return std::max(_current->pts(), 0.0);
    return 0;
}

// Kept for later plays and passed to the running worker; pictures already in the queue keep their
// old size.
void FFmpegVideoStream::setTargetSize(int width, int height)
{
    _targetWidth = width;
    _targetHeight = height;
    if (_shared) {
        _shared->targetWidth = width;
        _shared->targetHeight = height;
    }
}

// Held to 0 to 1 and remembered, so the next play starts with it.
void FFmpegVideoStream::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_shared && _shared->audio)
        _shared->audio->setGain(static_cast<float>(_volume));
}

// Shows the newest picture that is due and detects the end of the video. Nothing here waits for
// the worker: with an empty queue the current picture simply stays.
void FFmpegVideoStream::onTick(Event&)
{
    if (!_playing || _paused || !_shared || _ended || _failed)
        return;
    bool eof = false, empty = false, popped = false;
    // Pictures taken from the queue; the ones passed over are released after the lock, since a
    // released picture goes back to the spares under it.
    std::vector<std::shared_ptr<VideoFrame>> taken;
    {
        std::lock_guard lock(_shared->mutex);
        if (!_wallStarted && !_shared->audio && !_shared->frames.empty()) {
            // Without sound the clock starts with the first picture.
            _wallStarted = true;
            _wallStartMs = static_cast<double>(getTimer());
            _wallBeforeMs = 0;
        }
        const double clock = clockSeconds();
        // The first picture shows at once; later ones when the clock reaches them.
        while (!_shared->frames.empty() &&
               ((!_current && taken.empty()) || _shared->frames.front()->pts() <= clock + DUE_SLACK)) {
            // Several can be due after a slow turn. At clock 1.06 s the limit is 1.077, so
            // pictures at 1.000, 1.033 and 1.067 are all taken and the last is shown.
            taken.push_back(std::move(_shared->frames.front()));
            _shared->frames.pop_front();
        }
        if (!taken.empty()) {
            // Positive when the picture is ahead of the clock. The first one is left out of the
            // maximum because it shows without regard to the clock.
            _lastDrift = taken.back()->pts() - clock;
            if (_framesShown > 0)
                _maxDrift = std::max(_maxDrift, std::abs(_lastDrift));
            ++_framesShown;
        }
        eof = _shared->eof;
        empty = _shared->frames.empty();
        popped = !taken.empty();
    }
    // This lets go of the picture shown before, whose deleter may take the mutex, so it too has to
    // come after the locked block.
    if (popped)
        _current = std::move(taken.back());
    taken.clear();
    // Room in the queue: the worker may go on.
    if (popped)
        _shared->cv.notify_all();
    // Both were read under one lock; eof alone still leaves queued pictures to show.
    if (!eof || !empty)
        return;
    // Sound may outlast the pictures; the video is not over until the buffer has been played out.
    const bool soundDone = !_shared->audio || _shared->audio->bufferedFrames() == 0;
    if (!soundDone)
        return;
    if (!_lastFrameCurrent) {
        // Shown this turn; it ends on the next.
        _lastFrameCurrent = true;
        return;
    }
    // The state is final before the callback, so a client that calls play from it, to loop for
    // instance, does not have its new state overwritten here.
    _ended = true;
    _playing = false;
    if (_client.onStatus)
        _client.onStatus(PLAY_COMPLETE, "");
}

} // namespace platform
