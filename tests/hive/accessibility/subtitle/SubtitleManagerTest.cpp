/*
 * Runs a SubtitleManager on virtual time between a source that sends subtitle events and a view
 * that records what it is given. Text comes in through setSubtitle() or from a registered source,
 * goes to the registered views, and gives way to the empty text after its delay. The tests step to
 * one millisecond before that moment and then onto it, which pins the delay down exactly.
 */
#include "hive/accessibility/subtitle/SubtitleManager.h"
#include "hive/accessibility/subtitle/events/SubtitleEvent.h"
#include "hive/accessibility/subtitle/events/SubtitleEventTypes.h"

#include "VirtualTimeTest.h"

#include <gtest/gtest.h>

using namespace hive;

namespace {

// Keeps each text in the order it came. The optional stays as it is, so that "no text" (nullopt)
// can be told from the empty text.
struct RecordingView : ISubtitleView {
    void clear() override { ++clears; }
    void displaySubtitle(const std::optional<std::string>& text) override { shown.push_back(text); }
    std::vector<std::optional<std::string>> shown;
    int clears = 0;
};

struct Source : ISubtitleController {
    void onSubtitleManagerRegistration(SubtitleManager&) override { log.push_back("registered"); }
    void onSubtitleManagerUnRegistration(SubtitleManager&) override { log.push_back("unregistered"); }
    // A delay of -1 leaves the choice to the manager; the tests below find 5000 ms for it.
    void say(const std::string& text, int delay = -1)
    {
        SubtitleEvent e(text, delay);
        dispatchEvent(e);
    }
    void clearAll()
    {
        platform::Event e(SubtitleEventTypes::CLEAR_SUBTITLE);
        dispatchEvent(e);
    }
    std::vector<std::string> log;
};

class SubtitleManagerTest : public testing_support::VirtualTimeTest {
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        manager = std::make_shared<SubtitleManager>();
        view = std::make_shared<RecordingView>();
        // Registering already hands the view the current text, so shown starts with one "" before
        // a test sets anything.
        manager->registerView(view);
    }
    void TearDown() override
    {
        // One test has destroyed the manager by itself before this, so destroy() has to stand a
        // second call.
        manager->destroy();
        VirtualTimeTest::TearDown();
    }
    std::shared_ptr<SubtitleManager> manager;
    std::shared_ptr<RecordingView> view;
};

TEST_F(SubtitleManagerTest, TheSameTextAgainUpdatesNoViewButMovesTheClearBack)
{
    EXPECT_EQ(manager->currentSubtitle(), "");
    manager->setSubtitle("Hello");
    run(3000);
    // The clear was due at 5000 ms. Repeating the text at 3000 moves it to 8000, so the text still
    // stands at 7999 and is gone one millisecond later.
    manager->setSubtitle("Hello");
    EXPECT_EQ(view->shown.size(), 2u) << "the first text at registration, then Hello once";
    run(4999);
    EXPECT_EQ(manager->currentSubtitle(), "Hello");
    run(1);
    EXPECT_EQ(manager->currentSubtitle(), "");
    EXPECT_EQ((std::vector<std::optional<std::string>>{"", "Hello", ""}), view->shown);
    EXPECT_EQ(view->clears, 0) << "views are given the empty text, never cleared";
}

TEST_F(SubtitleManagerTest, SourceEventsCarryTheirFlushDelay)
{
    auto source = std::make_shared<Source>();
    manager->registerObject(source);
    const std::pair<int, int> delays[] = {{2000, 2000}, {-1, 5000}};
    for (auto [given, clearsAfter] : delays) {
        source->say("Tap the star", given);
        EXPECT_EQ(manager->currentSubtitle(), "Tap the star");
        run(clearsAfter - 1);
        EXPECT_EQ(manager->currentSubtitle(), "Tap the star") << given;
        run(1);
        EXPECT_EQ(manager->currentSubtitle(), "") << given;
    }
    source->say("again");
    // Takes effect at once, without waiting for the delay of "again".
    source->clearAll();
    EXPECT_EQ(manager->currentSubtitle(), "");

    EXPECT_TRUE(manager->unregisterObject(source));
    source->say("ignored");
    EXPECT_EQ(manager->currentSubtitle(), "");
    EXPECT_FALSE(manager->unregisterObject(source));
    EXPECT_EQ((std::vector<std::string>{"registered", "unregistered", "unregistered"}), source->log)
        << "told even when it was not registered";
}

TEST_F(SubtitleManagerTest, AViewRegisteredLateShowsTheCurrentTextAtOnce)
{
    manager->setSubtitle("Count the ducks");
    auto late = std::make_shared<RecordingView>();
    manager->registerView(late);
    EXPECT_EQ((std::vector<std::optional<std::string>>{"Count the ducks"}), late->shown);
    manager->unregisterView(late);
    manager->setSubtitle("Next");
    EXPECT_EQ(late->shown.size(), 1u);

    // No text before a sound's first cue: the views are told so.
    manager->setSubtitle(std::nullopt);
    EXPECT_EQ(view->shown.back(), std::nullopt);
}

TEST_F(SubtitleManagerTest, DestroyUnregistersEverySourceFirstToLast)
{
    auto a = std::make_shared<Source>(), b = std::make_shared<Source>();
    manager->registerObject(a);
    manager->registerObject(b);
    manager->destroy();
    EXPECT_EQ(manager->size(), 0u);
    EXPECT_EQ(a->log.back(), "unregistered");
    EXPECT_EQ(b->log.back(), "unregistered");
    // The source still dispatches its event, but the manager must no longer be listening to it.
    a->say("gone");
    EXPECT_EQ(manager->currentSubtitle(), "");
}

} // namespace
