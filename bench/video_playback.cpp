// bench-deps: app_scene_video platform_video platform_backend platform_library platform_timeline
// A number video played in the video scene's frame at 1920x1080 in a real window (run it under Xvfb
// with no GPU: scripts/measure-video.sh), from the call that plays it to its end. Reports the whole
// process's CPU over the video in % of one core, the largest gap between a picture's time and the
// sound clock when it was shown (ms), the time from the play call (the release that plays it) to
// the first frame presented (ms), and how much resident memory grew while it played (MB).
// Targets: cpu_pct < 35, av_drift_ms < 40, first_frame_ms < 150, rss_growth_mb < 40.
// ZZ_BENCH_VIDEO names the video (default: the shortest number video of the built assets),
// ZZ_BENCH_ASSETS the built assets (default: this build's). Without a display (a smoke run) it plays
// headless on the virtual clock; with no sound device named, SDL's dummy one takes the sound.
#include "app/scene/video/SimpleStageVideo.h"
#include "platform/backend/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/timeline/MovieClip.h"
#include "platform/video/FFmpegVideoStream.h"
#include "platform/video/Video.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double rssMB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void VideoSceneAt1080p(benchmark::State& state)
{
    const char* assetsEnv = std::getenv("ZZ_BENCH_ASSETS");
    const std::string assets = assetsEnv ? assetsEnv : ZZ_ASSETS_DIR;
    const char* env = std::getenv("ZZ_BENCH_VIDEO");
    const std::string video = env ? env : assets + "/video/mp4/freeplay/number_1_0_16x9.mp4";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::RuntimeOptions options;
    options.headless = std::getenv("DISPLAY") == nullptr;
    options.fullScreen = false;
    options.width = 1920;
    options.height = 1080;
    platform::Runtime runtime(options);
    platform::SymbolLibrary library;
    library.loadFolder(assets);
    platform::VideoStream::setAssetsDir(assets);

    // The design area as the app lays it out: 800 units high, centred.
    const double scale = 1080.0 / 800.0;
    auto area = std::make_shared<platform::Sprite>();
    area->setScaleX(scale);
    area->setScaleY(scale);
    area->setX((1920 - 1280 * scale) / 2);
    runtime.stage().addChild(area);
    auto skin = library.getClass("VideoSceneSkin").createMovieClip();
    skin->getChildByName("video_skin_4x3")->setVisible(false);
    area->addChild(skin);

    for (auto _ : state) {
        auto player = app::SimpleStageVideo::create(area);
        bool ended = false;
        auto c = player->onCompleteSignal.add([&] { ended = true; });
        auto e = player->onErrorSignal.add([&](const std::string&) { ended = true; });
        for (int i = 0; i < 30; ++i)
            runtime.runTurn();
        player->setDisplayRect({115, 120, 880, 495});
        player->setSource(video);
        const double rss0 = rssMB();
        double rssMax = rss0;
        const double cpu0 = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        player->play();
        double firstFrameMs = -1;
        long turns = 0;
        // A sound device that never takes the sound would hold the clock: give up after a minute.
        while (!ended && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            runtime.runTurn();
            if (firstFrameMs < 0 && player->video() && player->video()->framesShown() > 0)
                firstFrameMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (++turns % 15 == 0)
                rssMax = std::max(rssMax, rssMB());
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        auto stream = std::dynamic_pointer_cast<platform::FFmpegVideoStream>(player->stream());
        state.SetIterationTime(wall);
        state.counters["cpu_pct"] = 100.0 * (cpuSeconds() - cpu0) / wall;
        state.counters["av_drift_ms"] = stream ? stream->maxDrift() * 1000 : -1;
        state.counters["first_frame_ms"] = firstFrameMs;
        state.counters["rss_growth_mb"] = rssMax - rss0;
        state.counters["frames"] = stream ? static_cast<double>(stream->framesShown()) : 0;
        state.counters["with_sound"] = stream && stream->hasAudio() ? 1 : 0;
        player->destroy();
    }
}
BENCHMARK(VideoSceneAt1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
