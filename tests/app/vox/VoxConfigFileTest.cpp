/*
 * Checks the validating reader of voice-over XML from three sides: texts with a fault in each, a
 * text that uses the permitted forms, and the shipped files. The first two use a lookup that knows
 * three sound ids; the shipped files are checked against the sound library loaded from the built
 * assets, so they need that folder to be present. A fault is expected as a VoxConfigError whose
 * message says where and what it is.
 */
#include "app/vox/VoxConfigFile.h"

#include "platform/library/SymbolLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

using app::VoxConfigError;
using app::VoxConfigFile;

namespace {

std::string builtAssets()
{
    const char* env = std::getenv("ZZ_ASSETS_DIR");
    // An empty variable counts as unset; the fallback is the path compiled in as a macro.
    return env && *env ? env : ZZ_ASSETS_DIR;
}

const VoxConfigFile::SoundExists known = [](const std::string& id) {
    static const std::set<std::string> ids = {"a", "b", "c"};
    return ids.count(id) > 0;
};

TEST(VoxConfigFile, NamesTheFileAndLineOfEachFault)
{
    const std::pair<const char*, const char*> faults[] = {
        {"<voxConfig>\n  <sound id=\"s\">\n    <sond id=\"a\"/>\n  </sound>\n</voxConfig>",
         "t.xml:3: unknown element <sond>"},
        {"<voxConfig>\n<sound id=\"s\" fliter=\"x:1\"><sound id=\"a\"/></sound>\n</voxConfig>",
         "t.xml:2: unknown attribute \"fliter\" on <sound>"},
        {"<voxConfig>\n<sound id=\"s\">\n<sound id=\"a\" filter=\"number:1,\"/></sound></voxConfig>",
         "t.xml:3: filter \"number:1,\": an empty test (a stray comma?)"},
        {"<voxConfig><sound id=\"s\"><sound id=\"a\" filter=\"any(x:1,,y:2)\"/></sound></voxConfig>",
         "t.xml:1: filter \"any(x:1,,y:2)\": an empty test"},
        {"<voxConfig><sound id=\"s\"><sound id=\"a\" filter=\"All(x:1)\"/></sound></voxConfig>",
         "unknown mode \"All\""},
        {"<voxConfig><sound id=\"s\"><sound id=\"a\" filter=\"paused\"/></sound></voxConfig>",
         "test \"paused\" names no key and value"},
        {"<voxConfig>\n\n<sound id=\"s\"><sound id=\"zzz\"/></sound></voxConfig>", "t.xml:3: unknown sound id \"zzz\""},
        {"<voxConfig><sound id=\"s\"><sound/></sound></voxConfig>", "a line without an id has no sound"},
        {"<voxConfig><sound id=\"s\" selectionMode=\"liner\"><sound id=\"a\"/></sound></voxConfig>",
         "selectionMode \"liner\""},
        {"<voxConfig><sound id=\"s\" sequenceMode=\"groups\"><sound id=\"a\"/></sound></voxConfig>",
         "sequenceMode \"groups\""},
        {"<voxConfig><sound id=\"s\"><sound id=\"a\" loops=\"-1\"/></sound></voxConfig>", "loops \"-1\""},
        {"<voxConfig><sound id=\"s\"><sound id=\"a\" loops=\"2.5\"/></sound></voxConfig>", "loops \"2.5\""},
        {"<voxConfig>\n<sound id=\"s\"><sound id=\"a\"/></sound>\n<sound id=\"t\">\n<sound id=\"s\"><sound id=\"b\"/>"
         "</sound></sound></voxConfig>",
         "t.xml:4: collection id \"s\" is also the top-level collection of line 2"},
        {"<voxConfig>\n<sound id=\"s\"><sound id=\"a\"/></sound>\n<sound id=\"s\"><sound id=\"b\"/></sound></voxConfig>",
         "t.xml:3: collection id \"s\""},
        {"<voxConfig><sound id=\"s\"><sound id=\"a\"></sound></voxConfig>", "t.xml:1: "},
    };
    for (const auto& [text, message] : faults) {
        try {
            // A normal return from parse is the failure here; ADD_FAILURE records it and the loop
            // goes on, so one run reports all the rows that fail.
            VoxConfigFile::parse(text, "t.xml", known);
            ADD_FAILURE() << "accepted " << text;
        } catch (const VoxConfigError& e) {
            // Only a part of the message is compared. For malformed XML the table gives just the
            // file and line, which leaves the rest of the wording free.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(VoxConfigFile, AcceptsEverythingTheFormatAllows)
{
    // The xml delimiter is needed because a filter such as not(n:1) followed by its closing quote
    // contains the sequence that would end a plain raw string.
    const char* good = R"xml(<anyRootName>
      <!-- comments and unknown ids of inner collections are fine -->
      <sound id="one" selectionMode="random" sequenceMode="single" pauseOn="x" character="host" highlight="a.b*">
        <sound id="inner"><sound id="a" filter="not(n:1)" loops="max"/></sound>
        <sound id="inner"><sound id="b" filter="(n:gte:2, m=x)" loops="3"/></sound>
        <sound id="c" filter="" selectionMode=""/>
      </sound>
      <sound><sound id="a" filter="none(p:true)"/></sound>
      <sound id="b"/>
    </anyRootName>)xml";
    // The id inner appears twice and passes since neither is top-level; the fault table shows that
    // an id shared with a top-level collection is refused.
    EXPECT_TRUE(VoxConfigFile::check(good, "g.xml", known).empty());
    auto doc = VoxConfigFile::parse(good, "g.xml", known);
    EXPECT_EQ(std::string(doc->document_element().name()), "anyRootName");
}

TEST(VoxConfigFile, EveryShippedFileLoadsAgainstTheBuiltLibrary)
{
    platform::SymbolLibrary library;
    library.loadFolder(builtAssets());
    const auto dir = std::filesystem::path(builtAssets()) / "vox";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml")
            continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NO_THROW(VoxConfigFile::load(entry.path().string(), VoxConfigFile::librarySounds(library)));
    }
    // Guards against a folder with no XML files, where the loop would check nothing and the test
    // would pass.
    EXPECT_GE(files, 1);
    // A missing file is reported with the same exception type as a faulty one, so callers need one
    // handler.
    EXPECT_THROW(VoxConfigFile::load((dir / "no_such_file.xml").string(), VoxConfigFile::librarySounds(library)),
                 VoxConfigError);
}

} // namespace
