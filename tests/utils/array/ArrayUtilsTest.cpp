/*
 * Checks the random pick, the randomised copy and the in-place shuffle against scripted random
 * numbers, which makes the outcomes exact. A Sequence replaces the platform's random source while
 * it lives and puts the previous one back when destroyed.
 */
#include "utils/array/ArrayUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

using utils::ArrayUtils;

namespace {
// Replays a fixed sequence of random numbers.
struct Sequence {
    explicit Sequence(std::vector<double> values)
    {
        // The position lives inside the lambda, hence mutable. It wraps at the end of the list,
        // which must not be empty because its size is the divisor.
        previous = platform::setRandomSource(
            [v = std::move(values), i = std::size_t{0}]() mutable { return v[i++ % v.size()]; });
    }
    ~Sequence() { platform::setRandomSource(std::move(previous)); }
    platform::RandomSource previous;
};
} // namespace

TEST(ArrayUtils, RandomElement)
{
    // The index is the draw times the size, cut down: 0.5 * 3 = 1.5 gives 1, and 0.999 * 3 = 2.997
    // gives 2.
    Sequence s({0.0, 0.5, 0.999});
    std::vector<int> v{10, 20, 30};
    EXPECT_EQ(ArrayUtils::getRandomElement(v), 10);
    EXPECT_EQ(ArrayUtils::getRandomElement(v), 20);
    EXPECT_EQ(ArrayUtils::getRandomElement(v), 30);
    EXPECT_FALSE(ArrayUtils::getRandomElement(std::vector<int>{}).has_value());
}

TEST(ArrayUtils, RandomiseTakesFromTheRemainingCopy)
{
    Sequence s({0.5, 0.0, 0.0});
    std::vector<int> v{1, 2, 3};
    // Picks index 1 of [1,2,3], then 0 of [1,3], then 0 of [3].
    EXPECT_EQ(ArrayUtils::randomiseArray(v), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArrayUtils::randomiseArray(std::vector<int>{7}), (std::vector<int>{7}));
}

TEST(ArrayUtils, ShuffleSwapsEachIndexForwardAndSurvivesARandomOfOne)
{
    // At i=2 a draw of 1.0 would lead to 2 + int(1.0 * 1) = 3, one past the end.
    Sequence s({0.99, 0.0, 1.0});
    std::vector<int> v{1, 2, 3};
    // i=0 swaps with 0+int(0.99*3)=2; i=1 with 1; i=2 with 2 (1.0 is kept in range).
    ArrayUtils::shuffle(v);
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    std::vector<int> empty;
    ArrayUtils::shuffle(empty);
    EXPECT_TRUE(empty.empty());
}
