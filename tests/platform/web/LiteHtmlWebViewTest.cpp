/*
 * Runs a web view on a test runtime's stage and checks loading, drawing, scrolling, link taps,
 * failed loads and disposal. A test hands the view a page, steps the runtime so that the load can
 * finish, then looks at events, scroll position, stage pixels or trace lines. Tests that use the
 * loopback server step inside waitFor instead, since an answer may take several steps. The
 * viewport starts at stage point (100, 80) and is 600 high, so a page position y is touched at 80
 * + y and the furthest scroll is contentHeight() - 600.
 */
#include "platform/web/LiteHtmlWebView.h"

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/storage/FileIO.h"
#include "platform/testing/TestRuntime.h"
#include "platform/web/HtmlInput.h"
#include "platform/web/HtmlTree.h"
#include "platform/web/Url.h"
#include "platform/web/WebViewEvents.h"

#include "LoopbackPageServer.h"
#include "ReviewPicture.h"
#include "TempDir.h"
#include "WaitFor.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

using namespace platform;

namespace {

// Where the pictures of the rendered pages go, beside the build's assets.
std::filesystem::path pictureFile(const std::string& name)
{
    return testing_support::reviewPicture(name);
}

// GoogleTest builds a new fixture for each test, so page, scroll position and listeners do not
// carry over from one test to the next.
class LiteHtmlWebViewTest : public ::testing::Test {
protected:
    LiteHtmlWebViewTest()
    {
        view = LiteHtmlWebView::make();
        view->setStage(&rt.stage());
        // The viewport ends at x 1100 and y 680, inside the 1200 by 760 stage. The strip left
        // around it is what tests use for points outside the page.
        view->setViewPort(Rectangle(100, 80, 1000, 600));
    }
    ~LiteHtmlWebViewTest() override
    {
        // Runs while the stage still exists, as members go only after this body. The dispose test
        // has already disposed the view by now, so a second call has to be harmless.
        view->dispose();
        // The service is set through a static call and would otherwise outlive the fixture.
        HttpService::install(nullptr);
    }

    // Distinct colours and the share of pixels that are not the page's background, inside the viewport
    // of a picture the test wrote.
    static std::pair<std::size_t, double> look(const std::filesystem::path& png, std::uint32_t background)
    {
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        const unsigned char* data = cairo_image_surface_get_data(s);
        // The stride counts bytes and may exceed width times four, so the row offset is added to
        // the byte pointer before the cast to 32-bit pixels.
        int stride = cairo_image_surface_get_stride(s);
        std::set<std::uint32_t> colours;
        int other = 0, all = 0;
        // These bounds are the viewport's own, 1000 by 600, so 600000 pixels are counted and the
        // stage around it stays out of the share.
        for (int y = 80; y < 680; ++y)
            for (int x = 100; x < 1100; ++x) {
                // The mask drops the top byte, so only red, green and blue are compared.
                std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
                colours.insert(p);
                other += p != (background & 0xFFFFFF);
                ++all;
            }
        cairo_surface_destroy(s);
        return {colours.size(), double(other) / all};
    }
    std::string asset(const std::string& name)
    {
        auto r = readTextFile(std::filesystem::path(ZZ_ASSETS_DIR) / "html" / name);
        // The function returns a value, which rules out ASSERT here; a missing asset is recorded
        // as a failure and the test carries on with the bytes it got.
        EXPECT_TRUE(r.ok()) << r.error;
        return r.bytes;
    }

    // Declared before the view so that it is destroyed after it: the view holds on to this
    // runtime's stage.
    TestRuntime rt{1200, 760};
    std::shared_ptr<LiteHtmlWebView> view;
};

} // namespace

