/*
 * Checks on several screen sizes that each text of the parents' area fits its box and lies on the
 * screen, first with a fresh database and then with the longest figures expected. The figures are
 * written by SQL straight into the statistics file while the area is closed, and entering it again
 * makes a new view read them. The text fields are gathered by walking the view's skin, so panels
 * covered by others are measured too.
 */
#include "../SceneTestSupport.h"

#include "app/data/LocalStatsLogging.h"
#include "app/scene/core/SceneClass.h"
#include "app/scene/parents/ParentsScene.h"
#include "app/scene/parents/ParentsSceneView.h"
#include "app/scene/parents/panels/NumbersPanel.h"
#include "app/scene/parents/panels/PanelTexts.h"
#include "app/scene/parents/panels/SummaryPanel.h"
#include "app/scene/root/RootScene.h"
#include "app/scene/root/RootSceneView.h"
#include "app/scene/root/TitleDropDownPanel.h"
#include "app/ui/KobbleMobileMovieClipButton.h"
#include "hive/ui/MobileMovieClipButton.h"
#include "platform/display/TextField.h"
#include "platform/timeline/MovieClip.h"

#include "DatabaseSettle.h"
#include "FixedTimeZone.h"
#include "ReviewPicture.h"

#include <functional>
#include <map>

using namespace app;
using testing_support::FixedTimeZone;

namespace {

const char* const TREE = R"(<config>
  <scene sceneID="root" class="app.scene.root.RootScene" skinID="RootSceneSkin">
    <navigation signal="parents_info" to="parents_scene"/>
    <scene sceneID="parents_scene" class="app.scene.parents.ParentsScene" skinID="ParentsSceneSkin"/>
  </scene>
</config>)";

// One screen size to run the whole test on. The name becomes part of the test's name and of the
// picture files, so it must be unique.
struct Screen {
    const char* name;
    int width, height;
};

// The longest real figures: a number and an activity chosen 8888 times, the longest activity name,
// the latest session on 28 December 2026 at 23:58 (two-digit month and day) of 888 minutes, every
// answer correct (three-digit percentages), and 8888 completions of each activity of the number 1.
std::vector<std::string> longestFigures()
{
    // 888 minutes from 23:58 ends at 14:46 the next day. The date and time shown are those of the
    // start, and as this is the one session in the file, the average is also 888 minutes.
    const auto start = FixedTimeZone::localMs(2026, 12, 28, 23, 58);
    // An UPDATE that matches no row is not an error in SQL. If the rows were absent, these
    // statements would pass unnoticed and the comparison of the shown values would be what fails.
    std::vector<std::string> sql = {
        "UPDATE main.numberData SET numTimesSelected = 8888 WHERE number = 20",
        "UPDATE main.activityData SET numTimesSelected = 8888 WHERE name = 'Hidden numbers game' AND number = 1",
        "UPDATE main.activityData SET numTimesSuccessfullyCompleted = 8888 WHERE number = 1",
        "UPDATE main.jigsawData SET numTimesSixPieceSelected = 1, numTimesSixPieceCompleted = 8888, "
        "numTimesNinePieceSelected = 1, numTimesNinePieceCompleted = 8888 WHERE number = 1",
        "INSERT INTO main.sessionData ( startTime, endTime, timePlayed ) VALUES ( " + std::to_string(start) + ", " +
            std::to_string(start + 888 * 60000) + ", " + std::to_string(888 * 60000) + " )",
    };
    for (const char* t : {"oneToOneData", "additionData", "subtractionData"})
        sql.push_back(std::string("UPDATE main.") + t + " SET numCorrect = 100, numAttempts = 100");
    return sql;
}

// Walks the tree depth first and adds to out without clearing it. Containers are searched to any
// depth, except the number strip, whose tiles outside the mask would count as cut off.
void collectFields(const platform::DisplayObjectContainer& c, std::vector<std::shared_ptr<platform::TextField>>& out)
{
    for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(child))
            out.push_back(field);
        // The number strip shows some of its tiles at a time, behind its mask, by design.
        else if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child);
                 inner && inner->name() != "number_slider")
            collectFields(*inner, out);
    }
}

