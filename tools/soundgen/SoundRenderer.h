#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// A rendered sound: interleaved stereo float at SAMPLE_RATE.
struct RenderedSound {
    std::vector<float> stereo;
    std::int64_t frames = 0;
    // Music: frames per beat (the loop is bars * beatsPerBar of them); 0 for effects.
    std::int64_t beatFrames = 0;
    int beats = 0;
};

// Renders one description (the format is described at the top of main.cpp). Throws
// std::invalid_argument with the field at fault.
RenderedSound renderSound(const nlohmann::json& description);
// Reads and renders a description file; errors name the file.
RenderedSound renderSoundFile(const std::string& path);
// Writes OGG/Vorbis for a ".ogg" path, 16-bit WAV for ".wav", making the folder if needed.
void writeSound(const RenderedSound& sound, const std::string& path);

} // namespace soundgen
