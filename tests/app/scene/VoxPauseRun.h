#pragma once

// The host around a pause of the hub's number panel: the pause flag set, time on the virtual clock,
// the flag cleared and time again, with every collection the scene's player begins meanwhile.

#include "app/model/Config.h"
#include "app/vox/VoxCollection.h"
#include "app/vox/VoxManager.h"
#include "platform/testing/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace scenetest {

struct VoxPauseRun {
    // Each collection begun, with its time in ms from the moment the flag cleared (negative while paused).
    std::vector<std::pair<std::string, std::int64_t>> begun;

    bool beganWhilePaused(const std::string& id) const
    {
        for (const auto& [name, at] : begun)
            if (name == id && at < 0)
                return true;
        return false;
    }
    // The first time the collection began after the flag cleared, or -1.
    std::int64_t firstAfterResume(const std::string& id) const
    {
        for (const auto& [name, at] : begun)
            if (name == id && at >= 0)
                return at;
        return -1;
    }
};

inline VoxPauseRun pauseAndResume(platform::TestRuntime& rt, app::Config& config, app::VoxManager& player,
                                  std::int64_t pausedMs = 40000, std::int64_t afterMs = 17000)
{
    std::vector<std::pair<std::string, std::int64_t>> at;
    auto watch = player.collectionBegin.add([&](app::VoxManager::CollectionPtr c) {
        if (c)
            at.emplace_back(c->id, rt.now());
    });
    config.pauseOn();
    rt.advance(pausedMs);
    const std::int64_t resumed = rt.now();
    config.pauseOff();
    rt.advance(afterMs);
    watch.disconnect();
    VoxPauseRun run;
    for (auto& [id, t] : at)
        run.begun.emplace_back(id, t - resumed);
    return run;
}

// No prompt while paused; at the un-pause the collection named (none: nothing begins then); and, when
// prompts are due, the next one a full 16 s after the un-pause.
inline void expectPromptsHeldThenRestarted(const VoxPauseRun& run, const char* onResume, bool promptsDue = true)
{
    EXPECT_FALSE(run.beganWhilePaused(app::VoxManager::TIMEOUT)) << "a prompt while paused";
    if (onResume)
        EXPECT_EQ(run.firstAfterResume(onResume), 0) << onResume << " at the un-pause";
    else
        EXPECT_TRUE(run.begun.empty() || run.begun.front().second != 0) << run.begun.front().first;
    const std::int64_t prompt = run.firstAfterResume(app::VoxManager::TIMEOUT);
    if (promptsDue)
        EXPECT_TRUE(prompt >= 16000 && prompt < 16100) << "the next prompt at " << prompt;
    else
        EXPECT_EQ(prompt, -1) << "the next prompt at " << prompt;
}

} // namespace scenetest
