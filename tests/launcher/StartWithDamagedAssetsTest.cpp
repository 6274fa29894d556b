// The app started on assets with damaged files: each is reported at start, in the same form, once,
// and the app starts and shows its title all the same.

#include "launcher/AppLauncher.h"
#include "platform/core/AssetFault.h"
#include "platform/core/Debug.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A copy of the built assets made of links, with the named files (relative to the assets) cut to a
// third of their length.
fs::path assetsWithCutFiles(const fs::path& at, const std::vector<fs::path>& cut)
{
    const fs::path built(ZZ_ASSETS_DIR);
    auto isCut = [&](const fs::path& rel) { return std::find(cut.begin(), cut.end(), rel) != cut.end(); };
    auto holdsCut = [&](const fs::path& rel) {
        return std::any_of(cut.begin(), cut.end(), [&](const fs::path& c) { return c.parent_path() == rel; });
    };
    fs::create_directories(at);
    for (const auto& entry : fs::directory_iterator(built)) {
        const fs::path dirName = entry.path().filename();
        if (!holdsCut(dirName)) {
            fs::create_directory_symlink(entry.path(), at / dirName);
            continue;
        }
        fs::create_directories(at / dirName);
        for (const auto& file : fs::directory_iterator(entry.path())) {
            const fs::path rel = dirName / file.path().filename();
            if (!isCut(rel)) {
                fs::create_symlink(file.path(), at / rel);
                continue;
            }
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::ofstream(at / rel, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
        }
    }
    return at;
}

} // namespace

TEST(StartWithDamagedAssets, ACutEffectMusicAndSpriteSheetAreReportedAlikeAtStartAndTheTitleStillComes)
{
    testing_support::TempDir dir;
    // An effect the start registers, a music loop and a creature's sheet of directed play.
    const std::vector<fs::path> cut = {"sounds/sfx_arrow_select.ogg", "sounds/MUSIC_Chicken.ogg",
                                       "spritesheets/monster1_directed_play_retina.png"};
    const auto assets = assetsWithCutFiles(dir / "assets", cut);
    platform::AssetFault::reset();
    platform::TraceCapture trace;
    const int code = launcher::launch({"--headless", "--frames", "45", "--assets", assets.string(), "--data-dir",
                                       (dir / "data").string(), "--screenshot", (dir / "title.png").string()},
                                      launcher::Edition::Plain);
    EXPECT_EQ(code, 0) << "a damaged asset stopped the start";
    EXPECT_TRUE(fs::exists(dir / "title.png"));
    for (const auto& name : cut) {
        const std::string report =
            std::string(platform::AssetFault::PREFIX) + "\"" + (assets / name).string() + "\": ";
        EXPECT_EQ(std::count_if(trace.lines().begin(), trace.lines().end(),
                                [&](const std::string& line) { return line.rfind(report, 0) == 0; }),
                  1)
            << name;
    }
    platform::AssetFault::reset();
}