// The tree is built and the title shown in the constructor, so each test begins at the title on
// the screen size of its parameter.
class ParentsTextFitTest : public scenetest::SceneFixture, public ::testing::WithParamInterface<Screen> {
protected:
    ParentsTextFitTest() : SceneFixture(GetParam().width, GetParam().height), zone("ZZT-5:30")
    {
        LocalStatsLogging::init();
        KobbleSceneFactory::activate({&RootScene::sceneClass(), &ParentsScene::sceneClass()});
        root = buildTree<RootScene>(TREE);
        base = designArea();
        root->prepare();
        base->addChild(root->view());
        root->activate();
    }
    void enterParents()
    {
        tap(*root->rootSceneView()->titleDropDownPanel()->parents());
        rt.advance(1100);
        // Each round waits for the database and then runs a frame so that the answers are shown.
        // Repeating it leaves room for questions asked in reply to an earlier answer.
        for (int i = 0; i < 3; ++i) {
            testing_support::settleDatabase();
            rt.step();
        }
    }
    void leaveParents()
    {
        tap(*root->rootSceneView()->titleDropDownPanel()->backArrow());
        rt.advance(1100);
    }
    // Writes figures into the statistics file, as play would have.
    void play(const std::vector<std::string>& statements)
    {
        auto c = platform::SqlConnection::openAsync(dir / "Zimzam.db");
        // A failing statement is reported together with its SQL. Otherwise a misspelt column would
        // be seen just as a wrong text much later.
        for (const auto& sql : statements)
            c->execute({sql, {}}, {}, [sql](const platform::SqlError& e) { ADD_FAILURE() << sql << ": " << e.message; });
        // Every write is in before the connection closes, however slow the machine.
        c->waitUntilIdle();
        c->close(std::chrono::seconds(30));
        testing_support::settleDatabase();
    }
    std::vector<std::shared_ptr<platform::TextField>> fields() const
    {
        std::vector<std::shared_ptr<platform::TextField>> out;
        collectFields(*view()->skin(), out);
        return out;
    }
    std::string text(const std::string& name) const
    {
        // The first field of that name in walking order. A missing field gives a text that matches
        // no expected value, so the failure says which name was not found.
        for (const auto& f : fields())
            if (f->name() == name)
                return f->text();
        return "(no field " + name + ")";
    }
    // Every text of the area, the panel under all the others too, shows whole.
    void expectEveryTextWhole(const std::string& when)
    {
        const auto all = fields();
        // Guards against a check that passes because the walk found few fields or none.
        ASSERT_GT(all.size(), 40u);
        for (const auto& f : all)
            EXPECT_EQ(whyCut(*f), "") << when << ": " << f->name() << " \"" << f->text() << "\"";
    }
    void screenshot(const std::string& name)
    {
        // The screen's name is part of the file name, so the runs on different sizes do not
        // overwrite each other's pictures.
        EXPECT_TRUE(rt.screenshot(
            testing_support::reviewPicture("parents_" + name + "_" + std::string(GetParam().name) + ".png").string()));
    }

    ~ParentsTextFitTest() override
    {
        root->destroy();
        LocalStatsLogging::destroy();
        testing_support::settleDatabase();
    }
    std::shared_ptr<ParentsSceneView> view() const
    {
        auto p = std::dynamic_pointer_cast<ParentsScene>(root->sceneManager()->getSceneByID("parents_scene"));
        return p ? p->parentsSceneView() : nullptr;
    }

