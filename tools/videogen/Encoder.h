#pragma once

#include "videogen/VideoPlan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace videogen {

// The sound track of a video: its host lines and jingle mixed into stereo float at 44100 Hz.
// Lines are read from <soundsDir>/<id>.ogg; a missing one is an error.
std::vector<float> mixSoundTrack(const VideoPlan& plan, const std::string& soundsDir);
void writeWav(const std::vector<float>& stereo, const std::string& path);

// Draws every frame and pipes it to the ffmpeg command (no shell in between), with the sound
// track, into an H.264/AAC MP4 at `out`. Throws std::runtime_error when ffmpeg fails.
void encodeVideo(const VideoPlan& plan, const std::string& wavPath, const std::string& ffmpeg,
                 const std::string& out);

// FNV-1a over the bytes: the cache key's hash.
std::uint64_t hashBytes(const std::string& bytes, std::uint64_t seed = 1469598103934665603ull);
std::string readFile(const std::string& path);

} // namespace videogen
