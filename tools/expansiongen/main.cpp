// expansiongen CONFIG.xml ASSETS_DIR OUT.obb
// Writes the store edition's main expansion file: a zip archive holding, at its path, every video
// the scene configuration names, taken from the built assets (the video generator's MP4s), stored
// as they are (they are compressed already, and a stored entry can be played where it lies). The
// hub's own videoData is never played, so it has no files. The archive is written beside OUT and
// renamed over it once complete.

#include <pugixml.hpp>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

// The hub lists videos of its own that nothing plays.
bool isHubVideo(pugi::xml_node video)
{
    for (auto n = video.parent(); n; n = n.parent())
        if (std::string(n.name()) == "scene")
            return std::string(n.attribute("sceneID").value()) == "game_root";
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: expansiongen CONFIG.xml ASSETS_DIR OUT.obb\n");
        return 2;
    }
    pugi::xml_document doc;
    if (auto parsed = doc.load_file(argv[1]); !parsed) {
        std::fprintf(stderr, "expansiongen: %s: %s\n", argv[1], parsed.description());
        return 1;
    }
    const std::filesystem::path assets = argv[2];
    std::set<std::string> paths;
    for (auto video : doc.select_nodes("//video[@src]")) {
        std::string src = video.node().attribute("src").value();
        if (!src.empty() && !isHubVideo(video.node()))
            paths.insert(src);
    }

    std::filesystem::path out = argv[3];
    std::filesystem::create_directories(out.parent_path());
    std::filesystem::path part = out;
    part += ".part";
    std::filesystem::remove(part);
    int error = 0;
    zip_t* archive = zip_open(part.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        std::fprintf(stderr, "expansiongen: cannot create %s\n", part.c_str());
        return 1;
    }
    for (const auto& path : paths) {
        const std::filesystem::path file = assets / path;
        if (!std::filesystem::is_regular_file(file)) {
            std::fprintf(stderr, "expansiongen: %s is missing\n", file.c_str());
            zip_discard(archive);
            return 1;
        }
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
        zip_int64_t index = source ? zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) < 0) {
            if (index < 0)
                zip_source_free(source);
            std::fprintf(stderr, "expansiongen: cannot add %s: %s\n", path.c_str(), zip_strerror(archive));
            zip_discard(archive);
            return 1;
        }
    }
    if (zip_close(archive) < 0) {
        std::fprintf(stderr, "expansiongen: cannot write %s: %s\n", part.c_str(), zip_strerror(archive));
        zip_discard(archive);
        return 1;
    }
    std::filesystem::rename(part, out);
    return 0;
}
