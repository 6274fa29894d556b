#include "app/model/Config.h"

#include "platform/storage/FileIO.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"
#include "platform/storage/SharedObject.h"

#include "KillLoop.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

namespace {

// Two states of the model whose records differ in size and content.
void stateA(app::Config& config)
{
    auto& model = *config.playerModel();
    model.setCurrentDirectedPlaySet(app::PlayerModel::defaultSets());
    model.setNumJigsawPieces(6);
    model.setJigsawHintVisible(false);
    model.trackingPatch = {{"1-5", {{"Addition", 1}}}};
}

void stateB(app::Config& config)
{
    auto& model = *config.playerModel();
    model.setCurrentDirectedPlaySet({{2}, {7, 9}, {}, {16, 17, 18, 19, 20}});
    model.setNumJigsawPieces(9);
    model.setJigsawHintVisible(true);
    model.trackingPatch.clear();
    for (const char* range : {"1-5", "6-10", "11-15", "16-20"})
        for (int i = 0; i < 60; ++i)
            model.trackingPatch[range]["Activity number " + std::to_string(i)] = i * 37;
}

json fileRecord(const testing_support::TempDir& dir)
{
    auto file = platform::readFile(dir / "ZimzamjoyCookie_v2.json");
    return file.ok() ? json::parse(file.bytes, nullptr, false) : json(json::value_t::discarded);
}

} // namespace

// The app can be killed at any moment (it exits without tearing down): whatever moment a save is cut
// short, the next start finds the record as it was before that save or after it, never a mix.
TEST(ProgressRecordKill, TheRecordSurvivesSigkillDuringSaves)
{
    testing_support::TempDir dir;
    platform::PrivateDirectory::setOverride(dir.path());
    platform::SharedObject::forgetAll();

    app::Config config(std::make_shared<pugi::xml_document>(), nullptr);
    stateB(config);
    config.saveProgress();
    const json b = fileRecord(dir);
    stateA(config);
    config.saveProgress();
    const json a = fileRecord(dir);
    ASSERT_FALSE(a.is_discarded());
    ASSERT_FALSE(b.is_discarded());
    ASSERT_NE(a, b);
    platform::FileWorker::waitUntilIdle(); // no other thread is busy when we fork

    auto save = [&](unsigned i) {
        (i % 2 == 0) ? stateB(config) : stateA(config);
        config.saveProgress();
    };
    const int kills = 220;
    int seenA = 0, seenB = 0;
    int notices = testing_support::killDuringSaves(kills, testing_support::timeSaves(save), save, [&](int k) {
        const json onDisk = fileRecord(dir);
        if (onDisk.is_discarded()) {
            ADD_FAILURE() << "kill " << k << ": a torn record";
            return false;
        }
        if (onDisk == a)
            ++seenA;
        else if (onDisk == b)
            ++seenB;
        else
            ADD_FAILURE() << "kill " << k << ": a record that was never saved";

        // And the next start reads it as saved, without a rebuild.
        platform::SharedObject::forgetAll();
        app::Config next(std::make_shared<pugi::xml_document>(), nullptr);
        EXPECT_EQ(next.playerModel()->numJigsawPieces(), onDisk == a ? 6u : 9u) << "kill " << k;
        next.destroy();
        if (dir.fileNames() != std::vector<std::string>{"ZimzamjoyCookie_v2.json"}) {
            ADD_FAILURE() << "kill " << k << ": a temporary file is left after the next start";
            return false;
        }
        return true;
    });
    EXPECT_EQ(seenA + seenB, kills);
    EXPECT_GT(notices, 0) << "the child never finished a save";
    RecordProperty("seenA", seenA);
    RecordProperty("seenB", seenB);

    config.destroy();
    platform::SharedObject::forgetAll();
    platform::PrivateDirectory::clearOverride();
}
