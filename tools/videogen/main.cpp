// videogen --description <videos.json> --video <name> --sounds <dir> --out <file.mp4> [--cache <dir>] [--ffmpeg <path>] [--fps N]
// videogen --description <videos.json> --thumbnails <dir> --src-prefix <path> --library <file.xml>
//
// Makes one of the app's videos from its description (assets/videos/videos.json): the frames drawn
// with our own art, the host's lines (the line generator's sounds in --sounds) and a jingle from
// the sound generator, encoded by the ffmpeg command. A made video is kept in the cache folder
// under a key of everything it is made from (its description, its lines' sounds, this program),
// so it is made again only when one of them changes, even in a clean build tree.
// The second form draws the number videos' thumbnails and the library file naming them.

#include "videogen/Encoder.h"
#include "videogen/FrameDrawer.h"
#include "videogen/VideoPlan.h"

#include <cairo.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

// A build-time tool: leak reports of the font libraries it draws with would only fail the build.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace fs = std::filesystem;

namespace {

constexpr const char* VERSION = "videogen 1";

std::string hex(std::uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

void replaceAtomically(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to.parent_path());
    fs::path part = to;
    part += ".part";
    fs::copy_file(from, part, fs::copy_options::overwrite_existing);
    fs::rename(part, to);
}

int makeVideo(const nlohmann::json& description, std::map<std::string, std::string>& opts)
{
    auto plan = videogen::planVideo(description, opts["--video"]);
    if (opts.count("--fps")) {
        // A measuring copy at another frame rate (the benchmark's).
        plan.fps = std::stoi(opts["--fps"]);
        plan.descriptionText += "fps" + opts["--fps"];
    }
    const std::string sounds = opts["--sounds"];
    std::uint64_t key = videogen::hashBytes(std::string(VERSION) + plan.descriptionText);
    for (const auto& cue : plan.cues)
        key = videogen::hashBytes(videogen::readFile(sounds + "/" + cue.soundID + ".ogg"), key);
    key = videogen::hashBytes(videogen::readFile("/proc/self/exe"), key);

    const fs::path out = opts["--out"];
    fs::path cached;
    if (opts.count("--cache") && !opts["--cache"].empty()) {
        cached = fs::path(opts["--cache"]) / (plan.name + "-" + hex(key) + ".mp4");
        if (fs::exists(cached)) {
            replaceAtomically(cached, out);
            return 0;
        }
    }
    fs::create_directories(out.parent_path());
    fs::path wav = out;
    wav += ".wav";
    fs::path made = out;
    made.replace_extension(".part.mp4");
    videogen::writeWav(videogen::mixSoundTrack(plan, sounds), wav.string());
    videogen::encodeVideo(plan, wav.string(), opts.count("--ffmpeg") ? opts["--ffmpeg"] : "ffmpeg", made.string());
    fs::remove(wav);
    if (!cached.empty()) {
        // Older makes of this video go; the new one is kept.
        std::error_code ec;
        fs::create_directories(cached.parent_path(), ec);
        for (const auto& entry : fs::directory_iterator(cached.parent_path(), ec))
            if (entry.path().filename().string().rfind(plan.name + "-", 0) == 0)
                fs::remove(entry.path(), ec);
        replaceAtomically(made, cached);
    }
    fs::rename(made, out);
    return 0;
}

int makeThumbnails(const nlohmann::json& description, std::map<std::string, std::string>& opts)
{
    const fs::path dir = opts["--thumbnails"];
    fs::create_directories(dir);
    const std::string prefix = opts["--src-prefix"];
    std::string library = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!-- Written by tools/videogen: a thumbnail for each number video's button. -->\n<library>\n";
    for (const auto& name : videogen::numberVideoNames(description)) {
        const auto plan = videogen::planVideo(description, name);
        const std::string symbol = "thumbnail_" + std::to_string(plan.number) + "_video_button_" +
                                   std::to_string(plan.videoID);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 176, 99);
        videogen::FrameDrawer(plan).thumbnail(surface);
        const fs::path png = dir / (symbol + ".png");
        if (cairo_surface_write_to_png(surface, png.c_str()) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            throw std::runtime_error("cannot write " + png.string());
        }
        cairo_surface_destroy(surface);
        library += "  <bitmap name=\"" + symbol + "\" src=\"" + prefix + "/" + symbol + ".png\"/>\n";
    }
    library += "</library>\n";
    const fs::path lib = opts["--library"];
    fs::create_directories(lib.parent_path());
    fs::path part = lib;
    part += ".part";
    std::ofstream(part) << library;
    fs::rename(part, lib);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> opts;
    for (int i = 1; i + 1 < argc; i += 2)
        opts[argv[i]] = argv[i + 1];
    const bool video = opts.count("--video") && opts.count("--sounds") && opts.count("--out");
    const bool thumbs = opts.count("--thumbnails") && opts.count("--library") && opts.count("--src-prefix");
    if (argc % 2 == 0 || !opts.count("--description") || (!video && !thumbs)) {
        std::cerr << "usage: videogen --description <videos.json> --video <name> --sounds <dir> --out <file.mp4> "
                     "[--cache <dir>] [--ffmpeg <path>]\n"
                     "       videogen --description <videos.json> --thumbnails <dir> --src-prefix <path> "
                     "--library <file.xml>\n";
        return 2;
    }
    try {
        const auto description = nlohmann::json::parse(videogen::readFile(opts["--description"]));
        return video ? makeVideo(description, opts) : makeThumbnails(description, opts);
    } catch (const std::exception& e) {
        std::cerr << "videogen: " << e.what() << "\n";
        return 1;
    }
}