    // Why the field's text does not show whole, or empty when it does: it must fit its box, and the
    // part of the box it takes must be on the screen.
    std::string whyCut(const platform::TextField& f) const
    {
        const double g = platform::TextLayout::GUTTER;
        // The text needs the gutter on both sides: with a gutter of 2, a text 96 wide takes 100 of
        // the box.
        const double w = f.textWidth() + 2 * g;
        const double h = f.textHeight() + 2 * g;
        // Allows for rounding in the measurements, so a text that fills its box exactly is not
        // reported.
        constexpr double SLACK = 0.01;
        if (w > f.boxWidth() + SLACK)
            return "wider than its box: " + std::to_string(w) + " > " + std::to_string(f.boxWidth());
        if (h > f.boxHeight() + SLACK)
            return "taller than its box: " + std::to_string(h) + " > " + std::to_string(f.boxHeight());
        // Finds where in the box the text begins. With a box of 200 and a text taking 100, that is
        // 0 for left, 50 for centred and 100 for right.
        double left = 0;
        switch (f.format().align) {
        case platform::TextFormat::Align::Left:
            left = 0;
            break;
        case platform::TextFormat::Align::Center:
            left = (f.boxWidth() - w) / 2;
            break;
        case platform::TextFormat::Align::Right:
            left = f.boxWidth() - w;
            break;
        }
        // The part the text takes is turned into screen coordinates, not the whole box. A box may
        // reach past the edge of the screen as long as its text does not.
        const auto topLeft = f.localToGlobal({left, 0});
        const auto bottomRight = f.localToGlobal({left + w, h});
        if (topLeft.x < -SLACK || topLeft.y < -SLACK || bottomRight.x > screenWidth + SLACK ||
            bottomRight.y > screenHeight + SLACK)
            return "off the screen: " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y) + " to " +
                   std::to_string(bottomRight.x) + "," + std::to_string(bottomRight.y);
        return "";
    }

    FixedTimeZone zone;
    std::shared_ptr<platform::Sprite> base;
    std::shared_ptr<RootScene> root;
};

} // namespace

TEST_P(ParentsTextFitTest, EveryTextShowsWholeWithTheLongestRealValues)
{
    using S = SummaryPanel;
    // The fresh visit comes first because its texts, such as "Not yet played", disappear once
    // there are figures.
    enterParents();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(text(S::FAVOURITE_NUMBER), "None chosen");
    EXPECT_EQ(text(S::LAST_DATE_PLAYED), "Not yet played");
    expectEveryTextWhole("fresh");
    screenshot("summary_fresh");

    leaveParents();
    play(longestFigures());
    enterParents();
    // Confirms that the long values really are on the panels; without this, the fit could be
    // measured on short texts and pass for the wrong reason.
    const std::pair<const char*, const char*> shown[] = {
        {S::FAVOURITE_NUMBER, "20"},
        {S::FAVOURITE_NUMBER_SELECTED, "Selected 8888 times"},
        {S::FAVOURITE_ACTIVITY, "Hidden numbers game"},
        {S::LAST_DATE_PLAYED, "12/28/2026"},
        {S::LAST_TIME_PLAYED, "23:58"},
        {S::AVERAGE_TIME_PLAYED, "888 mins"},
        {S::SUBTRACTION_OVERALL, "100% correct"},
        {"matching_up_to_20_text_field", "100% correct"},
        {NumbersPanel::JIGSAW_9_PIECE, "8888"},
        {NumbersPanel::HIDDEN_NUMBERS, "8888"},
    };
    for (const auto& [field, value] : shown)
        EXPECT_EQ(text(field), value) << field;
    expectEveryTextWhole("longest");
    screenshot("summary_longest");
    // The tap is for the picture alone. The texts of the numbers panel were already measured above
    // while it lay under the summary.
    tap(*view()->numbersPanel->tabButton());
    screenshot("numbers_longest");
}

// Covers the shapes 16:10, 16:9 and 4:3, the last two at two sizes each. The names hold letters
// and digits alone because GoogleTest does not accept characters such as ":" or "-" in the name of
// a parameter.
INSTANTIATE_TEST_SUITE_P(Screens, ParentsTextFitTest,
                         ::testing::Values(Screen{"16x10", 1280, 800}, Screen{"16x9", 1920, 1080},
                                           Screen{"4x3", 1024, 768}, Screen{"wide4x3", 2048, 1536},
                                           Screen{"small16x9", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });
