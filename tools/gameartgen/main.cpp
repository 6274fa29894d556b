// gameartgen --out <library dir>
// Writes free_play_hidden_number.xml and free_play_jigsaw.xml into the library folder.

#include "Art.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    std::string outDir;
    // Other arguments are skipped, and the last --out wins. An --out with nothing after it leaves
    // outDir empty and so ends in the usage message.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--out" && i + 1 < argc)
            outDir = argv[++i];
    if (outDir.empty()) {
        std::cerr << "usage: gameartgen --out <library dir>\n";
        return 2;
    }
    try {
        // The list is built in full before the loop body runs, so if either library throws while
        // being generated, neither file has been opened or truncated yet.
        for (auto [file, text] : {std::pair<const char*, std::string>{"free_play_hidden_number.xml",
                                                                       gameartgen::hiddenNumberLibrary()},
                                  {"free_play_jigsaw.xml", gameartgen::jigsawLibrary()}}) {
            std::ofstream out(outDir + "/" + file, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out)
                throw std::runtime_error(std::string("cannot write ") + outDir + "/" + file);
        }
    } catch (const std::exception& e) {
        std::cerr << "gameartgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
