#include "app/vox/VoxFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using app::VoxFilter;

namespace {

struct Case {
    const char* filter;
    VoxFilter::Tests state;
    bool passes;
};

VoxFilter::Test v(VoxFilter::Value value)
{
    return VoxFilter::Test{std::move(value), std::nullopt};
}

const std::string text(const char* s)
{
    return s;
}

TEST(VoxFilter, TestsFilterTextsAgainstAStateRecord)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        // "not" and "none": no key both present and holding; a missing key does not hold.
        {"not(currentNumber:1)", {{"currentNumber", v(2.0)}}, true},
        {"not(currentNumber:1)", {{"currentNumber", v(1.0)}}, false},
        {"not(currentNumber:1)", {}, true},
        {"none(a:1,b:2)", {{"a", v(3.0)}}, true},
        {"none(a:1,b:2)", {{"a", v(3.0)}, {"b", v(2.0)}}, false},
        {"not( currentNumber : 1 )", {{"currentNumber", v(2.0)}}, true},
        // Every comparator, the state's value on the left.
        {"number:gt:1", {{"number", v(2.0)}}, true},
        {"number:gt:1", {{"number", v(1.0)}}, false},
        {"number:gte:1", {{"number", v(1.0)}}, true},
        {"number:gte:1", {{"number", v(0.0)}}, false},
        {"number:lt:3", {{"number", v(2.0)}}, true},
        {"number:lt:3", {{"number", v(3.0)}}, false},
        {"number:lte:3", {{"number", v(3.0)}}, true},
        {"number:lte:3", {{"number", v(4.0)}}, false},
        {"number=7", {{"number", v(7.0)}}, true},
        {"number=7", {{"number", v(8.0)}}, false},
        // Loose comparison: number against text as numbers, text against text as text.
        {"currentNumber:7", {{"currentNumber", v(7.0)}}, true},
        {"currentNumber:7", {{"currentNumber", v(text("7"))}}, true},
        {"currentNumber:7.0", {{"currentNumber", v(7.0)}}, true},
        {"currentNumber:7.0", {{"currentNumber", v(text("7"))}}, false},
        {"currentNumber:seven", {{"currentNumber", v(7.0)}}, false},
        {"currentNumber:gt:seven", {{"currentNumber", v(7.0)}}, false},
        {"currentNumber:lt:seven", {{"currentNumber", v(7.0)}}, false},
        {"currentNumber:7", {{"currentNumber", v(nan)}}, false},
        {"empty:", {{"empty", v(0.0)}}, true},
        {"narrative:Chicken", {{"narrative", v(text("Chicken"))}}, true},
        {"narrative:Chicken", {{"narrative", v(text("chicken"))}}, false},
        {"narrative:gt:Apple", {{"narrative", v(text("Banana"))}}, true},
        {"narrative:lt:Apple", {{"narrative", v(text("Banana"))}}, false},
        // Booleans only with Booleans.
        {"paused:false", {{"paused", v(false)}}, true},
        {"paused:false", {{"paused", v(true)}}, false},
        {"paused:false", {{"paused", v(0.0)}}, false},
        {"paused:false", {{"paused", v(text("false"))}}, false},
        {"paused:true", {{"paused", v(1.0)}}, false},
        {"vidTimeout:true", {{"vidTimeout", v(true)}}, true},
        // "any" needs one key holding, "all" every key present and holding.
        {"any(a:1,b:2)", {{"a", v(5.0)}, {"b", v(2.0)}}, true},
        {"any(a:1,b:2)", {{"a", v(5.0)}}, false},
        {"all(a:1,b:2)", {{"a", v(1.0)}}, false},
        {"all(a:1,b:2)", {{"a", v(1.0)}, {"b", v(2.0)}}, true},
        {"a:1,b:2", {{"a", v(1.0)}, {"b", v(2.0)}}, true},
        {"(a:1,b:2)", {{"a", v(1.0)}, {"b", v(2.0)}}, true},
        // A later test of a key replaces an earlier one; text after a second comparator is dropped.
        {"a:1,a:2", {{"a", v(2.0)}}, true},
        {"a:1,a:2", {{"a", v(1.0)}}, false},
        {"a:1:junk", {{"a", v(1.0)}}, true},
        // Modes are case-sensitive; an unknown mode never passes.
        {"All(a:1)", {{"a", v(1.0)}}, false},
        {"nott(a:1)", {}, false},
        // An empty text fails; a stray comma makes an empty test that no "all" filter survives.
        {"", {{"a", v(1.0)}}, false},
        {"a:1,", {{"a", v(1.0)}}, false},
        {"any(a:1,)", {{"a", v(1.0)}}, true},
        // A key without a comparator names no value and never holds.
        {"flag", {{"flag", v(true)}}, false},
        {"not(flag)", {{"flag", v(true)}}, true},
    };
    for (const auto& c : cases) {
        VoxFilter record(c.state);
        EXPECT_EQ(record.test(c.filter), c.passes) << "\"" << c.filter << "\" against " << record.serialise();
    }
}

TEST(VoxFilter, ParsesModeKeysValuesAndComparators)
{
    auto f = VoxFilter::deserialise("not(currentNumber:1)");
    EXPECT_EQ(f.mode, "not");
    ASSERT_EQ(f.tests.size(), 1u);
    EXPECT_EQ(f.tests["currentNumber"].comparator, std::optional<std::string>(":"));
    EXPECT_EQ(f.getTest("currentNumber"), std::optional<VoxFilter::Value>(std::string("1")));

    auto g = VoxFilter::deserialise("any(number:gte:3, paused:false, n=2, flag)");
    EXPECT_EQ(g.mode, "any");
    EXPECT_EQ(g.tests["number"].comparator, std::optional<std::string>(":gte:"));
    EXPECT_EQ(g.getTest("paused"), std::optional<VoxFilter::Value>(false));
    EXPECT_EQ(g.tests["n"].comparator, std::optional<std::string>("="));
    EXPECT_EQ(g.tests["flag"].comparator, std::optional<std::string>(":"));
    EXPECT_FALSE(g.getTest("flag"));
    EXPECT_FALSE(g.getTest("missing"));
    EXPECT_EQ(g.serialise(), "any( flag : undefined, n = 2, number :gte: 3, paused : false )");

    EXPECT_EQ(VoxFilter::deserialise("(a:1)").mode, "all");
    EXPECT_EQ(VoxFilter::deserialise("a:1").mode, "all");
    EXPECT_EQ(VoxFilter::split("any(a:1,,b:2)").tests, (std::vector<std::string>{"a:1", "", "b:2"}));
}

} // namespace
