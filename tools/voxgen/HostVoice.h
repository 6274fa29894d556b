#pragma once

#include "voxgen/LineTable.h"

#include <string>
#include <vector>

namespace voxgen {

// The host's voice: flite's "slt" voice, pitched up with livelier intonation and a touch slower
// for small listeners, then shaped (VoiceShaper).
struct VoiceSettings {
    std::string flite = "flite";
    std::string voice = "slt";
    double pitchMeanHz = 215;
    double pitchSpread = 32;
    double durationStretch = 1.08;
};

// What a line's sound is made from; a line whose key is unchanged is not spoken again.
std::string lineKey(const Line& line, const VoiceSettings& settings);

// Speaks the words into mono samples at `rate`. Throws std::runtime_error when flite fails.
std::vector<float> speak(const std::string& text, const VoiceSettings& settings, const std::string& scratchWav,
                         int& rate);

// Speaks, shapes and writes one line as OGG/Vorbis (and its key beside it, as <id>.key).
void renderLine(const Line& line, const VoiceSettings& settings, const std::string& soundsDir);

struct BuildReport {
    int spoken = 0;
    int kept = 0;
    int removed = 0;
};

// Brings the folder in line with the table: lines whose key changed (or that have no sound yet)
// are spoken again, sounds of lines no longer in the table are removed. Up to `jobs` lines at once.
BuildReport buildLines(const std::vector<Line>& lines, const VoiceSettings& settings, const std::string& soundsDir,
                       int jobs);

// The library file that makes each line a library sound by its id ("sounds/vox/<id>.ogg").
std::string libraryXml(const std::vector<Line>& lines);

} // namespace voxgen
