/*
 * Works the hint, sound effects and music switches of the options panel with pointer input and
 * follows each change through the switch, the player model, the channel mutes, the analytics event
 * and the save. A selected switch means that the feature is off, so the hint switch is the inverse
 * of the model's visible flag while the other two match their mute flags. The panel is built on
 * the config and has to be destroyed before it. Events and saves are both counted from the trace
 * since it was last cleared.
 */
#include "PanelFixture.h"

#include "app/model/Config.h"
#include "app/model/PlayerModel.h"
#include "app/scene/parents/panels/OptionsPanel.h"
#include "app/ui/OptionsPanelToggleSwitch.h"
#include "platform/display/Sprite.h"

#include <pugixml.hpp>

using namespace app;
using hive::SoundManager;

namespace {

class OptionsPanelTest : public paneltest::PanelFixture {
protected:
    OptionsPanelTest()
    {
        DebugHelper::traceLogs = true;
        // The fixture's constructor has just reset the sound manager, so the channels are created
        // anew for each test, ahead of the config.
        SoundManager::createChannel(SoundManager::CHANNEL_SFX);
        SoundManager::createChannel(SoundManager::CHANNEL_MUSIC);
        config = makeConfig();
        // Drops whatever the setup logged, so that saves() and events() start from nothing.
        trace.clear();
    }
    ~OptionsPanelTest() override
    {
        // The panel goes before the config it was built on. This body runs ahead of the fixture's
        // destructor, so the stage and library are still there.
        if (panel)
            panel->destroy();
        if (config)
            config->destroy();
    }
    std::shared_ptr<Config> makeConfig()
    {
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string("<config/>");
        return std::make_shared<Config>(doc, &library);
    }
    // A panel on a skin that reaches the stage only after it is built, as in the parents' area.
    std::shared_ptr<OptionsPanel> build()
    {
        auto s = skin("ParentsOptionsPanelSkin", false);
        auto p = Panel::create<OptionsPanel>(s, config);
        rt.stage().addChild(s);
        return p;
    }
    // A name other than "hint" or "sfx" means music, here and in knob().
    std::shared_ptr<OptionsPanelToggleSwitch> byName(const std::string& name) const
    {
        if (name == "hint")
            return panel->hintToggleButton;
        if (name == "sfx")
            return panel->sfxMuteToggleButton;
        return panel->musicMuteToggleButton;
    }
    platform::DisplayObject& knob(const std::string& name) const
    {
        auto s = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            panel->skin()->getChildByName(name == "hint"  ? "puzzle_hint_toggle"
                                          : name == "sfx" ? "mute_sfx_toggle"
                                                          : "mute_music_toggle"));
        return *s->getChildByName("draggable_toggle");
    }
    // Drags the knob by dx (0: a press and a release on the spot) and lets it spring home.
    void slide(const std::string& name, double dx)
    {
        // The centre is read afresh on each call because the knob rests on a different side after
        // a change. A dx of 200 is sent as moves to 50, 100, 150 and 200; a dx of 0 sends no move
        // at all, which makes it a tap.
        auto at = centre(knob(name));
        rt.press(at.x, at.y);
        if (dx != 0)
            for (int i = 1; i <= 4; ++i)
                rt.move(at.x + dx * i / 4, at.y);
        rt.release(at.x + dx, at.y);
        rt.advance(300);
    }
    int saves() const { return linesWith("Saving shared object... "); }

    std::shared_ptr<Config> config;
    std::shared_ptr<OptionsPanel> panel;
};

} // namespace

TEST_F(OptionsPanelTest, ANewRecordShowsHintHiddenAndSoundOn)
{
    panel = build();
    EXPECT_TRUE(panel->hintToggleButton->selected());
    EXPECT_FALSE(panel->sfxMuteToggleButton->selected());
    EXPECT_FALSE(panel->musicMuteToggleButton->selected());
    // The knob's x is measured from the middle of its switch: below 0 is the left, selected side,
    // above 0 the right.
    EXPECT_LT(knob("hint").x(), 0) << "left";
    EXPECT_GT(knob("sfx").x(), 0) << "right";
    EXPECT_GT(knob("music").x(), 0) << "right";
    EXPECT_TRUE(events().empty()) << "showing the settings reports nothing";
    EXPECT_EQ(saves(), 0);
}

