#pragma once

#include <string>
#include <vector>

namespace soundgen {

// "A4" is 440 Hz; letters C to B, an optional "#" or "b", then the octave (C4 is middle C).
// Throws std::invalid_argument for anything else.
double noteFrequency(const std::string& name);

// One step of a track: the pitches sounding together (empty for a rest) and how many beats it lasts.
struct NoteStep {
    std::vector<std::string> pitches;
    double beats = 0;
};

// Parses a track's note text, e.g. "C4+E4+G4:2 r:1 G4:0.5 A4:0.5 | ...": steps "PITCHES:BEATS"
// with pitches joined by "+", "r" for a rest, and "|" between bars. Every bar must hold exactly
// beatsPerBar beats and there must be `bars` bars, so a typo cannot shift the tune out of the loop.
// Throws std::invalid_argument naming the bar.
std::vector<NoteStep> parseNotes(const std::string& text, int beatsPerBar, int bars);

} // namespace soundgen
