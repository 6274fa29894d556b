#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The process-wide uniform source in [0, 1). Tests seed it or install their own sequence.
double random();
void seedRandom(std::uint64_t seed);
using RandomSource = std::function<double()>;
// Installs a source and returns the previous one; an empty source restores the default generator.
RandomSource setRandomSource(RandomSource source);

} // namespace platform
