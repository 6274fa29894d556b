/*
 * Loads small library documents, most of them with one deliberate fault, and checks that the
 * LibraryLoadError names the file, the line and the element. The fixture supplies the assets
 * folder and a library that lives for one test. Cases that need an empty start make their own
 * SymbolLibrary, while the test of successive loads relies on the shared one keeping its symbols.
 * Throughout, a load either adds all its symbols or none.
 */
#include "LibraryFixture.h"

#include "platform/library/LibraryLoadError.h"
#include "platform/library/LibraryLoader.h"

#include <cstdio>
#include <string>

using namespace platform;

namespace {

// A chain of sprites, each holding the next, all on one line; the last holds a square. Named so that
// inward ones build first, the chain is built from its innermost symbol out.
std::string symbolChain(int length, bool inwardFirst)
{
    // Number 0 is the outermost sprite. For a length of 3 the plain chain is S00000 holding S00001
    // holding S00002, and the inward one is S00003 holding S00002 holding S00001. The zero padding
    // makes the names sort like the numbers; without it S10 would come before S2 and the build
    // order would no longer run steadily along the chain.
    auto name = [&](int i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "S%05d", inwardFirst ? length - i : i);
        return std::string(buf);
    };
    std::string body;
    for (int i = 0; i < length; ++i) {
        body += "<symbol name=\"" + name(i) + "\" kind=\"sprite\">";
        // The last sprite gets a square instead of an instance, so the chain refers to no
        // undefined symbol and its depth is the one thing that can fail.
        body += i + 1 < length ? "<instance symbol=\"" + name(i + 1) + "\"/>" : "<rect w=\"1\" h=\"1\"/>";
        body += "</symbol>";
    }
    return body;
}

} // namespace

