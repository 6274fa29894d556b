// tracegen <trace_games.json> <out.xml>
// Writes the library file of the tracing clips; see TraceArt.h.

#include "TraceArt.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tracegen <trace_games.json> <out.xml>\n";
        return 2;
    }
    try {
        const std::string xml = tracegen::libraryXml(tracegen::loadDescription(argv[1]));
        std::ofstream out(argv[2]);
        out << xml;
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "tracegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
