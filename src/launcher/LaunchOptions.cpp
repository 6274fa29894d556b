/*
 * Reads the arguments once from left to right and returns at the first error, with the options met
 * before it already set. An option that takes a value moves the loop's index past that value, and
 * a repeated option overwrites the earlier one.
 */
#include "launcher/LaunchOptions.h"

#include <charconv>

namespace launcher {

namespace {
// from_chars accepts no leading blank or plus sign, and the end check refuses trailing text: "12a"
// stops at the "a" and fails.
bool toInt(const std::string& s, int& out)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

std::string usage()
{
    return "usage: zimzam [--window] [--size WxH] [--data-dir DIR] [--assets DIR]\n"
           "              [--headless] [--frames N] [--screenshot FILE] [--album-in-data-dir]\n";
}

ParseResult parseLaunchOptions(const std::vector<std::string>& args)
{
    ParseResult r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = a + " needs a value";
                return false;
            }
            // Steps the shared index onto the value, so the loop's own increment then goes on to
            // the next option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--window") {
            o.window = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--album-in-data-dir") {
            o.albumInDataDir = true;
        } else if (a == "--help" || a == "-h") {
            r.help = true;
        } else if (a == "--size") {
            if (!value(v))
                return r;
            // "1280x800" splits at index 4 into 1280 and 800; "1280x800x2" fails because its
            // second part is "800x2".
            auto x = v.find('x');
            if (x == std::string::npos || !toInt(v.substr(0, x), o.width) || !toInt(v.substr(x + 1), o.height) ||
                o.width <= 0 || o.height <= 0 || o.width > LaunchOptions::MAX_SIDE ||
                o.height > LaunchOptions::MAX_SIDE) {
                r.error = "--size takes WIDTHxHEIGHT, each from 1 to " + std::to_string(LaunchOptions::MAX_SIDE) +
                          ", e.g. 1280x800";
                return r;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return r;
        } else if (a == "--assets") {
            if (!value(o.assetsDir))
                return r;
        } else if (a == "--frames") {
            if (!value(v))
                return r;
            if (!toInt(v, o.frames) || o.frames < 1) {
                r.error = "--frames takes a whole number of at least 1";
                return r;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return r;
        } else {
            r.error = "unknown option " + a;
            return r;
        }
    }
    // A negative count can only mean that --frames was not given, as smaller values than 1 are
    // refused above. Testing after the loop makes the order of --headless and --frames irrelevant.
    if (o.headless && o.frames < 0)
        o.frames = 30;
    return r;
}

} // namespace launcher
