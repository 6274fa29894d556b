/*
 * Turns the parsed description and a video's name into a timed plan: size, colours, spoken cues
 * and the start of the jingle, in seconds from the video's beginning. A cutscene takes its times
 * from the description, while a number video's name is split into number, look and aspect and its
 * times are worked out from the count. Keys read with at() throw when missing, so the caller gets
 * a filled plan or an exception.
 */
#include "videogen/VideoPlan.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace videogen {

namespace {

constexpr double MIN_SECONDS = 8;
constexpr double MAX_SECONDS = 15;

// "#FF8000" becomes 0xFF8000, with red in the highest of the three bytes.
std::uint32_t colour(const nlohmann::json& j, const char* key)
{
    const std::string s = j.at(key).get<std::string>();
    if (s.size() != 7 || s[0] != '#')
        throw std::invalid_argument(std::string("colour ") + key + " must be #RRGGBB");
    return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

void planCutscene(const nlohmann::json& d, const nlohmann::json& c, VideoPlan& p)
{
    p.width = c.at("size").at(0).get<int>();
    p.height = c.at("size").at(1).get<int>();
    p.seconds = c.at("seconds").get<double>();
    p.sky = colour(c, "sky");
    p.ground = colour(c, "ground");
    for (const auto& line : c.at("lines"))
        p.cues.push_back({line.at("at").get<double>(), line.at("id").get<std::string>()});
    p.jingleAt = p.seconds - 2.0;
    p.jingle = d.at("jingle");
    p.descriptionText = c.dump() + d.at("jingle").dump();
}

} // namespace

VideoPlan planVideo(const nlohmann::json& d, const std::string& name)
{
    VideoPlan p;
    p.name = name;
    p.fps = d.value("fps", 30);
    p.crf = d.value("crf", 30);
    if (name == "intro" || name == "directed_play_intro") {
        p.kind = name == "intro" ? VideoPlan::Kind::Intro : VideoPlan::Kind::DirectedPlayIntro;
        planCutscene(d, d.at(name), p);
        return p;
    }
    static const std::regex pattern(R"(number_([0-9]+)_([0-9])_(16x9|4x3))");
    std::smatch m;
    if (!std::regex_match(name, m, pattern))
        throw std::invalid_argument("no video named " + name);
    const auto& numbers = d.at("numbers");
    p.number = std::stoi(m[1]);
    p.videoID = std::stoi(m[2]);
    const std::string aspect = m[3];
    const auto& looks = numbers.at("looks");
    // The id indexes looks, so it is checked before the look is fetched; the pattern has already
    // ruled out a minus sign.
    if (p.number < 1 || p.number > 20 || p.videoID >= static_cast<int>(looks.size()))
        throw std::invalid_argument("no video named " + name);
    p.fps = numbers.value("fps", p.fps);
    p.width = numbers.at(aspect).at(0).get<int>();
    p.height = numbers.at(aspect).at(1).get<int>();
    const auto& look = looks.at(static_cast<std::size_t>(p.videoID));
    p.creature = look.value("creature", "");
    p.item = look.value("item", "");
    p.sky = colour(look, "sky");
    p.ground = colour(look, "ground");
    p.digit = colour(look, "digit");

    // "Let's count!" while the number is drawn, then one object and its number word per step, then
    // "Number N!" and the jingle, held to at least MIN_SECONDS.
    const int n = p.number;
    // Higher numbers count faster: 0.8 s a step up to 8, 0.7 s at 10, and 0.5 s from 14 on.
    const double step = std::clamp(7.0 / n, 0.5, 0.8);
    p.digitStart = 0.2;
    p.digitEnd = 1.6;
    p.cues.push_back({0.25, numbers.at("count_intro").get<std::string>()});
    const double first = 1.9;
    const std::string word = numbers.at("count_word").get<std::string>();
    const int offset = numbers.at("count_word_offset").get<int>();
    for (int k = 1; k <= n; ++k) {
        const double at = first + (k - 1) * step;
        p.objectTimes.push_back(at);
        p.cues.push_back({at, word + std::to_string(offset + k)});
    }
    // For 10, the objects come from 1.9 to 8.2 s, the number line at 9.2, the jingle at 10.3, and
    // the video ends at 12.3.
    p.cheerAt = first + n * step + 0.3;
    p.cues.push_back({p.cheerAt, numbers.at("number_line").get<std::string>() + std::to_string(n)});
    p.jingleAt = p.cheerAt + 1.1;
    p.cues.push_back({p.jingleAt + 0.8, numbers.at("cheer").get<std::string>()});
    p.jingle = d.at("jingle");
    // Numbers 1 to 3 are lengthened to 8 s; 20 would come to 15.3 s and is cut to 15.
    p.seconds = std::clamp(p.jingleAt + 2.0, MIN_SECONDS, MAX_SECONDS);
    // fps and crf can come from outside numbers and the look, so they are added separately.
    p.descriptionText = name + look.dump() + numbers.dump() + d.at("jingle").dump() + std::to_string(p.fps) +
                        std::to_string(p.crf);
    return p;
}

std::vector<std::string> numberVideoNames(const nlohmann::json&)
{
    std::vector<std::string> names;
    for (int n = 1; n <= 20; ++n)
        for (int id = 0; id < 3; ++id) {
            // The third id alternates with the number: 7 gets 16x9, 8 gets 4x3.
            const char* aspect = id == 0 ? "16x9" : id == 1 ? "4x3" : (n % 2 ? "16x9" : "4x3");
            names.push_back("number_" + std::to_string(n) + "_" + std::to_string(id) + "_" + aspect);
        }
    return names;
}

} // namespace videogen
