/*
 * Checks the two factories that turn a registered sound, or a set of sounds, into playable
 * instances. The plain factory is checked for the settings it hands on, the collection for which
 * sound it picks, which volume multiplier it draws and which subtitles go with the pick. Scripted
 * random values make the picks predictable, and the sound's name identifies the pick. The last two
 * tests go through SoundManager, to cover an empty collection and picks that really play.
 */
#include "SoundFixture.h"

#include "hive/sound/CollectionSoundFactory.h"
#include "hive/sound/SoundFactory.h"
#include "hive/sound/SoundInstance.h"

using namespace hive;
using namespace sound_test;

namespace {

// Reads the name through the concrete instance type, since the test needs its sound; a null
// handle, another type or an instance without a sound gives "none".
std::string picked(const std::shared_ptr<ISoundInstance>& s)
{
    auto inst = std::dynamic_pointer_cast<SoundInstance>(s);
    return inst && inst->sound() ? inst->sound()->name() : "none";
}

// Keeps the order of the names, because the tests treat the position in this list as the index a
// pick selects.
std::vector<std::shared_ptr<platform::Sound>> sounds(std::initializer_list<const char*> names)
{
    std::vector<std::shared_ptr<platform::Sound>> out;
    for (auto* n : names)
        out.push_back(tone(n, 50));
    return out;
}

TEST(SoundFactory, MakesANewHandleWithItsRegistrationForEveryPlay)
{
    auto data = std::make_shared<AudioSubtitleData>(nullptr);
    SoundFactory factory("sfx_pop", tone("pop", 50), 0.5, data);
    bool started = false, completed = false;
    auto a = factory.factorySoundInstance(
        0.8, 2, -1, 30, [&] { started = true; }, [&] { completed = true; });
    auto b = factory.factorySoundInstance();
    ASSERT_NE(a, b);
    EXPECT_EQ(a->id(), "sfx_pop");
    EXPECT_EQ(picked(a), "pop");
    EXPECT_DOUBLE_EQ(a->volume(), 0.8);
    EXPECT_DOUBLE_EQ(a->volumeMult(), 0.5);
    EXPECT_EQ(a->loop(), 2);
    EXPECT_DOUBLE_EQ(a->pan(), -1);
    EXPECT_DOUBLE_EQ(a->offset(), 30);
    EXPECT_EQ(a->subtitleData(), data);
    // The callbacks are called by hand: this shows that the instance carries them without playing
    // anything.
    a->onStart()();
    a->onComplete()();
    EXPECT_TRUE(started && completed);
    EXPECT_DOUBLE_EQ(b->volume(), 1);
    EXPECT_EQ(b->loop(), 0);
}

struct PickCase {
    const char* name;
    int mode;
    std::vector<double> randoms; // the source's values, in the order they are drawn
    std::vector<std::string> expected;
};

// Each pick draws its index (when the mode draws one) and then its multiplier.
TEST(CollectionSoundFactory, PicksInOrderAtRandomAndShuffledWithTheInjectedRandomness)
{
    // Both multiplier bounds are 1, so a multiplier draw uses up a value without changing the
    // result. In the random case 0.34 x 3 = 1.02 picks index 1, "b" again, as repeats are allowed
    // there. In the pseudo-random case 0.5 picks "b", 0.4 and 0.6 both give index 1 again and are
    // dropped, and 0.1 gives "a"; then 0.0 repeats "a" and 0.9 gives "c".
    const PickCase cases[] = {
        {"sequence from the first, starting over after the last",
         CollectionSoundFactory::SEQUENCE,
         {},
         {"a", "b", "c", "a", "b"}},
        {"random takes int(random x n)",
         CollectionSoundFactory::RANDOM,
         {0.9, 0, 0.0, 0, 0.5, 0, 0.34, 0},
         {"c", "a", "b", "b"}},
        {"pseudo-random draws again while the pick repeats",
         CollectionSoundFactory::PSUEDO_RANDOM,
         {0.5, 0, 0.4, 0.6, 0.1, 0, 0.0, 0.9, 0},
         {"b", "a", "c"}},
        // Shuffle of [0 1 2]: i=0 swaps with 0+int(0.7*3)=2 -> [2 1 0]; i=1 with 1+int(0.9*2)=2 -> [2 0 1];
        // i=2 with itself.
        {"shuffled repeats one fixed order",
         CollectionSoundFactory::SHUFFLED,
         {0.7, 0.9, 0.0},
         {"c", "a", "b", "c", "a", "b"}},
        {"a mode above 3 is random", 7, {0.99, 0}, {"c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up before the factory, so that a draw made while the factory is being built also
        // comes from this list.
        RandomSequence random(c.randoms);
        CollectionSoundFactory factory("sfx_set", sounds({"a", "b", "c"}), 1, 1, c.mode);
        std::vector<std::string> got;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            got.push_back(picked(factory.factorySoundInstance()));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(CollectionSoundFactory, PseudoRandomNeverPicksTheSameSoundTwiceInARow)
{
    // A fixed seed keeps the 200 picks the same from run to run. With two sounds, never repeating
    // means strict alternation.
    platform::seedRandom(7);
    CollectionSoundFactory factory("sfx_set", sounds({"a", "b"}), 1, 1, CollectionSoundFactory::PSUEDO_RANDOM);
    std::string last;
    for (int i = 0; i < 200; ++i) {
        auto now = picked(factory.factorySoundInstance());
        ASSERT_NE(now, last) << "pick " << i;
        last = now;
    }
}

TEST(CollectionSoundFactory, DrawsItsMultiplierAndKeepsTheSubtitlesOfThePick)
{
    auto first = std::make_shared<AudioSubtitleData>(nullptr);
    CollectionSoundFactory factory("vox_set", sounds({"a", "b", "c"}), 0.2, 0.6, CollectionSoundFactory::SEQUENCE,
                                   {first});
    EXPECT_EQ(factory.sound()->name(), "a") << "the first sound until the first pick";
    // Until a pick draws one, the multiplier is the upper bound.
    EXPECT_DOUBLE_EQ(factory.volumeMult(), 0.6);
    EXPECT_FALSE(factory.subtitleData());

    // Sequence mode draws no index, so both values go to multipliers: 0.2 + 0.5 x 0.4 = 0.4, then
    // 0.2 + 0.25 x 0.4 = 0.3.
    RandomSequence random({0.5, 0.25});
    auto a = factory.factorySoundInstance();
    EXPECT_DOUBLE_EQ(a->volumeMult(), 0.4);
    EXPECT_EQ(a->subtitleData(), first);
    auto b = factory.factorySoundInstance();
    EXPECT_DOUBLE_EQ(b->volumeMult(), 0.3);
    EXPECT_EQ(picked(b), "b");
    EXPECT_EQ(b->subtitleData(), first) << "no entry for the pick: the earlier data stays";
}

TEST(CollectionSoundFactory, ShuffledChosenAfterCreationMakesItsOrderAtTheFirstPick)
{
    RandomSequence random({0, 0, 0, 0.0, 0.0, 0.0});
    CollectionSoundFactory factory("sfx_set", sounds({"a", "b", "c"}), 1, 1, CollectionSoundFactory::SEQUENCE);
    factory.setSelectMode(CollectionSoundFactory::SHUFFLED);
    std::vector<std::string> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(picked(factory.factorySoundInstance()));
    EXPECT_EQ(got.size(), 4u);
    // Three sounds make one pass, so the fourth pick opens the second pass and must match the
    // first.
    EXPECT_EQ(got[0], got[3]) << "one order, again";
}

TEST_F(SoundTest, ACollectionWithoutSoundsMakesInstancesWhoseStartFails)
{
    platform::TraceCapture trace;
    CollectionSoundFactory factory("sfx_none", {}, 1, 1, CollectionSoundFactory::SEQUENCE);
    EXPECT_FALSE(factory.sound());
    // An empty collection still yields an instance; the failure shows when it is played, as a
    // false result and a trace.
    auto s = factory.factorySoundInstance();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->play());
    EXPECT_TRUE(trace.contains("Warning: Sound failed to play ( sfx_none )"));

    SoundManager::quickRegisterCollection("sfx_none", {});
    EXPECT_TRUE(SoundManager::soundIsRegistered("sfx_none"));
    auto played = SoundManager::playSoundOnChannel("sfx_none", SoundManager::CHANNEL_SFX);
    EXPECT_TRUE(played) << "a handle, on no channel";
    EXPECT_EQ(SoundManager::getChannelActiveSoundCount(SoundManager::CHANNEL_SFX), 0);
}

TEST_F(SoundTest, ACollectionRegisteredWithTheServicePlaysItsPicks)
{
    auto collection =
        SoundManager::quickRegisterCollection("sfx_set", sounds({"a", "b"}), CollectionSoundFactory::SEQUENCE);
    // Without explicit bounds the service uses its default volume for both.
    EXPECT_DOUBLE_EQ(collection->minMult(), SoundManager::DEFAULT_VOL);
    EXPECT_DOUBLE_EQ(collection->maxMult(), SoundManager::DEFAULT_VOL);
    for (int i = 0; i < 3; ++i)
        SoundManager::playSoundOnChannel("sfx_set", SoundManager::CHANNEL_SFX);
    run(1);
    // Three picks in sequence are a, b, a. The count below goes by the registered id, so it covers
    // both sounds.
    EXPECT_EQ(starts("a"), 2);
    EXPECT_EQ(starts("b"), 1);
    EXPECT_EQ(SoundManager::countSoundsPlayingWithRef("sfx_set"), 3);
}

} // namespace
