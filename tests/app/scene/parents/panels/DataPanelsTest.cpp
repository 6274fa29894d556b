/*
 * Drives the numbers, results and summary panels on a headless stage and compares their text
 * fields and recorded analytics events with exact lists. Probe subclasses bring the answer
 * handlers within reach, so a test can hand over rows in the order and shape it wants instead of
 * waiting for real statistics. The numbers panel takes its data in two parts, activity rows and
 * then jigsaw rows, and much of the checking is about what shows between and after them. Events
 * pile up in the shared trace, so it is cleared before an action whose events are compared
 * exactly.
 */
#include "PanelFixture.h"

#include "app/scene/parents/panels/AdditionPanel.h"
#include "app/scene/parents/panels/NumbersPanel.h"
#include "app/scene/parents/panels/OneToOnePanel.h"
#include "app/scene/parents/panels/SubtractionPanel.h"
#include "app/scene/parents/panels/SummaryPanel.h"
#include "app/ui/DraggableNumberSelector.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

#include <functional>

using namespace app;
using paneltest::PanelFixture;

namespace {

// The panels with their answer handlers in reach, as the statistics would call them.
struct NumbersProbe : NumbersPanel {
    using NumbersPanel::NumbersPanel;
    using NumbersPanel::onActivityDataRetrieved;
    using NumbersPanel::onJigsawDataRetrieved;
};

// The handler is re-exposed on the probe type, not on the panel type, so a caller holding a plain
// panel reference has to cast down to the probe before feeding rows.
template <class Base>
struct ResultsProbe : Base {
    using Base::Base;
    using Base::onDataRetrieved;
};

class DataPanelsTest : public PanelFixture {
protected:
    // The order is fixed: traced, counting game, hidden numbers, jigsaw of six, jigsaw of nine.
    // The expected lists in the tests are written in this order, so a change here changes the
    // meaning of all of them.
    std::vector<std::string> numbersFields(const Panel& p) const
    {
        std::vector<std::string> out;
        for (const char* f : {NumbersPanel::TRACED, NumbersPanel::COUNTING_GAME, NumbersPanel::HIDDEN_NUMBERS,
                              NumbersPanel::JIGSAW_6_PIECE, NumbersPanel::JIGSAW_9_PIECE})
            out.push_back(p.fieldText(f));
        return out;
    }
};

// The counts run selected, then completed: activity("Counting game", 4, 3, 1) means that for the
// number 4 the game was chosen three times and finished once.
ActivityItem activity(const char* name, std::uint32_t n, std::uint32_t selected, std::uint32_t completed)
{
    return ActivityItem{name, n, selected, completed};
}

} // namespace

TEST_F(DataPanelsTest, NumbersPanelDisplayRules)
{
    auto panel = Panel::create<NumbersProbe>(skin("ParentsNumbersPanelSkin"));
    const std::vector<std::string> dashes(5, "-");
    EXPECT_EQ(numbersFields(*panel), dashes);

    // These rows are only stored for now. The fields stay on dashes and no event goes out until
    // the jigsaw rows arrive too.
    panel->onActivityDataRetrieved({
        activity("Counting game", 4, 3, 1),
        activity("Trace", 4, 1, 0),
        activity("Hidden numbers game", 4, 0, 2),
        activity("Coloring", 4, 5, 5), // not one of the panel's
        activity("Counting game", 5, 1, 0),
        activity("Trace", 5, 0, 0),
    });
    EXPECT_EQ(numbersFields(*panel), dashes) << "nothing is shown before the jigsaw rows";
    EXPECT_TRUE(events().empty());
    // After the number come selected and completed for six pieces, then the same for nine. So 4
    // with 2, 1, 0, 0 shows "1" and "-", and 5 with 0, 0, 3, 2 shows "-" and "2".
    panel->onJigsawDataRetrieved({JigsawItem{4, 2, 1, 0, 0}, JigsawItem{5, 0, 0, 3, 2}});
    EXPECT_EQ(events(), std::vector<std::string>{"parents/tabclick/numbers_1"}) << "the number 1, unasked";
    EXPECT_EQ(numbersFields(*panel), dashes) << "1 has no rows here";

    // For 5, the Trace row exists but holds 0 and 0, so it reads as a dash just like a missing
    // row, while the counting game, chosen once and not finished, reads "0". Neither 12 nor 25 has
    // rows; both clear the previous number's texts to dashes and still send their event.
    const struct {
        std::uint32_t number;
        std::vector<std::string> fields;
    } shown[] = {
        // chosen 3 times, finished once; chosen once, never; never chosen, finished twice; jigsaw 6 and 9.
        {4, {"0", "1", "2", "1", "-"}},
        {5, {"-", "0", "-", "-", "2"}},
        {12, dashes},
        {25, dashes},
    };
    for (const auto& s : shown) {
        trace.clear();
        panel->onNumberSelected(s.number);
        EXPECT_EQ(numbersFields(*panel), s.fields) << s.number;
        EXPECT_EQ(events(), std::vector<std::string>{"parents/tabclick/numbers_" + std::to_string(s.number)});
    }
    // Only the 4 reports, hence one event for two calls.
    trace.clear();
    panel->onNumberSelected(4);
    panel->onNumberSelected(0);
    EXPECT_EQ(numbersFields(*panel), (std::vector<std::string>{"0", "1", "2", "1", "-"})) << "0 changes nothing";
    EXPECT_EQ(events().size(), 1u);
    panel->destroy();
}

