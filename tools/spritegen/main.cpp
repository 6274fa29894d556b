// spritegen --out <dir> <description.sheet.json>...
// Draws each described sheet into <dir>; see SpriteSheetGenerator.h for the description format.
// spritegen --silhouette <creature> <size> <RRGGBB> <out.png>
// Draws the creature's help silhouette.

#include "SpriteSheetGenerator.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

// Runs in one of two modes, chosen by the arguments: exactly five with --silhouette first draw one
// silhouette, anything else is read as a list of sheet descriptions. Sheets are loaded and
// generated one at a time in argument order, so the first failure ends the run after the earlier
// ones are done. The exit code is 0 on success, 1 when an exception was caught and 2 for missing
// arguments.
int main(int argc, char** argv)
{
    if (argc == 6 && std::string(argv[1]) == "--silhouette") {
        try {
            // The size is read as decimal and the colour as hex without a prefix; text that is no
            // number throws and ends in the catch below.
            spritegen::writeSilhouette(argv[2], std::stoi(argv[3]),
                                       static_cast<std::uint32_t>(std::stoul(argv[4], nullptr, 16)), argv[5]);
        } catch (const std::exception& e) {
            std::cerr << "spritegen: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    std::string outDir;
    std::vector<std::string> descriptions;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else
            descriptions.push_back(arg);
    }
    if (outDir.empty() || descriptions.empty()) {
        std::cerr << "usage: spritegen --out <dir> <description.sheet.json>...\n";
        return 2;
    }
    try {
        for (const std::string& path : descriptions)
            spritegen::generateSpriteSheet(spritegen::loadSheetDescription(path), outDir);
    } catch (const std::exception& e) {
        std::cerr << "spritegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
