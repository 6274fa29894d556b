/*
 * Plays real files through the decoder and checks what was reported, shown and heard. Playback
 * links a stream to a video object on the runtime's stage and gathers the statuses and pictures
 * that the tests compare. Decoding takes real time while the clock is virtual, so a loop turn is
 * made only once the decoder is ahead, and real time limits bound the waiting. The tests need the
 * video from the built assets; the damaged files and the archive are made from its bytes.
 */
#include "platform/video/FFmpegVideoStream.h"

#include "platform/audio/AudioStream.h"
#include "platform/device/ArchiveExpansionFiles.h"
#include "platform/testing/TestRuntime.h"
#include "platform/video/Video.h"
#include "platform/video/VideoFrame.h"

#include "TempDir.h"
#include "WaitFor.h"
#include "ZipFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::VideoStream;

// The shortest number video the build makes: 8 s, 1280 by 720 at 15 frames a second, with sound.
const fs::path VIDEO = fs::path(ZZ_ASSETS_DIR) / "video/mp4/freeplay/number_1_0_16x9.mp4";
constexpr double VIDEO_SECONDS = 8.0;
// Eight seconds at this rate are 120 pictures; the first test asks for at least 95 percent of
// them, 114. Both constants must match the file above.
constexpr double VIDEO_FPS = 15;

// Binary mode keeps the bytes as they are, since they are cut or packed again later. A file that
// cannot be opened gives an empty string, not an error.
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Samples every seventh row and every thirteenth byte, which is quick and enough to tell pictures
// apart. As 13 shares no factor with the 4 bytes of a pixel, the samples move through all four
// channels: offsets 0, 13, 26 and 39 hit channels 0, 1, 2 and 3.
std::uint64_t pictureHash(const platform::VideoFrame& f)
{
    std::uint64_t h = 1469598103934665603ull;
    const unsigned char* d = f.data();
    for (int y = 0; y < f.height(); y += 7)
        for (int x = 0; x < f.width() * 4; x += 13) {
            // Rows are found by stride, not by width, as a row may be padded.
            h ^= d[static_cast<std::ptrdiff_t>(y) * f.stride() + x];
            h *= 1099511628211ull;
        }
    return h;
}

// Plays a file on a video object on the stage until it ends or fails, recording what it reports.
struct Playback {
    explicit Playback(platform::TestRuntime& rt) : rt(rt)
    {
        stream = std::make_shared<platform::FFmpegVideoStream>();
        video = std::make_shared<platform::Video>(640, 360);
        rt.stage().addChild(video);
        video->attachStream(stream);
        // Both callbacks hold this object's address, so a Playback must stay where it was made.
        // They are set before play, so that no early status is missed.
        stream->setClient({[this](double d) { duration = d; },
                           [this](const std::string& code, const std::string&) { statuses.push_back(code); }});
    }
    ~Playback()
    {
        // Closed before the members that the callbacks write to are destroyed.
        stream->close();
        if (video->parent())
            video->parent()->removeChild(*video);
    }
    // Any status other than the start counts as the end, so a failure stops the wait at once and
    // does not run into the time limit.
    bool over() const
    {
        for (const auto& s : statuses)
            if (s != VideoStream::PLAY_START)
                return true;
        return false;
    }
    // Until the end or an error, and then a second more.
    bool run(const std::string& path)
    {
        stream->play(path);
        bool done = testing_support::waitFor([this] { return over(); },
                                             [this] {
                                                 // The virtual clock waits for the decoder, as a real
                                                 // one never has to.
                                                 if (!stream->decodedAhead())
                                                     return;
                                                 rt.step();
                                                 // Compares pointers, so a picture that stays up for
                                                 // several turns is recorded once.
                                                 if (auto f = stream->currentFrame(); f && f != last) {
                                                     last = f;
                                                     if (!first)
                                                         first = f;
                                                     pts.push_back(f->pts());
                                                 }
                                             },
                                             std::chrono::seconds(120));
        // The extra second gives a second end or a late error the chance to be recorded, which the
        // exact counts in the tests rely on.
        rt.advance(1000);
        // False means that the real time limit passed with neither an end nor an error.
        return done;
    }
    int count(const char* code) const { return static_cast<int>(std::count(statuses.begin(), statuses.end(), code)); }

    // Held by reference, so the runtime must be declared before the Playback that uses it.
    platform::TestRuntime& rt;
    std::shared_ptr<platform::FFmpegVideoStream> stream;
    std::shared_ptr<platform::Video> video;
    std::vector<std::string> statuses;
    std::vector<double> pts;
    // Shared ownership keeps these two pictures readable after the stream has moved on.
    std::shared_ptr<const platform::VideoFrame> first, last;
    // Stays negative until the stream reports a length.
    double duration = -1;
};

