// soundgen <description.json> <output.ogg|output.wav>
//
// Synthesises one effect sound or music loop from a description in assets/sounds/ (the file's
// name, less ".json", is the sound id). Everything is soft on purpose: sines, bells, marimba
// plucks and filtered noise with rounded envelopes; no hard edges, nothing shrill. Output is
// normalised to the description's "gain" (peak level).
//
// Effect:
//   { "kind": "effect", "gain": 0.6, "tail": 0.02,
//     "events": [ { "at": 0.0, "voice": "chime", "note": "E6", "length": 0.5, "level": 1, "pan": 0 }, ... ] }
//   at      seconds from the start                    length  seconds held (some voices ring on)
//   level   relative loudness (default 1)            pan     -1 left .. 1 right (balance, default 0)
//   note    a note name ("C#5") or Hz, for pitched voices; "freq" (Hz) for "click"
//   glide   "tone" only: the note it slides to over its length
//   wave    "tone" only: "sine", "triangle" or "soft"
//   from, to  "swoosh" only: the noise band's sweep in Hz (or note names)
//   seed    noise voices: which noise (default: the event's number)
//   tail    seconds of silence after the last note (default 0.02)
//
// Music loop:
//   { "kind": "music", "tempo": 120, "beatsPerBar": 4, "bars": 8, "gain": 0.7,
//     "tracks": [ { "voice": "pluck", "level": 0.8, "pan": -0.1, "gate": 0.9,
//                   "notes": "E5:0.5 G5:0.5 C6:1 G5:1 E5:1 | ..." }, ... ] }
//   The loop is exactly bars * beatsPerBar beats, each a whole number of samples. "notes" holds
//   steps PITCHES:BEATS, pitches joined by "+" for chords, "r" for a rest, "|" between bars;
//   every bar must add up to beatsPerBar. Unpitched voices take any symbol ("x") as a hit.
//   gate is the part of each step a note is held (default 0.9). Tails that run past the end are
//   wrapped to the start, so the loop joins without a seam.
//
// Voices: tone, chime, pluck, bass, pad (pitched); click, swoosh, shaker (unpitched).

#include "soundgen/SoundRenderer.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: soundgen <description.json> <output.ogg|output.wav>\n";
        return 2;
    }
    try {
        soundgen::writeSound(soundgen::renderSoundFile(argv[1]), argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