TEST_F(DataPanelsTest, NumbersPanelWithRowsMissingOrOutOfRange)
{
    // The checks on ignored rows count log lines, so logging is turned on here; the fixture's
    // destructor turns it off again.
    DebugHelper::traceLogs = true;
    auto panel = Panel::create<NumbersProbe>(skin("ParentsNumbersPanelSkin"));
    // Chosen before anything came: dashes, and the event.
    panel->onNumberSelected(3);
    EXPECT_EQ(numbersFields(*panel), std::vector<std::string>(5, "-"));
    EXPECT_EQ(events(), std::vector<std::string>{"parents/tabclick/numbers_3"});

    // 0 and 21 lie just outside the accepted numbers on either side. Each is dropped with one log
    // line, and the row for 3 in the same batch is still taken.
    panel->onActivityDataRetrieved(
        {activity("Trace", 0, 1, 1), activity("Trace", 21, 1, 1), activity("Trace", 3, 2, 2)});
    EXPECT_EQ(linesWith("NumbersPanel :: ignoring an activity row for the number 0"), 1);
    EXPECT_EQ(linesWith("NumbersPanel :: ignoring an activity row for the number 21"), 1);
    // The jigsaw rows never come: a chosen number fills the activity fields only.
    panel->onNumberSelected(3);
    // Unlike the automatic choice of 1, a choice made by hand does not wait for the jigsaw rows.
    EXPECT_EQ(numbersFields(*panel), (std::vector<std::string>{"2", "-", "-", "-", "-"}));

    panel->onJigsawDataRetrieved({JigsawItem{99, 1, 1, 1, 1}, JigsawItem{3, 1, 1, 0, 0}});
    EXPECT_EQ(linesWith("NumbersPanel :: ignoring a jigsaw row for the number 99"), 1);
    // Choosing 3 again draws on both sets of rows: "2" from the activity rows kept since earlier,
    // "1" from the six-piece counts, and a dash for nine pieces, which hold 0 and 0.
    panel->onNumberSelected(3);
    EXPECT_EQ(numbersFields(*panel), (std::vector<std::string>{"2", "-", "-", "1", "-"}));
    panel->destroy();
}

TEST_F(DataPanelsTest, TheNumberStripStartsOnOneAndTakesTapsAndDrags)
{
    auto panel = Panel::create<NumbersProbe>(skin("ParentsNumbersPanelSkin"));
    rt.step(2); // the statistics are not open here: their empty answers come first
    panel->onActivityDataRetrieved({activity("Counting game", 4, 3, 1), activity("Trace", 20, 1, 1)});
    panel->onJigsawDataRetrieved({});
    auto strip = panel->numberSelector();
    ASSERT_NE(strip, nullptr);
    auto sliderSkin = panel->skin()->getChildByName("number_slider");
    // Finds a tile by its clip's name, so nothing depends on the order of the buttons. A miss
    // records a failure and returns an empty sprite, which lets callers dereference the result
    // without a check.
    auto tile = [&](int n) -> std::shared_ptr<platform::DisplayObject> {
        for (const auto& b : strip->numberButtons())
            if (b->clip() && b->clip()->name() == "number_button_" + std::to_string(n))
                return b;
        ADD_FAILURE() << "no tile " << n;
        return std::make_shared<platform::Sprite>();
    };
    // Tile 1 stands on the centre line, where the ring is.
    EXPECT_EQ(tile(1)->localToGlobal({0, 0}).x, sliderSkin->localToGlobal({0, 0}).x);

    // Handing over the rows has already chosen 1 and sent its event, which would otherwise stand
    // in front of the one for 4.
    trace.clear();
    tap(*tile(4));
    rt.advance(600);
    EXPECT_EQ(events(), std::vector<std::string>{"parents/tabclick/numbers_4"});
    EXPECT_EQ(panel->fieldText(NumbersPanel::COUNTING_GAME), "1");
    EXPECT_NEAR(tile(4)->localToGlobal({0, 0}).x, sliderSkin->localToGlobal({0, 0}).x, 0.5);

    // Long drags to the left end on the last tile, and no further.
    const auto middle = sliderSkin->localToGlobal({0, 0});
    // The trace is cleared on each pass, so the event compared after the loop comes from the
    // fourth drag alone.
    for (int drag = 0; drag < 4; ++drag) {
        trace.clear();
        rt.press(middle.x + 300, middle.y);
        // Ten moves of 60 run from 240 right of the middle to 300 left of it, so the release comes
        // where the last move ended.
        for (int i = 1; i <= 10; ++i)
            rt.move(middle.x + 300 - i * 60, middle.y);
        rt.release(middle.x - 300, middle.y);
        rt.advance(600);
    }
    EXPECT_EQ(events(), std::vector<std::string>{"parents/tabclick/numbers_20"});
    EXPECT_EQ(panel->fieldText(NumbersPanel::TRACED), "1");
    panel->destroy();
}

