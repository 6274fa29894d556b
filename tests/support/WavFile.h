#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testing_support {

// Writes a 16-bit mono 44.1 kHz PCM WAV file of the given number of silent frames.
void writeSilentWav(const std::filesystem::path& path, std::uint32_t frames);

// The raw 32-bit float samples of a file, as SDL's disk audio driver writes them.
std::vector<float> readFloatSamples(const std::filesystem::path& path);

} // namespace testing_support