// Each page is checked by measuring a screenshot, not by comparing it with a stored picture, so
// small differences in fonts do not fail the test.
TEST_F(LiteHtmlWebViewTest, TheBuiltInPagesRenderWithText)
{
    struct Row {
        const char* file;
        const char* picture;
        std::uint32_t background;
    };
    for (const Row& row : {Row{"privacypolicy_default.html", "webview-privacy-default.png", 0xFFFAF0},
                           Row{"store_view.html", "webview-store.png", 0xFFFAF0}}) {
        SCOPED_TRACE(row.file);
        int completes = 0;
        auto c = view->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
        view->loadString(asset(row.file));
        // COMPLETE must not fire inside loadString, so a caller may still add listeners after the
        // call; the next step delivers it exactly once.
        EXPECT_EQ(completes, 0);
        rt.step();
        EXPECT_EQ(completes, 1);
        ASSERT_TRUE(view->hasPage());
        EXPECT_GT(view->contentHeight(), 200);
        ASSERT_TRUE(rt.screenshot(pictureFile(row.picture).string()));
        auto [colours, inked] = look(pictureFile(row.picture), row.background);
        // Text in several colours on the page's own background: antialiased glyphs give many shades.
        EXPECT_GT(colours, 20u);
        // At least 6000 of the 600000 pixels must differ from the background. The upper bound
        // catches a page drawn on another colour, where nearly every pixel would count as
        // different.
        EXPECT_GT(inked, 0.01);
        EXPECT_LT(inked, 0.9);
        // Outside the viewport the stage shows.
        EXPECT_EQ(rt.pixel(50, 40) & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST_F(LiteHtmlWebViewTest, WheelAndDragScrollAndStayInThePage)
{
    std::string tall = "<html><body style=\"background:#FFFFFF\">";
    // Enough lines to make the page several viewports high; the assertion on the scroll range
    // below depends on it.
    for (int i = 0; i < 200; ++i)
        tall += "<p>Line " + std::to_string(i) + "</p>";
    tall += "</body></html>";
    view->loadString(tall);
    rt.step();
    int most = view->contentHeight() - 600;
    // The range has to exceed the 580 pixels dragged further down, or that drag would stop at the
    // page's end and the exact value would not hold.
    ASSERT_GT(most, 1000);
    rt.wheel(500, 300, -3);
    // A negative wheel value scrolls down, one WHEEL_STEP per notch. The ten notches back up are
    // more than the three down, so the position stops at 0.
    EXPECT_EQ(view->scrollY(), 3 * LiteHtmlWebView::WHEEL_STEP);
    rt.wheel(500, 300, 10);
    EXPECT_EQ(view->scrollY(), 0);
    // A wheel turn outside the viewport does nothing.
    rt.wheel(50, 30, -3);
    EXPECT_EQ(view->scrollY(), 0);
    // A drag up scrolls down by as much, even when the pointer leaves the viewport.
    rt.press(500, 600);
    rt.move(500, 500);
    rt.move(500, 20);
    // The pointer went from y 600 to y 20, above the viewport's top edge at 80, and the page
    // followed for the full 580.
    EXPECT_EQ(view->scrollY(), 580);
    rt.release(500, 20);
    rt.press(500, 100);
    rt.move(500, 100 - 100000);
    rt.release(500, 100 - 100000);
    // This drag asks for 100000 more pixels than the 580 already scrolled and ends at the last
    // full viewport.
    EXPECT_EQ(view->scrollY(), most);
}

TEST_F(LiteHtmlWebViewTest, TappedLinksAskFirstAndOtherSchemesRaiseErrors)
{
    testing_support::LoopbackPageServer server;
    server.serve("/next.html", {200, "text/html", "<html><body><p>Next page</p></body></html>"});
    // With no margin and blocks 50 high, the links cover page y 0 to 50, 50 to 100 and 100 to 150,
    // so taps at 25, 75 and 125 hit their middles. The tall block below gives the third link
    // somewhere to scroll.
    std::string page = "<html><body style=\"margin:0\">"
                       "<a href=\"next.html\" style=\"display:block;height:50px\">next</a>"
                       "<a href=\"mailto:help@zimzam.example\" style=\"display:block;height:50px\">mail</a>"
                       "<a href=\"#end\" style=\"display:block;height:50px\">down</a>"
                       "<div style=\"height:3000px\"></div><p id=\"end\">The end</p></body></html>";
    std::vector<std::string> changing, errors;
    bool cancel = true;
    // The listener notes each address before deciding, so cancelled changes are counted too.
    auto c1 = view->addEventListener(LocationChangeEvent::LOCATION_CHANGING, [&](Event& e) {
        changing.push_back(static_cast<LocationChangeEvent&>(e).location());
        if (cancel)
            e.preventDefault();
    });
    auto c2 = view->addEventListener(ErrorEvent::ERROR,
                                     [&](Event& e) { errors.push_back(static_cast<ErrorEvent&>(e).text()); });
    // The second argument is only the base for relative links; the markup comes from the string
    // and the server is not asked for start.html.
    view->loadString(page, server.url("/start.html"));
    rt.step();
    ASSERT_EQ(view->location(), server.url("/start.html"));

    // A tap (press and release in place) on the first link; cancelled, the page stays.
    rt.click(300, 80 + 25);
    EXPECT_EQ(changing, std::vector<std::string>{server.url("/next.html")});
    // A press that turns into a drag is no tap.
    rt.press(300, 80 + 25);
    rt.move(300, 80 + 60);
    // The release is 35 pixels below the press and over the mail link, yet neither link may be
    // followed.
    rt.release(300, 80 + 60);
    EXPECT_EQ(changing.size(), 1u);

    cancel = false;
    // Has to exist before the tap, as it is to catch the line traced while the link is handled.
    TraceCapture trace;
    rt.click(300, 80 + 75);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Cannot open the address mailto:help@zimzam.example");
    EXPECT_TRUE(trace.contains("web view: cannot open mailto:help@zimzam.example"));
    // Within the page: scrolled as far towards the target as the page goes.
    rt.click(300, 80 + 125);
    // The target lies near the bottom with less than a viewport below it, so it cannot reach the
    // top edge and the scroll stops at its maximum.
    EXPECT_EQ(view->scrollY(), view->contentHeight() - 600);
    // A bare "#" is the top of this page, as in a browser: no error.
    view->followLink("#");
    EXPECT_EQ(view->scrollY(), 0);
    EXPECT_EQ(errors.size(), 1u);

    // Works only because the page is back at scroll 0, which puts the first link under this point
    // again; with cancel now false the load goes ahead.
    rt.click(300, 80 + 25);
    ASSERT_TRUE(
        testing_support::waitFor([&] { return view->location() == server.url("/next.html"); }, [&] { rt.step(); }));
    // Only the last tap reached the server: the cancelled one and the page given as a string
    // caused no request.
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(LiteHtmlWebViewTest, LoadURLFailuresKeepThePageShown)
{
    testing_support::LoopbackPageServer server;
    server.serve("/file.txt", {200, "text/plain", "just text"});
    view->loadString("<p>first</p>");
    rt.step();
    std::vector<std::string> failures;
    auto c = view->addEventListener(IOErrorEvent::IO_ERROR,
                                    [&](Event& e) { failures.push_back(static_cast<IOErrorEvent&>(e).text()); });
    // No step runs between the two calls, so the first load is still pending when the second takes
    // its place.
    view->loadURL(server.url("/missing.html"));
    view->loadURL(server.url("/file.txt"));
    ASSERT_TRUE(testing_support::waitFor([&] { return failures.size() == 1; }, [&] { rt.step(); }));
    // The second load replaced the first, so one answer came: the text file, which is no page.
    EXPECT_NE(failures[0].find("no page (text/plain)"), std::string::npos) << failures[0];
    view->loadURL(server.url("/missing.html"));
    ASSERT_TRUE(testing_support::waitFor([&] { return failures.size() == 2; }, [&] { rt.step(); }));
    EXPECT_NE(failures[1].find("the server answered 404"), std::string::npos) << failures[1];
    // The first page was given without an address. Neither failure may change the location or drop
    // that page.
    EXPECT_EQ(view->location(), "about:blank");
    EXPECT_TRUE(view->hasPage());
}

TEST_F(LiteHtmlWebViewTest, PicturesComeOnlyFromBesideALocalPageOrThePagesOwnHost)
{
    testing_support::TempDir dir;
    // A 40 by 30 picture beside the page, and one in the folder above.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::filesystem::create_directories(dir / "html");
    cairo_surface_write_to_png(s, (dir / "html" / "red.png").c_str());
    // The file really exists, so its absence from the page is due to the rule and not to a failed
    // read.
    cairo_surface_write_to_png(s, (dir / "secret.png").c_str());
    cairo_surface_destroy(s);

    // Started before the load, because the refusals are traced while the page is taken in.
    TraceCapture trace;
    view->loadString("<body style=\"margin:0\"><img src=\"red.png\"><img src=\"../secret.png\">"
                     "<img src=\"https://elsewhere.example/x.png\"></body>",
                     fileUrl(dir / "html" / "page.html"));
    rt.step();
    // With no body margin the 40 by 30 picture starts at the viewport's corner, and this is its
    // middle.
    EXPECT_EQ(rt.pixel(100 + 20, 80 + 15) & 0xFFFFFF, 0xFF0000u);
    // The trace names the resolved address, with the ".." already worked out.
    EXPECT_TRUE(trace.contains("picture ignored, not beside the page: " + fileUrl(dir / "secret.png")));
    EXPECT_TRUE(trace.contains("picture ignored, not from the page's own host: https://elsewhere.example/x.png"));
}

// Each page strains something different: depth, size, invalid bytes, unfinished markup or extreme
// style values. No time is measured; a crash or a run that does not end is the failure.
TEST_F(LiteHtmlWebViewTest, BadPagesNeitherCrashNorHang)
{
    std::string nested;
    for (int i = 0; i < 200000; ++i)
        nested += "<div><span>";
    nested += "deep";
    std::string tables;
    for (int i = 0; i < 20000; ++i)
        tables += "<table><tr><td><b><i>";
    // The cells come from the style sheet and not from table tags, so a limit that counts table
    // tags does not see them.
    std::string styledTables = "<style>div { display: table-cell }</style>";
    for (int i = 0; i < 90; ++i)
        styledTables += "<div>";
    std::string enormous;
    while (enormous.size() < 2 * 1024 * 1024)
        enormous += "<p>All work and no play makes a dull page. All work and no play makes a dull page.</p>\n";
    std::string binary(300000, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (auto& ch : binary)
        ch = static_cast<char>(gen());
    std::string oneWord(400000, 'W');
    // About 87000 open tags are followed by 65536 end tags of another name. Searching all open
    // tags for each end tag would take over five billion steps.
    std::string strayEnds;
    while (strayEnds.size() < 256 * 1024)
        strayEnds += "<a>";
    while (strayEnds.size() < 512 * 1024)
        strayEnds += "</b>";
    std::string inlineBlocks;
    for (int i = 0; i < 200; ++i)
        inlineBlocks += "<div style=\"display:inline-block;float:left\">x";
    struct Row {
        const char* name;
        std::string html;
    };
    const Row rows[] = {
        {"truncated", "<html><head><style>body { color: #f00; backgr"},
        {"truncated in a tag", "<html><body><p>Hello <b>wor<a href=\"http://x"},
        {"deeply nested", nested},
        {"nested tables and formatting", tables},
        {"stray end tags under many open ones", strayEnds},
        {"enormous", enormous},
        {"binary", binary},
        {"one enormous word", oneWord},
        {"nested inline blocks and floats", inlineBlocks},
        {"nested boxes from a style sheet", styledTables},
        {"broken style",
         "<style>@media (((( { p { color: red } } } }</style><p style=\"width:-99999999px;font-size:999999px\">x</p>"},
    };
    // One view takes the rows in turn, so each page also has to replace what the row before it
    // left behind.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->loadString(row.html);
        rt.step();
        EXPECT_TRUE(view->hasPage());
        rt.pixel(500, 400); // renders the page
        // Scrolling and drawing again covers a lower part of the page, which the first drawing may
        // not have touched.
        rt.wheel(500, 400, -5);
        rt.pixel(500, 400);
    }
}

TEST_F(LiteHtmlWebViewTest, DisposeTakesTheViewAwayForGood)
{
    bool completed = false;
    auto c = view->addEventListener(Event::COMPLETE, [&](Event&) { completed = true; });
    view->loadString("<p>x</p>");
    // Called while the load is still waiting for a step, so the step below must not deliver
    // COMPLETE from a view that is gone.
    view->dispose();
    rt.step();
    EXPECT_FALSE(completed);
    EXPECT_EQ(view->surface()->parent(), nullptr);
    EXPECT_FALSE(view->hasPage());
    // After disposal, giving the view a stage or a page again must have no effect.
    view->setStage(&rt.stage());
    view->loadString("<p>y</p>");
    EXPECT_EQ(view->surface()->parent(), nullptr);
    EXPECT_FALSE(view->hasPage());
    // Attach and detach while alive.
    auto other = LiteHtmlWebView::make();
    other->setStage(&rt.stage());
    EXPECT_EQ(other->surface()->parent(), &rt.stage());
    // A null stage only detaches the view; it is not the same as disposing it.
    other->setStage(nullptr);
    EXPECT_EQ(other->surface()->parent(), nullptr);
}

// Markup that nests far deeper once parsed than it seems to: what counts is the tree the parser builds.
TEST_F(LiteHtmlWebViewTest, DepthIsLimitedOnTheParsedTreeAndPagesOverTheBudgetsAreNotLaidOut)
{
    auto repeated = [](const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    std::vector<std::string> errors;
    auto c = view->addEventListener(ErrorEvent::ERROR,
                                    [&](Event& e) { errors.push_back(static_cast<ErrorEvent&>(e).text()); });

    struct Deep {
        const char* name;
        std::string html;
    };
    // Each row tempts a simple tag scanner to miscount. The stray </span> is dropped while a div
    // is open, so 1500 repeats nest 3000 deep. In title=a"> the quote belongs to the value and the
    // tag ends there. <!--> and <!---> are complete comments, so the divs after them are real. The
    // slash in <div/> closes nothing.
    const Deep deep[] = {
        {"stray end tags the parser drops", repeated("<span><div></span>", 1500) + "deep"},
        {"a stray quote in an unquoted attribute", "<i title=a\">" + repeated("<div>", 3000) + "deep"},
        {"an empty comment", "<!-->" + repeated("<div>", 3000) + "deep"},
        {"another empty comment", "<!--->" + repeated("<div>", 3000) + "deep"},
        {"self-closed ordinary elements", repeated("<div/>", 3000) + "deep"},
    };
    for (const Deep& row : deep) {
        SCOPED_TRACE(row.name);
        // Unlimited, the parser nests these thousands deep...
        EXPECT_NE(HtmlTree::problemOfPrepared(row.html).find("nest"), std::string::npos);
        // ...and limited, it nests them no deeper than the budget: the page shows, its text kept.
        HtmlInput::Result input = HtmlInput::prepare(row.html);
        EXPECT_TRUE(input.flattened);
        EXPECT_LE(HtmlTree::measure(input.html).depth, HtmlTree::MAX_DEPTH);
        // Cleared for each row, so an error belongs to the row named in the trace.
        errors.clear();
        view->loadString(row.html);
        rt.step();
        EXPECT_TRUE(errors.empty()) << errors.front();
        ASSERT_TRUE(view->hasPage());
        EXPECT_GT(view->contentHeight(), 0);
    }

    // Over the budget on elements: not laid out, and the page before stays as it was.
    view->loadString("<body style=\"margin:0;background:#00FF00\"><p>first</p></body>");
    rt.step();
    const int firstHeight = view->contentHeight();
    errors.clear();
    // The paragraphs are closed and lie side by side, so the number of elements is over its budget
    // while the depth stays small.
    const std::string many = repeated("<p>a</p>", HtmlTree::MAX_ELEMENTS + 1);
    EXPECT_NE(HtmlTree::problem(many).find("tags"), std::string::npos);
    view->loadString(many);
    rt.step();
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // reason after it open.
    EXPECT_EQ(errors[0].rfind("Cannot show the page: ", 0), 0u) << errors[0];
    EXPECT_EQ(view->contentHeight(), firstHeight);
    // Green is the first page's background: the refused page neither cleared nor replaced what is
    // drawn.
    EXPECT_EQ(rt.pixel(500, 400) & 0xFFFFFF, 0x00FF00u);
}