// Every fault a library file can have is found when it is loaded, and the message says where.
TEST_F(LibraryFixture, LoadTimeErrorsNameTheFileLineAndElement)
{
    struct Row {
        const char* what;
        std::string body; // inside <library>; line 2 of the file is its first line
        int line;
        const char* message; // part of the error text after "test.xml:<line>: "
    };
    const Row rows[] = {
        {"unknown symbol", R"(<symbol name="A" kind="clip"><layer><keyframe frame="1">
           <instance symbol="Nope"/></keyframe></layer></symbol>)",
         3, "<instance> in symbol \"A\": unknown symbol \"Nope\""},
        {"start label the symbol lacks", R"(<symbol name="B" kind="clip"><label name="up" frame="1"/></symbol>
         <symbol name="A" kind="sprite"><instance symbol="B" label="down"/></symbol>)",
         3, "symbol \"B\" has no label \"down\""},
        {"start frame past the end", R"(<symbol name="B" kind="clip" frames="4"/>
         <symbol name="A" kind="sprite"><instance symbol="B" frame="5"/></symbol>)",
         3, "symbol \"B\" has no frame 5 (it has 4)"},
        {"start frame on a non-clip", R"(<symbol name="B" kind="shape"><rect w="1" h="1"/></symbol>
         <symbol name="A" kind="sprite"><instance symbol="B" frame="1"/></symbol>)",
         3, "is not a clip"},
        {"label twice", R"(<symbol name="A" kind="clip"><label name="up" frame="1"/>
           <label name="up" frame="2"/></symbol>)",
         3, "<label> in symbol \"A\": label \"up\" is given twice"},
        {"two labels on one frame", R"(<symbol name="A" kind="clip"><label name="up" frame="2"/>
           <label name="over" frame="2"/></symbol>)",
         3, "are both on frame 2"},
        {"label on frame 0", R"(<symbol name="A" kind="clip"><label name="up" frame="0"/></symbol>)", 2,
         "frames count from 1"},
        {"label frame not a number", R"(<symbol name="A" kind="clip"><label name="up" frame="one"/></symbol>)", 2,
         "attribute \"frame\" is not a number: \"one\""},
        {"missing svg", R"(<symbol name="A" kind="sprite">
           <svg src="art/nothing.svg"/></symbol>)",
         3, "<svg> in symbol \"A\": the art file \"art/nothing.svg\" does not exist"},
        {"missing png", R"(<symbol name="A" kind="sprite"><image src="art/nothing.png"/></symbol>)", 2,
         "the image file \"art/nothing.png\" does not exist"},
        {"broken png", R"(<bitmap name="A" src="art/broken.png"/>)", 2, "<bitmap> \"A\": "},
        {"missing sound", R"(<sound name="sfx" src="sounds/none.ogg"/>)", 2,
         "the sound file \"sounds/none.ogg\" does not exist"},
        {"path leaving the assets folder", R"(<bitmap name="A" src="../art/red.png"/>)", 2,
         "must be a path inside the assets folder"},
        {"unknown attribute", R"(<symbol name="A" kind="shape"><rect w="1" h="1" fil="#fff"/></symbol>)", 2,
         "<rect> in symbol \"A\": unknown attribute \"fil\""},
        {"unknown element", R"(<symbol name="A" kind="sprite"><square/></symbol>)", 2,
         "<square> in symbol \"A\": unknown element"},
        {"unknown kind", R"(<symbol name="A" kind="movie"/>)", 2, "kind \"movie\" is not one of"},
        {"bad colour", R"(<symbol name="A" kind="shape"><circle r="3" fill="red"/></symbol>)", 2,
         "attribute \"fill\" is not a colour (#RRGGBB): \"red\""},
        {"bad path data", R"(<symbol name="A" kind="shape"><path d="M 0 0 L 10"/></symbol>)", 2, "bad path data"},
        {"size not above 0", R"(<symbol name="A" kind="shape"><rect w="0" h="4"/></symbol>)", 2,
         "attribute \"w\" must be above 0"},
        {"alpha out of range", R"(<symbol name="A" kind="sprite"><circle r="3" alpha="2"/></symbol>)", 2,
         "attribute \"alpha\" must lie between 0 and 1"},
        {"text in a shape symbol", R"(<symbol name="A" kind="shape"><text>7</text></symbol>)", 2,
         "a shape symbol holds only vector elements"},
        {"a sound placed", R"(<sound name="S" src="sounds/beep.wav"/>
         <symbol name="A" kind="sprite"><instance symbol="S"/></symbol>)",
         3, "is a sound and cannot be placed"},
        {"a symbol inside itself", R"(<symbol name="A" kind="sprite"><instance symbol="B"/></symbol>
         <symbol name="B" kind="clip"><layer><keyframe frame="1"><instance symbol="A"/></keyframe></layer></symbol>)",
         3, "contains itself (A -> B -> A)"},
        {"a name twice", R"(<symbol name="A" kind="clip"/>
         <bitmap name="A" src="art/red.png"/>)",
         3, "<bitmap> \"A\": the name is already defined at test.xml:2"},
        {"keyframes out of order", R"(<symbol name="A" kind="clip"><layer><keyframe frame="3"/>
           <keyframe frame="2"/></layer></symbol>)",
         3, "does not come after the one on frame 3"},
        {"span into the next keyframe", R"(<symbol name="A" kind="clip"><layer>
           <keyframe frame="1" span="5"/><keyframe frame="3"/></layer></symbol>)",
         2, "<symbol> \"A\": layer 1: keyframe on frame 1 spans into the keyframe on frame 3"},
        {"tween without a match", R"(<symbol name="A" kind="clip"><layer name="curtain">
           <keyframe frame="1" tween="motion"><rect w="5" h="5"/></keyframe>
           <keyframe frame="9"><circle r="5"/></keyframe></layer></symbol>)",
         2, "layer \"curtain\": the tween on frame 1 moves element 1, but the keyframe on frame 9 has no matching"},
        {"bad tween value",
         R"(<symbol name="A" kind="clip"><layer><keyframe frame="1" tween="shape"/></layer></symbol>)", 2,
         "attribute \"tween\" must be one of \"none\", \"motion\", not \"shape\""},
        {"malformed XML", R"(<symbol name="A" kind="clip">
           <label name="up" frame="1"></symbol>)",
         3, "the XML is malformed"},
        {"a huge PNG", R"(<bitmap name="A" src="art/huge.png"/>)", 2,
         "art/huge.png\": 20000x20000 pixels is more than 8192 on a side"},
        {"a file that is no PNG", R"(<bitmap name="A" src="art/broken.png"/>)", 2, "broken.png\": not a PNG file"},
        {"symbols nested too deep", symbolChain(10000, false), 2, "symbols nest more than 64 deep here"},
        {"symbols nested too deep, built from the inside",
         symbolChain(static_cast<int>(LibraryLoader::MAX_NESTING) + 1, true), 2, "symbols nest more than 64 deep here"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh library for each row, because the rows reuse the names A and B, which would
        // clash as duplicates, and because the size check below counts from zero.
        SymbolLibrary lib;
        try {
            lib.loadString(std::string("<library>\n") + r.body + "\n</library>\n", "test.xml", assets());
            // Reached only if nothing was thrown. ADD_FAILURE() records the miss and lets the
            // remaining rows run, where FAIL() would leave the test.
            ADD_FAILURE() << "loaded";
        } catch (const LibraryLoadError& e) {
            std::string prefix = "test.xml:" + std::to_string(r.line) + ": ";
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "starts with" test. A plain find() would also accept the position somewhere later in
            // the message.
            EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
            EXPECT_EQ(e.file(), "test.xml");
            EXPECT_EQ(e.line(), r.line);
        }
        // Several rows define a valid symbol ahead of the faulty one, such as B before the
        // instance with the wrong label. That symbol must not stay behind either.
        EXPECT_EQ(lib.size(), 0u) << "a failed load adds nothing";
    }
}

