// voxgen --table <lines.tsv> --sounds <dir> --library <file.xml> [--flite <path>] [--jobs N]
//
// Speaks every line of the host's line table (assets/vox/lines.tsv) with flite into
// <dir>/<id>.ogg, shaped to the host's voice (HostVoice.h, VoiceShaper.h), and writes the library
// file that makes each one a library sound by its id. A line is spoken again only when its words
// (or the voice settings) change; sounds of lines that left the table are removed.

#include "voxgen/HostVoice.h"
#include "voxgen/LineTable.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    std::map<std::string, std::string> opts;
    for (int i = 1; i + 1 < argc; i += 2)
        opts[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || !opts.count("--table") || !opts.count("--sounds") || !opts.count("--library")) {
        std::cerr << "usage: voxgen --table <lines.tsv> --sounds <dir> --library <file.xml> [--flite <path>] "
                     "[--jobs N]\n";
        return 2;
    }
    try {
        auto lines = voxgen::readLineTable(opts["--table"]);
        voxgen::VoiceSettings settings;
        if (opts.count("--flite"))
            settings.flite = opts["--flite"];
        const int jobs = opts.count("--jobs") ? std::stoi(opts["--jobs"]) : 4;
        auto report = voxgen::buildLines(lines, settings, opts["--sounds"], jobs);

        const std::filesystem::path library(opts["--library"]);
        if (library.has_parent_path())
            std::filesystem::create_directories(library.parent_path());
        std::ofstream(library, std::ios::binary) << voxgen::libraryXml(lines);
        std::cout << "voxgen: " << report.spoken << " spoken, " << report.kept << " unchanged, " << report.removed
                  << " removed\n";
    } catch (const std::exception& e) {
        std::cerr << "voxgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
