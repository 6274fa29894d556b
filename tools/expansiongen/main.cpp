// expansiongen CONFIG.xml OUT.obb
// Writes the store edition's main expansion file: a zip archive with a placeholder clip at every
// video path the scene configuration names, until the real videos are made. The archive is written
// beside OUT and renamed over it once complete.

#include <pugixml.hpp>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: expansiongen CONFIG.xml OUT.obb\n");
        return 2;
    }
    pugi::xml_document doc;
    if (auto parsed = doc.load_file(argv[1]); !parsed) {
        std::fprintf(stderr, "expansiongen: %s: %s\n", argv[1], parsed.description());
        return 1;
    }
    std::set<std::string> paths;
    for (auto video : doc.select_nodes("//video[@src]")) {
        std::string src = video.node().attribute("src").value();
        if (!src.empty())
            paths.insert(src);
    }

    std::filesystem::path out = argv[2];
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
    std::vector<std::string> contents(paths.begin(), paths.end());
    for (auto& path : contents)
        path = "placeholder clip for " + path + "\n";
    std::size_t i = 0;
    for (const auto& path : paths) {
        const std::string& body = contents[i++];
        zip_source_t* source = zip_source_buffer(archive, body.data(), body.size(), 0);
        if (!source || zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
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
