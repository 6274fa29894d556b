/*
 * Turns note names into frequencies and a written tune into steps, checking the tune bar by bar.
 * The two functions are independent: parseNotes keeps pitches as text and doesn't check that they
 * are real notes, which noteFrequency does when given one. Both report bad input by throwing
 * std::invalid_argument.
 */
#include "soundgen/Notes.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace soundgen {

double noteFrequency(const std::string& name)
{
    static const int semitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("not a note: \"" + name + "\"");
    int semitone = semitoneOfLetter[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') {
        // A flat or sharp may leave the octave's range of 0 to 11: Cb4 gives -1 and ends up as the
        // B below.
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    std::size_t used = 0;
    int octave = 0;
    try {
        octave = std::stoi(name.substr(i), &used);
    } catch (const std::exception&) {
        throw std::invalid_argument("not a note: \"" + name + "\"");
    }
    if (i + used != name.size() || octave < 0 || octave > 9)
        throw std::invalid_argument("not a note: \"" + name + "\"");
    // Semitones counted so that A4 is 5 * 12 + 9 = 69, which yields 440 Hz; C4 is 60, about 261.63
    // Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<NoteStep> parseNotes(const std::string& text, int beatsPerBar, int bars)
{
    std::vector<NoteStep> steps;
    std::istringstream in(text);
    std::string token;
    int bar = 1;
    double beatsInBar = 0;
    auto closeBar = [&] {
        // The tolerance lets lengths such as thirds, which don't add up exactly in binary, still
        // fill a bar.
        if (std::abs(beatsInBar - beatsPerBar) > 1e-9) {
            std::ostringstream msg;
            msg << "bar " << bar << " has " << beatsInBar << " beats, not " << beatsPerBar;
            throw std::invalid_argument(msg.str());
        }
        ++bar;
        beatsInBar = 0;
    };
    while (in >> token) {
        if (token == "|") {
            closeBar();
            continue;
        }
        const auto colon = token.find(':');
        if (colon == std::string::npos || colon == 0)
            throw std::invalid_argument("bar " + std::to_string(bar) + ": \"" + token + "\" is not PITCHES:BEATS");
        NoteStep step;
        try {
            std::size_t used = 0;
            step.beats = std::stod(token.substr(colon + 1), &used);
            // Rejects trailing characters, as in "C4:1x". The catch below replaces this empty
            // message.
            if (colon + 1 + used != token.size())
                throw std::invalid_argument("");
        } catch (const std::exception&) {
            throw std::invalid_argument("bar " + std::to_string(bar) + ": bad length in \"" + token + "\"");
        }
        // Written as a negation so that NaN, which stod accepts, is refused along with zero and
        // negatives.
        if (!(step.beats > 0))
            throw std::invalid_argument("bar " + std::to_string(bar) + ": bad length in \"" + token + "\"");
        const std::string pitches = token.substr(0, colon);
        // A rest keeps its beats but has no pitches.
        if (pitches != "r") {
            std::size_t start = 0;
            // The <= lets a trailing plus, as in "C4+", reach the empty pitch check.
            while (start <= pitches.size()) {
                auto plus = pitches.find('+', start);
                std::string p = pitches.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                if (p.empty())
                    throw std::invalid_argument("bar " + std::to_string(bar) + ": empty pitch in \"" + token + "\"");
                step.pitches.push_back(p);
                if (plus == std::string::npos)
                    break;
                start = plus + 1;
            }
        }
        beatsInBar += step.beats;
        steps.push_back(std::move(step));
    }
    // The last bar may lack its closing "|". Text without any notes also lands here and fails as
    // bar 1 with 0 beats, if beatsPerBar isn't 0.
    if (beatsInBar > 0 || bar == 1)
        closeBar();
    // bar is already the number of the next bar, so bar - 1 have been closed.
    if (bar - 1 != bars)
        throw std::invalid_argument("has " + std::to_string(bar - 1) + " bars, not " + std::to_string(bars));
    return steps;
}

} // namespace soundgen
