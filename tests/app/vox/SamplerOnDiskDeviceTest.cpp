#include "TempDir.h"
#include "app/loading/AssetProvider.h"
#include "app/vox/SceneVoxController.h"
#include "app/vox/VoxConfigFile.h"
#include "app/vox/VoxManager.h"
#include "hive/scene/AbstractSceneView.h"
#include "hive/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/MainQueue.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/time/Scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace {

std::string builtAssets()
{
    const char* env = std::getenv("ZZ_ASSETS_DIR");
    return env && *env ? env : ZZ_ASSETS_DIR;
}

// One collection of the sampler file through a real SDL device whose "disk" driver writes the mix
// to a file at the pace of a sound card; so this test waits on the wall clock, about a second.
TEST(SamplerOnDiskDevice, TheHostIsHeard)
{
    testing_support::TempDir dir;
    const std::string file = (dir / "mix.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    hive::SoundManager::reset();
    platform::Scheduler::reset();
    ASSERT_TRUE(platform::AudioSystem::startSdl());

    platform::SymbolLibrary library;
    library.loadFolder(builtAssets());
    auto view = std::make_shared<hive::AbstractSceneView>();
    auto doc = app::VoxConfigFile::load(builtAssets() + "/vox/sampler.xml", app::VoxConfigFile::librarySounds(library));
    auto controller =
        std::make_shared<app::SceneVoxController>(std::make_shared<app::AssetProvider>(library), view, doc);
    controller->voxManager()->statsLogger = nullptr;

    bool done = false;
    controller->voxManager()->playInteractionVox(false, [&] { done = true; });
    ASSERT_TRUE(controller->voxManager()->lastPlayedSound());
    // The line plays at the pace of a sound card; only a hang outlasts this on a busy machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        platform::drainMainQueue();
        platform::Scheduler::runTurn();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(done) << "the line never finished";
    controller->destroy();
    view->destroy();
    platform::AudioSystem::shutdown();
    hive::SoundManager::reset();
    platform::drainMainQueue();
    platform::Scheduler::reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    std::size_t audible = 0;
    double peak = 0, power = 0;
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        const double l = mix[i];
        peak = std::max(peak, std::abs(l));
        power += l * l;
        if (std::abs(l) > 1e-3)
            ++audible;
    }
    // "Number one!" lasts about a second; at volume 0.5 its speech peaks well above the noise floor.
    EXPECT_GT(audible, static_cast<std::size_t>(0.3 * 44100)) << "frames above the floor";
    EXPECT_GT(peak, 0.05);
    EXPECT_LT(peak, 0.99);
    EXPECT_GT(power, 0.0);
}

} // namespace
