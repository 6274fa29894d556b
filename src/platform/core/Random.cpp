/*
 * Draws come from an installed source if there is one, otherwise from one lazily built, randomly
 * seeded engine.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {

namespace {
std::mt19937_64& engine()
{
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}
RandomSource& installed()
{
    static RandomSource s;
    return s;
}
} // namespace

double random()
{
    if (auto& s = installed())
        return s();
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

void seedRandom(std::uint64_t seed)
{
    // Does not touch an installed source, which keeps answering random() until it is replaced by
    // an empty one.
    engine().seed(seed);
}

RandomSource setRandomSource(RandomSource source)
{
    // Taken out before the assignment below overwrites it, so the caller can put it back later.
    RandomSource previous = std::move(installed());
    installed() = std::move(source);
    return previous;
}

} // namespace platform
