#include "platform/web/HtmlInput.h"

#include <gtest/gtest.h>

using platform::HtmlInput;

TEST(HtmlInputTest, NestingIsLimited)
{
    struct Row {
        const char* in;
        std::size_t depth;
        const char* out;
    };
    const Row rows[] = {
        {"<div><div><div>x</div></div></div>", 2, "<div><div>x</div></div>"},
        {"<div><div><div>x</div></div></div>", 3, "<div><div><div>x</div></div></div>"},
        // Unclosed paragraphs and list items close their kind, so they do not count as nesting.
        {"<p>a<p>b<p>c", 2, "<p>a<p>b<p>c"},
        {"<ul><li>a<li>b<li>c</ul>", 2, "<ul><li>a<li>b<li>c</ul>"},
        // Void and self-closed tags and comments take no level.
        {"<div><br><img src=\"a.png\"><hr/><!-- <div><div> --></div>", 1,
         "<div><br><img src=\"a.png\"><hr/><!-- <div><div> --></div>"},
        // A script's content is no markup.
        {"<div><script>if (a<b) { x = '<div><div>'; }</script></div>", 1,
         "<div><script>if (a<b) { x = '<div><div>'; }</script></div>"},
        // Quotes inside attributes, and stray end tags.
        {"<a title=\"x > y\"><b>t</b></a></i>", 1, "<a title=\"x > y\">t</a></i>"},
        {"<!DOCTYPE html><html><body>1 < 2</body></html>", 1, "<!DOCTYPE html><html>1 < 2</html>"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HtmlInput::limitNesting(row.in, row.depth), row.out) << row.in;
    // Tables in tables have a limit of their own.
    EXPECT_EQ(
        HtmlInput::limitNesting("<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>", 50, nullptr, 1),
        "<table><tr><td><tr><td>x</td></tr></td></tr></table>");
}

TEST(HtmlInputTest, BytesBecomeValidText)
{
    bool repaired = false;
    EXPECT_EQ(HtmlInput::toValidUtf8(std::string("a\0b", 3), &repaired), "a\xEF\xBF\xBD"
                                                                         "b");
    EXPECT_TRUE(repaired);
    repaired = false;
    EXPECT_EQ(HtmlInput::toValidUtf8("gr\xC3\xBC\xC3\x9F\t\n", &repaired), "gr\xC3\xBC\xC3\x9F\t\n");
    EXPECT_FALSE(repaired);
    // A cut sequence, an overlong form and a surrogate each become a replacement character.
    EXPECT_EQ(HtmlInput::toValidUtf8("\xE2\x9C"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(HtmlInput::toValidUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(HtmlInput::toValidUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(HtmlInputTest, AnEnormousPageIsCutBetweenCharacters)
{
    // Two-byte characters across the limit: the cut falls before the one it would split.
    std::string page(HtmlInput::MAX_BYTES - 1, 'a');
    page += "\xC3\xA9\xC3\xA9";
    auto r = HtmlInput::prepare(page);
    EXPECT_TRUE(r.cut);
    EXPECT_FALSE(r.repaired);
    EXPECT_LE(r.html.size(), HtmlInput::MAX_BYTES);
    EXPECT_EQ(r.html.back(), 'a');
}

TEST(HtmlInputTest, StylesCanBeLeftOut)
{
    EXPECT_EQ(
        HtmlInput::withoutStyles("<head><style>div{float:left}</style><link rel=stylesheet href=a.css></head>"
                                 "<div style=\"display:inline-block\" id=x>a</div>"
                                 "<p class='s' STYLE='float:left'>b</p><a title=\"style=x\" style=color:red>c</a>"),
        "<head></head><div  id=x>a</div><p class='s' >b</p><a title=\"style=x\" >c</a>");
}

TEST(HtmlInputTest, StrayEndTagsUnderManyOpenTagsStayCheap)
{
    // Each stray end tag used to look through every open tag, left-out ones included: a page of
    // opened tags followed by end tags of another name took minutes.
    std::string page;
    while (page.size() < HtmlInput::MAX_BYTES / 2)
        page += "<a>";
    const std::size_t opened = page.size();
    while (page.size() + 4 <= HtmlInput::MAX_BYTES)
        page += "</b>";
    auto r = HtmlInput::prepare(page);
    EXPECT_TRUE(r.flattened);
    EXPECT_EQ(r.html.size(), HtmlInput::MAX_DEPTH * 3 + (page.size() - opened));
}