TEST_F(LibraryFixture, SymbolsMayNestUpToTheLimit)
{
    // Exactly MAX_NESTING symbols must load whichever end is built first. Together with the row
    // that has one more, this fixes the limit from both sides, so an off-by-one in either build
    // order shows up.
    for (bool inwardFirst : {false, true}) {
        SymbolLibrary lib;
        lib.loadString("<library>\n" + symbolChain(static_cast<int>(LibraryLoader::MAX_NESTING), inwardFirst) +
                           "\n</library>\n",
                       "test.xml", assets());
        EXPECT_EQ(lib.size(), LibraryLoader::MAX_NESTING);
    }
}

TEST_F(LibraryFixture, LaterLoadsMayUseButNotRedefineEarlierSymbols)
{
    load(R"(<symbol name="Dot" kind="shape"><circle r="2"/></symbol>)", "widgets.xml");
    load(R"(<symbol name="Panel" kind="sprite"><instance symbol="Dot" name="d"/></symbol>)", "panel.xml");
    EXPECT_TRUE(library.exists("Panel"));
    try {
        load(R"(<symbol name="Other" kind="shape"><circle r="1"/></symbol>
                <symbol name="Dot" kind="shape"><circle r="3"/></symbol>)",
             "hub.xml");
        FAIL() << "loaded";
    } catch (const LibraryLoadError& e) {
        EXPECT_NE(
            std::string(e.what()).find("hub.xml:3: <symbol> \"Dot\": the name is already defined at widgets.xml:2"),
            std::string::npos)
            << e.what();
    }
    // Other is valid and stands before the duplicate, yet it goes too, since the load as a whole
    // failed.
    EXPECT_FALSE(library.exists("Other"));
}

TEST_F(LibraryFixture, MissingFilesAndFolders)
{
    try {
        library.loadFile((dir / "library/none.xml").string(), assets());
        FAIL();
    } catch (const LibraryLoadError& e) {
        // The name is looked for anywhere in the text, because the path given to loadFile() starts
        // with the temporary folder, which differs between runs.
        EXPECT_NE(std::string(e.what()).find("none.xml: the file cannot be read"), std::string::npos) << e.what();
    }
    SymbolLibrary other;
    // A folder that does not exist is an error, not an empty library.
    EXPECT_THROW(other.loadFolder((dir / "nowhere").string()), LibraryLoadError);
}