TEST(FFmpegVideoStreamTest, AGeneratedVideoPlaysToItsEndOnceWithItsSoundOnTheVirtualClock)
{
    ASSERT_TRUE(fs::exists(VIDEO)) << VIDEO;
    platform::TestRuntime rt;
    Playback p(rt);
    ASSERT_TRUE(p.run(VIDEO.string()));
    EXPECT_EQ(p.count(VideoStream::PLAY_COMPLETE), 1);
    EXPECT_EQ(p.count(VideoStream::PLAY_FAILED), 0);
    EXPECT_NEAR(p.duration, VIDEO_SECONDS, 0.1);
    // Pictures came in order and nearly all were shown; the last one is the video's end.
    EXPECT_GE(static_cast<int>(p.pts.size()), static_cast<int>(VIDEO_SECONDS * VIDEO_FPS * 0.95));
    EXPECT_TRUE(std::is_sorted(p.pts.begin(), p.pts.end()));
    // A picture's time is when it starts, so the last one comes one picture before the end: 8 -
    // 1/15, about 7.93 s.
    EXPECT_NEAR(p.pts.back(), VIDEO_SECONDS - 1.0 / VIDEO_FPS, 0.05);
    // A stream that kept showing its first picture would pass the checks on times but not this
    // one.
    EXPECT_NE(pictureHash(*p.first), pictureHash(*p.last));
    EXPECT_GE(p.video->framesShown(), static_cast<std::int64_t>(p.pts.size()));
    // The sound went through the mixer to the null device: the whole track, and it was the clock.
    ASSERT_TRUE(p.stream->hasAudio());
    // At 44100 frames a second, all but the last 0.1 s makes 348390 frames.
    EXPECT_GE(p.stream->audioStream()->consumedFrames(), static_cast<std::int64_t>((VIDEO_SECONDS - 0.1) * 44100));
    EXPECT_LT(p.stream->maxDrift(), 0.04);
    // Pausing after the end changes nothing; no second end comes.
    rt.advance(2000);
    EXPECT_EQ(p.count(VideoStream::PLAY_COMPLETE), 1);
}

TEST(FFmpegVideoStreamTest, PauseHoldsThePictureAndTheClockAndResumeGoesOnFromThere)
{
    platform::TestRuntime rt;
    Playback p(rt);
    p.stream->play(VIDEO.string());
    // The same rule as in Playback::run: no turn while the decoder is behind, or the clock would
    // run away from the pictures.
    auto turn = [&] {
        if (p.stream->decodedAhead())
            rt.step();
    };
    ASSERT_TRUE(testing_support::waitFor([&] { return p.stream->time() > 2.0; }, turn,
                                         std::chrono::seconds(60)));
    p.stream->pause();
    // Read after the pause, so the checks below can ask for exactly the same time and the same
    // picture object after three more seconds.
    const double at = p.stream->time();
    const auto picture = p.stream->currentFrame();
    rt.advance(3000);
    EXPECT_DOUBLE_EQ(p.stream->time(), at);
    EXPECT_EQ(p.stream->currentFrame(), picture);
    EXPECT_EQ(p.count(VideoStream::PLAY_COMPLETE), 0);
    p.stream->resume();
    ASSERT_TRUE(testing_support::waitFor([&] { return p.stream->time() > at + 0.5; }, turn,
                                         std::chrono::seconds(60)));
    // If the paused three seconds had been counted, the time would jump to at least at + 3.
    EXPECT_LT(p.stream->time(), at + 1.0);
}

TEST(FFmpegVideoStreamTest, BrokenAndMissingFilesEndWithTheirErrorsAndNeverComplete)
{
    testing_support::TempDir dir;
    const std::string bytes = readAll(VIDEO);
    // Keeps the first two fifths of the bytes. The temporary stream closes at the end of the
    // statement, so the file is fully written before it is played.
    std::ofstream(dir / "truncated.mp4", std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 5);
    std::ofstream(dir / "text.mp4") << "This is not a video, only a few words in a file.\n";
    struct Case {
        fs::path file;
        const char* status;
    };
    // The last file is never created, and its status differs from that of a file which exists but
    // cannot be played.
    const Case cases[] = {
        {dir / "truncated.mp4", VideoStream::PLAY_FAILED},
        {dir / "text.mp4", VideoStream::PLAY_FAILED},
        {dir / "missing.mp4", VideoStream::STREAM_NOT_FOUND},
    };
    for (const auto& c : cases) {
        platform::TestRuntime rt;
        Playback p(rt);
        ASSERT_TRUE(p.run(c.file.string())) << c.file;
        // Exactly one: the same error must not be reported again during the extra second of the
        // run.
        EXPECT_EQ(p.count(c.status), 1) << c.file;
        EXPECT_EQ(p.count(VideoStream::PLAY_COMPLETE), 0) << c.file;
    }
}

TEST(FFmpegVideoStreamTest, AVideoFromTheExpansionArchivePlaysTheSameFramesAsTheLooseFile)
{
    testing_support::TempDir dir;
    const std::string inArchive = "video/mp4/freeplay/number_1_0_16x9.mp4";
    // The package name in the config below is the part of this file name before the extension.
    testing_support::writeZip(dir / "main.1.test.obb", {{inArchive, readAll(VIDEO)}});
    platform::ExpansionFilesConfig config;
    config.directory = dir.path();
    config.packageName = "test";
    platform::ArchiveExpansionFiles files(config);
    const auto extracted = files.lookup(inArchive);
    // Must stop the test here, as the path is dereferenced below.
    ASSERT_TRUE(extracted.has_value());

    std::vector<std::uint64_t> hashes;
    std::vector<std::size_t> counts;
    // The loose file goes first, so hashes 0 and 1 are its first and last pictures and 2 and 3
    // those of the extracted one.
    for (const std::string& path : {VIDEO.string(), *extracted}) {
        platform::TestRuntime rt;
        Playback p(rt);
        ASSERT_TRUE(p.run(path)) << path;
        EXPECT_EQ(p.count(VideoStream::PLAY_COMPLETE), 1) << path;
        hashes.push_back(pictureHash(*p.first));
        hashes.push_back(pictureHash(*p.last));
        counts.push_back(p.pts.size());
    }
    EXPECT_EQ(hashes[0], hashes[2]);
    EXPECT_EQ(hashes[1], hashes[3]);
    // The number of pictures caught may differ a little between runs, so it gets some room, while
    // the first and last pictures must be identical.
    EXPECT_NEAR(static_cast<double>(counts[0]), static_cast<double>(counts[1]), 5);
}

} // namespace