TEST_F(OptionsPanelTest, EachSlideSendsItsEventSetsTheModelAndSaves)
{
    panel = build();
    auto model = config->playerModel();
    // The rows run in order on one panel, and each starts from the state the one before it left.
    // The taps depend on this: music is on when first tapped, so it goes off and then on again,
    // while the hint goes from hidden to visible.
    const struct {
        const char* toggle;
        double dx;
        const char* event;
        std::function<bool()> value;
        bool expected;
    } slides[] = {
        {"hint", +200, "parents/tabclick/options_puzzlehinton", [&] { return model->getJigsawHintVisible(); }, true},
        {"hint", -200, "parents/tabclick/options_puzzlehintoff", [&] { return model->getJigsawHintVisible(); }, false},
        {"sfx", -200, "parents/tabclick/options_soundeffoff", [&] { return model->getSFXMute(); }, true},
        {"sfx", +200, "parents/tabclick/options_soundeffon", [&] { return model->getSFXMute(); }, false},
        {"music", -200, "parents/tabclick/options_musicoff", [&] { return model->getMusicMute(); }, true},
        {"music", +200, "parents/tabclick/options_musicon", [&] { return model->getMusicMute(); }, false},
        // A slide that leaves the knob where it was reports and saves again.
        {"music", +200, "parents/tabclick/options_musicon", [&] { return model->getMusicMute(); }, false},
        {"hint", -200, "parents/tabclick/options_puzzlehintoff", [&] { return model->getJigsawHintVisible(); }, false},
        // A tap flips the switch as a slide does.
        {"music", 0, "parents/tabclick/options_musicoff", [&] { return model->getMusicMute(); }, true},
        {"music", 0, "parents/tabclick/options_musicon", [&] { return model->getMusicMute(); }, false},
        {"hint", 0, "parents/tabclick/options_puzzlehinton", [&] { return model->getJigsawHintVisible(); }, true},
        {"sfx", 0, "parents/tabclick/options_soundeffoff", [&] { return model->getSFXMute(); }, true},
    };
    for (const auto& s : slides) {
        SCOPED_TRACE(std::string(s.toggle) + " " + std::to_string(s.dx));
        trace.clear();
        slide(s.toggle, s.dx);
        EXPECT_EQ(events(), std::vector<std::string>{s.event});
        EXPECT_EQ(s.value(), s.expected);
        // One save for each slide, including those that change nothing, since the trace was
        // cleared just before.
        EXPECT_EQ(saves(), 1);
        // Selected means the feature is off.
        EXPECT_EQ(byName(s.toggle)->selected(), std::string(s.toggle) == "hint" ? !s.expected : s.expected);
        EXPECT_EQ(knob(s.toggle).x() < 0, byName(s.toggle)->selected()) << "the knob stands on its side";
    }
}

TEST_F(OptionsPanelTest, MutingTheMusicMutesItsChannelAtOnceAndIsKept)
{
    panel = build();
    slide("music", -200);
    EXPECT_TRUE(SoundManager::isMuted(SoundManager::CHANNEL_MUSIC));
    // Muting one channel must leave the other alone.
    EXPECT_FALSE(SoundManager::isMuted(SoundManager::CHANNEL_SFX));
    slide("sfx", -200);
    EXPECT_TRUE(SoundManager::isMuted(SoundManager::CHANNEL_SFX));
    slide("music", +200);
    EXPECT_FALSE(SoundManager::isMuted(SoundManager::CHANNEL_MUSIC));

    // The next visit builds a new panel, which shows the settings as they stand.
    panel->destroy();
    panel = build();
    EXPECT_TRUE(panel->sfxMuteToggleButton->selected());
    EXPECT_FALSE(panel->musicMuteToggleButton->selected());

    // And so does the next start, from the saved record.
    panel->destroy();
    panel.reset();
    // The order stands in for a restart: the config goes, pending writes reach the disk, and only
    // then are the records in memory forgotten. The new config must therefore read the file; with
    // a record still in memory the checks would prove nothing about saving.
    config->destroy();
    platform::FileWorker::waitUntilIdle();
    platform::SharedObject::forgetAll();
    config = makeConfig();
    EXPECT_TRUE(config->playerModel()->getSFXMute());
    EXPECT_FALSE(config->playerModel()->getMusicMute());
    panel = build();
    EXPECT_TRUE(panel->sfxMuteToggleButton->selected());
}
