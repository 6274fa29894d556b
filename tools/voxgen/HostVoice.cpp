/*
 * Keeps a folder of spoken host lines in step with the line list. buildLines compares each line's
 * stored key with one made from its text and voice settings, deletes the files of ids no longer
 * listed, and hands the remaining lines to worker threads. A worker has flite speak the line into
 * a scratch WAV, shapes the samples, and writes the sound and then its key. The key goes last
 * because a matching key marks the sound as finished for the next run.
 */
#include "voxgen/HostVoice.h"

#include "soundgen/SoundRenderer.h"
#include "voxgen/VoiceShaper.h"

#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace voxgen {

namespace fs = std::filesystem;

namespace {

// Bumped whenever the shaping changes, so every line is spoken again.
constexpr int SHAPING_VERSION = 1;

std::string fnv1a(const std::string& s)
{
    std::uint64_t h = 1469598103934665603ull;
    // Bytes are taken as unsigned, so non-ASCII text gives the same key whether or not plain char
    // is signed.
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// A file that cannot be opened reads as an empty string, so a line with no key file counts as not
// yet spoken.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the program without a shell, so quotes and spaces in a line's text need no escaping. It
// waits for the exit and throws on a non-zero status or a death by signal.
void runFlite(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0)
        throw std::runtime_error("cannot run " + args[0] + " (install it with scripts/setup.sh)");
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
}

// The stream keeps six significant digits, so 1.23456789 becomes 1.23457. Both the key and flite's
// arguments are built with this, so a change too small to reach flite does not change the key
// either.
std::string number(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

std::string lineKey(const Line& line, const VoiceSettings& s)
{
    return fnv1a(line.text + "\n" + s.voice + " " + number(s.pitchMeanHz) + " " + number(s.pitchSpread) + " " +
                 number(s.durationStretch) + " v" + std::to_string(SHAPING_VERSION));
}

std::vector<float> speak(const std::string& text, const VoiceSettings& s, const std::string& scratchWav, int& rate)
{
    runFlite({s.flite, "-voice", s.voice, "--setf", "int_f0_target_mean=" + number(s.pitchMeanHz), "--setf",
              "int_f0_target_stddev=" + number(s.pitchSpread), "--setf",
              "duration_stretch=" + number(s.durationStretch), "-t", text, "-o", scratchWav});
    SF_INFO info{};
    SNDFILE* f = sf_open(scratchWav.c_str(), SFM_READ, &info);
    if (!f)
        throw std::runtime_error(scratchWav + ": " + sf_strerror(nullptr));
    std::vector<float> frames(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    fs::remove(scratchWav);
    std::vector<float> mono(static_cast<std::size_t>(info.frames));
    // Samples are interleaved and only the first channel is kept: with two channels, frame 3 is
    // read from index 6.
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = frames[i * static_cast<std::size_t>(info.channels)];
    rate = info.samplerate;
    return mono;
}

// File names come from the id alone, so calls running at the same time need different ids.
void renderLine(const Line& line, const VoiceSettings& settings, const std::string& soundsDir)
{
    const fs::path dir(soundsDir);
    fs::create_directories(dir);
    int rate = 0;
    auto raw = speak(line.text, settings, (dir / (line.id + ".flite.wav")).string(), rate);
    auto shaped = VoiceShaper::shape(raw, rate);
    // Throwing here comes before the sound and key are written, so an earlier pair stays as it
    // was.
    if (shaped.empty())
        throw std::runtime_error(line.id + ": flite gave silence for \"" + line.text + "\"");
    soundgen::RenderedSound out;
    out.frames = static_cast<std::int64_t>(shaped.size());
    out.stereo.resize(shaped.size() * 2);
    for (std::size_t i = 0; i < shaped.size(); ++i)
        out.stereo[2 * i] = out.stereo[2 * i + 1] = shaped[i];
    // Written beside, then moved in: an interrupted build never leaves half a sound behind.
    const fs::path partial = dir / (line.id + ".partial.ogg");
    soundgen::writeSound(out, partial.string());
    fs::rename(partial, dir / (line.id + ".ogg"));
    std::ofstream(dir / (line.id + ".key"), std::ios::binary) << lineKey(line, settings) << "\n" << line.text << "\n";
}

BuildReport buildLines(const std::vector<Line>& lines, const VoiceSettings& settings, const std::string& soundsDir,
                       int jobs)
{
    const fs::path dir(soundsDir);
    fs::create_directories(dir);
    BuildReport report;
    std::set<std::string> ids;
    std::vector<const Line*> todo;
    for (const auto& line : lines) {
        ids.insert(line.id);
        const std::string key = readFile(dir / (line.id + ".key"));
        // The key has to match the file's whole first line; the text stored after it is not
        // compared.
        if (fs::exists(dir / (line.id + ".ogg")) && key.rfind(lineKey(line, settings) + "\n", 0) == 0)
            ++report.kept;
        else
            todo.push_back(&line);
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        // What stands before the first dot is taken as the id, so hello.flite.wav belongs to
        // hello, and ids must not contain dots themselves. Other dotted names are deleted, so the
        // folder must hold nothing else worth keeping.
        const auto dot = name.find('.');
        if (dot == std::string::npos || ids.count(name.substr(0, dot)))
            continue;
        fs::remove(entry.path());
        // Only the sound is counted, so removing its key file as well does not count the line
        // twice.
        if (entry.path().extension() == ".ogg")
            ++report.removed;
    }

    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto worker = [&] {
        // The atomic counter gives each index to one worker, and a worker stops once its index is
        // past the end.
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            try {
                renderLine(*todo[i], settings, soundsDir);
            } catch (...) {
                // An exception leaving a thread would end the program, so the first one is stored
                // and the other lines are still tried. It is rethrown only after the joins, when
                // no worker can touch it.
                std::lock_guard<std::mutex> lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < std::max(1, jobs); ++t)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
    report.spoken = static_cast<int>(todo.size());
    return report;
}

// Ids go into the attributes as they are, so they must be free of quotes, ampersands and angle
// brackets.
std::string libraryXml(const std::vector<Line>& lines)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!-- The host's lines, spoken at build time by tools/voxgen from assets/vox/lines.tsv. -->\n"
                      "<library>\n";
    for (const auto& line : lines)
        out += "  <sound name=\"" + line.id + "\" src=\"sounds/vox/" + line.id + ".ogg\"/>\n";
    return out + "</library>\n";
}

} // namespace voxgen
