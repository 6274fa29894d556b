// contactsheet --assets DIR --out FILE.png
// Renders the built library and sprite sheets into one picture for review.
#include "contactsheet/ContactSheet.h"

#include "platform/library/SymbolLibrary.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    std::string assets, out;
    // Arguments are read in pairs. A last name without a value is ignored, an unknown name is
    // skipped together with its value, and a repeated option keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--assets"))
            assets = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
    }
    if (assets.empty() || out.empty()) {
        std::cerr << "usage: contactsheet --assets DIR --out FILE.png\n";
        // Exit code 2 means wrong usage, 1 a failure while loading, rendering or writing.
        return 2;
    }
    try {
        platform::SymbolLibrary library;
        library.loadFolder(assets);
        ContactSheet sheet;
        sheet.addLibrary(library);
        sheet.addSpriteSheets(assets + "/spritesheets");
        // A page that cannot be written comes back as false, while exceptions from the steps
        // before end in the handler below.
        if (!sheet.write(out)) {
            std::cerr << "contactsheet: cannot write " << out << "\n";
            return 1;
        }
        std::cout << "contactsheet: " << sheet.tileCount() << " pictures in " << out << "\n";
    } catch (const std::exception& e) {
        std::cerr << "contactsheet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