TEST_F(DataPanelsTest, ResultsPanelsShowTheirBands)
{
    using Make =
        std::function<std::shared_ptr<DirectedPlayResultsPanel>(std::shared_ptr<platform::DisplayObjectContainer>)>;
    using Rows = std::vector<DirectedPlayItem>;
    using Feed = std::function<void(DirectedPlayResultsPanel&, const Rows&)>;
    // The argument is a null pointer used only for its type and is not dereferenced. The returned
    // function casts the panel down to that type without a check, so a table row must pair it with
    // the make that builds the same probe.
    auto feed = [](auto* probe) -> Feed {
        using P = std::remove_pointer_t<decltype(probe)>;
        return [](DirectedPlayResultsPanel& p, const Rows& rows) { static_cast<P&>(p).onDataRetrieved(rows); };
    };
    const struct {
        const char* skinName;
        Make make;
        Feed feed;
        const char* name;
        const char* firstField;
    } kinds[] = {
        {"ParentsOneToOnePanelSkin", [](auto s) { return Panel::create<ResultsProbe<OneToOnePanel>>(s); },
         feed(static_cast<ResultsProbe<OneToOnePanel>*>(nullptr)), "one_to_one", "matching_up_to_5_text_field"},
        {"ParentsAdditionPanelSkin", [](auto s) { return Panel::create<ResultsProbe<AdditionPanel>>(s); },
         feed(static_cast<ResultsProbe<AdditionPanel>*>(nullptr)), "addition", "addition_up_to_5_text_field"},
        {"ParentsSubtractionPanelSkin", [](auto s) { return Panel::create<ResultsProbe<SubtractionPanel>>(s); },
         feed(static_cast<ResultsProbe<SubtractionPanel>*>(nullptr)), "subtraction", "subtraction_up_to_5_text_field"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        auto panel = k.make(skin(k.skinName));
        const auto& fields = panel->spec().bandFields;
        EXPECT_EQ(fields[0], k.firstField);
        for (const auto& f : fields)
            EXPECT_EQ(panel->fieldText(f), "") << "empty until the rows come";

        std::vector<std::string> names;
        auto c = panel->tabClicked.add([&](std::string n) { names.push_back(std::move(n)); });
        tap(*panel->tabButton());
        EXPECT_EQ(names, std::vector<std::string>{k.name});

        // A row holds the number, wrong answers, right answers and attempts. Numbers 3 and 5 share
        // the first band: 2 + 1 right of 3 + 1 attempts is 75%. 6 has 0 of 4, nothing falls in 11
        // to 15, hence the dash, and 16 has 1 of 3, cut to 33%.
        k.feed(*panel, {{3, 1, 2, 3}, {5, 0, 1, 1}, {6, 4, 0, 4}, {16, 2, 1, 3}});
        std::vector<std::string> shown;
        for (const auto& f : fields)
            shown.push_back(panel->fieldText(f));
        EXPECT_EQ(shown, (std::vector<std::string>{"75% correct", "0% correct", "-", "33% correct"}));
        panel->destroy();
        rt.advance(2100);
    }
}

TEST_F(DataPanelsTest, SummaryTabAndArrows)
{
    auto panel = Panel::create<SummaryPanel>(skin("ParentsSummaryPanelSkin"));
    for (const char* f :
         {SummaryPanel::FAVOURITE_NUMBER, SummaryPanel::AVERAGE_TIME_PLAYED, SummaryPanel::SUBTRACTION_OVERALL})
        EXPECT_EQ(panel->fieldText(f), "") << f;
    std::vector<std::string> names;
    // Each click adds two entries, the name and the latest event recorded by then, so the expected
    // pair also proves which came first.
    auto c = panel->tabClicked.add([&](std::string n) {
        names.push_back(n);
        // The panel's own event goes out before the name.
        names.push_back(events().empty() ? "" : events().back());
    });
    const struct {
        std::shared_ptr<hive::MobileMovieClipButton> button;
        const char* name;
        const char* event;
    } presses[] = {
        {panel->tabButton(), "summary", ""},
        {panel->oneToOneButton, "one_to_one", "parents/tabclick/summary_1:1arrow"},
        {panel->additionButton, "addition", "parents/tabclick/summary_addarrow"},
        {panel->subtractionButton, "subtraction", "parents/tabclick/summary_subtractionarrow"},
    };
    // Both lists are emptied before each tap. For the tab button the second entry is then "",
    // since no event has been recorded when the name arrives.
    for (const auto& p : presses) {
        names.clear();
        trace.clear();
        tap(*p.button);
        EXPECT_EQ(names, (std::vector<std::string>{p.name, p.event})) << p.name;
        rt.advance(100);
    }
    panel->destroy();
}
