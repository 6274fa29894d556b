#pragma once

#include "platform/graphics/BitmapData.h"
#include "platform/library/SymbolLibrary.h"

#include "TempDir.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// A temporary assets folder with a little art in it: art/red.png (4x2, opaque red), art/box.svg
// (20x10, green), sounds/beep.wav (0.1 s of silence); and two bad ones: art/broken.png (no PNG) and
// art/huge.png (too large).
class LibraryFixture : public ::testing::Test {
protected:
    LibraryFixture()
    {
        namespace fs = std::filesystem;
        fs::create_directories(dir.path() / "art");
        fs::create_directories(dir.path() / "sounds");
        fs::create_directories(dir.path() / "library");
        auto png = platform::BitmapData::create(4, 2, true, 0xFFFF0000);
        png->encodePng((dir / "art/red.png").string());
        std::ofstream(dir / "art/box.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#00ff00"/></svg>)";
        std::ofstream(dir / "art/broken.png") << "not a png";
        writeHugePngHeader((dir / "art/huge.png").string());
        testing_support::writeSilentWav(dir / "sounds/beep.wav", 4410);
    }

    std::string assets() const { return dir.path().string(); }

    void load(const std::string& body, const std::string& file = "test.xml")
    {
        library.loadString("<library>\n" + body + "\n</library>\n", file, assets());
    }

    // The start of a PNG that declares 20000x20000 pixels: what a decoder would allocate for.
    static void writeHugePngHeader(const std::string& path)
    {
        std::ofstream out(path, std::ios::binary);
        const unsigned char header[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1A, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                        'R',  0,   0,   0x4E, 0x20, 0,    0,    0x4E, 0x20, 8, 6, 0,  0,   0};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out << std::string(4096, '\0');
    }

    testing_support::TempDir dir;
    platform::SymbolLibrary library;
};
