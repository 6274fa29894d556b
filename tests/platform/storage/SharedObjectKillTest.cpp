#include "platform/storage/SharedObject.h"

#include "platform/storage/FileIO.h"
#include "platform/storage/FileWorker.h"
#include "platform/storage/PrivateDirectory.h"

#include "KillLoop.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using nlohmann::json;

namespace {

json record(const char* generation, int size, int step)
{
    json payload = json::array();
    for (int i = 0; i < size; ++i)
        payload.push_back(i * step);
    return {{"generation", generation}, {"payload", payload}};
}

} // namespace

// A process killed at any moment of a save leaves either the old record or the new one, whole.
TEST(SharedObjectKill, ARecordSurvivesSigkillMidSave)
{
    testing_support::TempDir dir;
    PrivateDirectory::setOverride(dir.path());
    SharedObject::forgetAll();
    // Different sizes, so that a mix of the two could never pass for either.
    const json a = record("A", 800, 1);
    const json b = record("B", 1200, 7);

    auto so = SharedObject::getLocal("ZimzamjoyCookie_v2");
    so->data() = a;
    ASSERT_TRUE(so->flush());
    FileWorker::waitUntilIdle(); // no other thread is busy when we fork

    auto save = [&](unsigned i) {
        so->data() = (i % 2 == 0) ? b : a;
        so->flush();
    };
    const int kills = 240;
    int seenA = 0, seenB = 0;
    int notices = testing_support::killDuringSaves(kills, testing_support::timeSaves(save), save, [&](int k) {
        FileReadResult file = readFile(dir / "ZimzamjoyCookie_v2.json");
        if (!file.ok()) {
            ADD_FAILURE() << "kill " << k << ": " << file.error;
            return false;
        }
        json onDisk = json::parse(file.bytes, nullptr, false);
        if (onDisk.is_discarded()) {
            ADD_FAILURE() << "kill " << k << ": torn record of " << file.bytes.size() << " bytes";
            return false;
        }
        if (onDisk == a)
            ++seenA;
        else if (onDisk == b)
            ++seenB;
        else
            ADD_FAILURE() << "kill " << k << ": a record that was never saved";

        // The next start opens the record and clears what the killed save left behind.
        SharedObject::forgetAll();
        EXPECT_EQ(SharedObject::getLocal("ZimzamjoyCookie_v2")->data(), onDisk);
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

    SharedObject::forgetAll();
    PrivateDirectory::clearOverride();
}
