#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace videogen {

// A host line the sound track says at a time.
struct Cue {
    double at = 0;
    std::string soundID;
};

// Everything one video shows and says, worked out from the description before anything is drawn.
struct VideoPlan {
    enum class Kind { Number, Intro, DirectedPlayIntro };
    Kind kind = Kind::Number;
    std::string name; // "intro", "directed_play_intro", "number_7_0_16x9"
    int width = 0, height = 0, fps = 30, crf = 30;
    double seconds = 0;
    // Number videos: the number, the video id, its look.
    int number = 0;
    int videoID = 0;
    std::string creature; // empty: the look's item
    std::string item;
    std::uint32_t sky = 0, ground = 0, digit = 0;
    // When the digit is drawn, and when each object comes (the k-th at objectTimes[k - 1]).
    double digitStart = 0, digitEnd = 0;
    std::vector<double> objectTimes;
    double cheerAt = 0;
    std::vector<Cue> cues;
    double jingleAt = -1;
    nlohmann::json jingle;
    // What the cache key covers: the description's part for this video.
    std::string descriptionText;
};

// The plan of the named video ("intro", "directed_play_intro" or "number_<N>_<id>_<16x9|4x3>").
// Throws std::invalid_argument for a name the description does not cover.
VideoPlan planVideo(const nlohmann::json& description, const std::string& name);

// The names of every number video: 1 to 20, ids 0 to 2, with the aspect of the look.
std::vector<std::string> numberVideoNames(const nlohmann::json& description);

} // namespace videogen
