/*
 * Turns a video plan into an MP4: the sounds are mixed into one stereo buffer, stored as a WAV,
 * and then joined by ffmpeg with frames that are drawn here and sent raw through a pipe. The WAV
 * must be complete before encodeVideo runs, because ffmpeg opens it by path as its second input.
 * Files that can't be opened and a failing ffmpeg end in std::runtime_error. Hashing and
 * whole-file reading are independent helpers.
 */
#include "videogen/Encoder.h"

#include "soundgen/SoundRenderer.h"
#include "videogen/FrameDrawer.h"

#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace videogen {

namespace {

constexpr int RATE = 44100;

// Adds a sound file's samples at `at` seconds, resampled linearly when its rate differs.
void addFile(std::vector<float>& mix, const std::string& path, double at, double gain)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        throw std::runtime_error("cannot read " + path + ": " + sf_strerror(nullptr));
    std::vector<float> data(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, data.data(), info.frames);
    sf_close(f);
    // Source frames per output frame: a 22050 Hz file gives 0.5, so 1000 source frames fill 2000
    // output frames and output frame 3 lies halfway between source frames 1 and 2.
    const double ratio = double(info.samplerate) / RATE;
    const auto outFrames = static_cast<std::int64_t>(std::floor(info.frames / ratio));
    const auto start = static_cast<std::int64_t>(std::llround(at * RATE));
    const auto total = static_cast<std::int64_t>(mix.size() / 2);
    // A sound that runs past the end of the track is cut off there; the mix never grows.
    for (std::int64_t i = 0; i < outFrames && start + i < total; ++i) {
        const double src = i * ratio;
        const auto i0 = static_cast<std::int64_t>(src);
        // The last source frame has no successor, so it is blended with itself.
        const auto i1 = std::min<std::int64_t>(i0 + 1, info.frames - 1);
        const double fr = src - i0;
        for (int c = 0; c < 2; ++c) {
            // A mono file feeds both sides from its one channel; channels after the second are
            // ignored.
            const int ch = std::min(c, info.channels - 1);
            const double v = data[i0 * info.channels + ch] * (1 - fr) + data[i1 * info.channels + ch] * fr;
            mix[static_cast<std::size_t>((start + i) * 2 + c)] += static_cast<float>(v * gain);
        }
    }
}

} // namespace

std::vector<float> mixSoundTrack(const VideoPlan& plan, const std::string& soundsDir)
{
    std::vector<float> mix(static_cast<std::size_t>(std::ceil(plan.seconds * RATE)) * 2, 0.0f);
    for (const auto& cue : plan.cues)
        addFile(mix, soundsDir + "/" + cue.soundID + ".ogg", cue.at, 0.9);
    // A negative jingleAt or a null jingle means a video without one.
    if (plan.jingleAt >= 0 && !plan.jingle.is_null()) {
        auto jingle = soundgen::renderSound(plan.jingle);
        const auto start = static_cast<std::int64_t>(std::llround(plan.jingleAt * RATE));
        for (std::int64_t i = 0; i < jingle.frames && (start + i) * 2 + 1 < static_cast<std::int64_t>(mix.size()); ++i)
            for (int c = 0; c < 2; ++c)
                mix[static_cast<std::size_t>((start + i) * 2 + c)] += jingle.stereo[static_cast<std::size_t>(i * 2 + c)];
    }
    // Clamping comes after all the adding, so that overlapping sounds sum at full precision: 0.7 +
    // 0.6 becomes 1.0 here, and a later -0.4 would still have counted.
    for (auto& s : mix)
        s = std::clamp(s, -1.0f, 1.0f);
    return mix;
}

void writeWav(const std::vector<float>& stereo, const std::string& path)
{
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        throw std::runtime_error("cannot write " + path);
    // libsndfile counts frames here, not samples: one frame is a left and right pair.
    sf_writef_float(f, stereo.data(), static_cast<sf_count_t>(stereo.size() / 2));
    sf_close(f);
}

void encodeVideo(const VideoPlan& plan, const std::string& wavPath, const std::string& ffmpeg, const std::string& out)
{
    const std::string size = std::to_string(plan.width) + "x" + std::to_string(plan.height);
    // Options before an -i describe that input. The pixel format, size and rate must match what
    // the loop below writes, since raw video has no header; cairo's ARGB32 lies in memory as B, G,
    // R, A on little-endian machines.
    std::vector<std::string> args = {ffmpeg, "-nostdin", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt",
                                     "bgra", "-s", size, "-r", std::to_string(plan.fps), "-i", "pipe:0", "-i", wavPath,
                                     "-map", "0:v", "-map", "1:a", "-c:v", "libx264", "-preset", "veryfast", "-tune",
                                     "animation", "-crf", std::to_string(plan.crf), "-threads", "2", "-pix_fmt",
                                     "yuv420p", "-c:a", "aac", "-b:a", "96k", "-movflags", "+faststart", "-shortest",
                                     out};
    // These pointers refer into args, which must stay alive and unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    // The child must not keep the pipe's writing end, or it would never see the end of its own
    // input.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, ffmpeg.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's reading end closed, a write fails once ffmpeg has gone instead of blocking
    // on a full pipe.
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
        throw std::runtime_error("cannot start " + ffmpeg + ": " + std::strerror(rc));
    }
    // Writing to a dead ffmpeg would otherwise kill this process by signal; now write returns an
    // error. The setting holds for the whole process and is not restored.
    std::signal(SIGPIPE, SIG_IGN);
    FrameDrawer drawer(plan);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, plan.width, plan.height);
    const int frames = static_cast<int>(std::lround(plan.seconds * plan.fps));
    bool broken = false;
    for (int i = 0; i < frames && !broken; ++i) {
        drawer.frame(surface, double(i) / plan.fps);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // ARGB32 rows are whole pixels wide, so the frame is one block.
        std::size_t left = static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * plan.height;
        // A pipe may take only part of a frame, so the loop goes on from where the last write
        // stopped.
        while (left > 0) {
            const ssize_t n = write(fds[1], data, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                broken = true;
                break;
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    cairo_surface_destroy(surface);
    // Closing the pipe tells ffmpeg that the video is over; waiting before that would block both
    // sides for ever.
    close(fds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (broken || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("ffmpeg failed making " + out);
}

// Passing an earlier result as h continues that hash, so two strings hashed in turn give the same
// value as their concatenation.
std::uint64_t hashBytes(const std::string& bytes, std::uint64_t h)
{
    // The unsigned type keeps bytes above 127 from being sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace videogen
