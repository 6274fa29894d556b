// bench-deps: platform_web
// What a hostile privacy page costs before the layout sees it: making the text safe (the nesting limit,
// which follows the parser's own nesting) and measuring the tree the parser builds. The pages: stray
// end tags the parser drops, a quote inside an unquoted attribute, an empty comment, each before
// thousands of elements. Also the worst a page can cost the tree check when the limit could not see its
// nesting: MAX_ELEMENTS tags nested as deep as they go. Targets: under 50 ms for each page in a release
// build, under 1 s for the worst case.
#include "platform/web/HtmlInput.h"
#include "platform/web/HtmlTree.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform;

namespace {

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

const std::string& page(int kind)
{
    static const std::string pages[] = {
        repeated("<span><div></span>", 10000),
        "<i title=a\">" + repeated("<div>", 10000),
        "<!-->" + repeated("<div>", 10000),
    };
    return pages[kind];
}

void hostilePage(benchmark::State& state)
{
    const std::string& html = page(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto input = HtmlInput::prepare(html);
        benchmark::DoNotOptimize(HtmlTree::problemOfPrepared(input.html));
    }
}
BENCHMARK(hostilePage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void worstTreeCheck(benchmark::State& state)
{
    const std::string html = repeated("<span><div></span>", HtmlTree::MAX_ELEMENTS / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlTree::problemOfPrepared(html));
}
BENCHMARK(worstTreeCheck)->Unit(benchmark::kMillisecond);

} // namespace
