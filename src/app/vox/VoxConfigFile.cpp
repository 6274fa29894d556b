/*
 * Parses voice-over XML and walks its tree once, collecting each problem as a "file:line: message"
 * text. A Checker does the walk: childSounds and element call each other down the tree, and the
 * collections noted on the way are compared at the end by duplicates. check returns the whole
 * list, while parse throws its first entry or hands out the parsed document. load and
 * loadForLibrary only add reading the file and choosing the test for sound ids.
 */
#include "app/vox/VoxConfigFile.h"

#include "app/vox/VoxFilter.h"
#include "platform/library/SymbolLibrary.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

namespace app {

namespace {

constexpr std::array<std::string_view, 8> ATTRIBUTES = {"id",    "selectionMode", "sequenceMode", "filter",
                                                        "loops", "highlight",     "pauseOn",      "character"};
constexpr std::array<std::string_view, 4> FILTER_MODES = {VoxFilter::MATCH_ALL, VoxFilter::MATCH_ANY,
                                                          VoxFilter::MATCH_NONE, VoxFilter::MATCH_NOT};

// Serves one run: problems and collections pile up in the members. It keeps references to the text
// and to the sound test, so both must outlive it.
class Checker {
public:
    Checker(const std::string& text, std::string fileName, const VoxConfigFile::SoundExists& soundExists)
        : text(text), fileName(std::move(fileName)), soundExists(soundExists)
    {
    }

    std::vector<std::string> run(pugi::xml_document& doc)
    {
        // load_buffer copies the text, so the document stays usable after the caller's string is
        // gone. A syntax error ends the run at once, since there is no complete tree to walk.
        auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
        if (!result) {
            problem(static_cast<std::ptrdiff_t>(result.offset), result.description());
            return problems;
        }
        auto root = doc.document_element();
        if (!root) {
            problem(0, "no root element");
            return problems;
        }
        // duplicates needs the collections list that this walk fills, so it must come second.
        childSounds(root, true);
        duplicates();
        return problems;
    }

private:
    struct Collection {
        std::string id;
        int line;
        bool topLevel;
    };

    int lineOf(std::ptrdiff_t offset) const
    {
        if (offset < 0)
            return 0;
        auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    }
    void problem(std::ptrdiff_t offset, const std::string& message)
    {
        problems.push_back(fileName + ":" + std::to_string(lineOf(offset)) + ": " + message);
    }
    void problem(const pugi::xml_node& node, const std::string& message) { problem(node.offset_debug(), message); }

    // pugixml gives an empty string for an absent attribute, so the checks treat absent and empty
    // alike.
    static std::string attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

    // Checks the node's child elements; true when it has `sound` children.
    bool childSounds(const pugi::xml_node& node, bool topLevel)
    {
        bool any = false;
        for (auto child : node.children()) {
            // Text between the elements is a node too and is passed over without a problem.
            if (child.type() != pugi::node_element)
                continue;
            // The content of an unknown element is not visited, so it gets one problem however
            // much it holds.
            if (std::string_view(child.name()) != "sound") {
                problem(child, std::string("unknown element <") + child.name() + ">");
                continue;
            }
            any = true;
            element(child, topLevel);
        }
        return any;
    }

    // Checks one sound and, through childSounds, its subtree. Whether it is a line or a collection
    // shows only after that visit: with sound children it is a collection and needs no id, without
    // them it is a line whose id must name a sound.
    void element(const pugi::xml_node& node, bool topLevel)
    {
        for (auto a : node.attributes())
            if (std::find(ATTRIBUTES.begin(), ATTRIBUTES.end(), std::string_view(a.name())) == ATTRIBUTES.end())
                problem(node, std::string("unknown attribute \"") + a.name() + "\" on <sound>");
        filter(node);
        modes(node);

        // The children are visited before this node is added to collections. That puts the list in
        // the order the elements end, on which duplicates relies to find the last one.
        const bool hasChildSounds = childSounds(node, false);
        const std::string id = attr(node, "id");
        if (hasChildSounds) {
            if (!id.empty())
                collections.push_back({id, lineOf(node.offset_debug()), topLevel});
        } else if (id.empty()) {
            // An empty sound test counts as knowing no sound, so every line with an id is then
            // reported.
            problem(node, "a line without an id has no sound");
        } else if (!soundExists || !soundExists(id)) {
            problem(node, "unknown sound id \"" + id + "\"");
        }
    }

    void filter(const pugi::xml_node& node)
    {
        const std::string text = attr(node, "filter");
        if (text.empty())
            return;
        // Uses the same split and parseTest that playback uses, so a filter is judged exactly as
        // it will be read. The mode is compared with its case: "All(a:1)" has the unknown mode
        // "All".
        const auto parts = VoxFilter::split(text);
        if (std::find(FILTER_MODES.begin(), FILTER_MODES.end(), parts.mode) == FILTER_MODES.end())
            problem(node, "filter \"" + text + "\": unknown mode \"" + parts.mode + "\", the line would never play");
        for (const auto& test : parts.tests) {
            if (test.empty()) {
                problem(node, "filter \"" + text + "\": an empty test (a stray comma?)");
                continue;
            }
            // "paused" alone has no comparator and so no value; ":1" has a value but an empty key.
            // Both are reported.
            auto [key, parsed] = VoxFilter::parseTest(test);
            if (!parsed.value || key.empty())
                problem(node, "filter \"" + text + "\": test \"" + test + "\" names no key and value");
        }
    }

    void modes(const pugi::xml_node& node)
    {
        const std::string selection = attr(node, "selectionMode");
        if (!selection.empty() && selection != "linear" && selection != "random")
            problem(node, "selectionMode \"" + selection + "\" is neither \"linear\" nor \"random\"");
        const std::string sequence = attr(node, "sequenceMode");
        if (!sequence.empty() && sequence != "single" && sequence != "group")
            problem(node, "sequenceMode \"" + sequence + "\" is neither \"single\" nor \"group\"");
        // Any loops value is playable: the player clamps it to 0..2147483647.
    }

    // The registry keeps, per id, the collection that ends last (collections are listed in the order
    // they end). A top-level collection is shadowed only when another one of its id ends after it.
    void duplicates()
    {
        // Holds pointers into collections, which must not grow while they are in use.
        std::map<std::string, std::vector<const Collection*>> byId;
        for (const auto& c : collections)
            byId[c.id].push_back(&c);
        for (const auto& [id, list] : byId) {
            const Collection* winner = list.back();
            const auto earlier = list.end() - 1;
            const auto shadowed = std::find_if(list.begin(), earlier, [](const Collection* c) { return c->topLevel; });
            if (shadowed == earlier)
                continue;
            problems.push_back(fileName + ":" + std::to_string(winner->line) + ": collection id \"" + id +
                               "\" is also the top-level collection of line " + std::to_string((*shadowed)->line) +
                               "; a request for it would play only the one that ends later");
        }
    }

    const std::string& text;
    std::string fileName;
    const VoxConfigFile::SoundExists& soundExists;
    std::vector<Collection> collections;
    std::vector<std::string> problems;
};

} // namespace

std::vector<std::string> VoxConfigFile::check(const std::string& text, const std::string& fileName,
                                              const SoundExists& soundExists)
{
    pugi::xml_document doc;
    return Checker(text, fileName, soundExists).run(doc);
}

VoxConfigFile::Xml VoxConfigFile::parse(const std::string& text, const std::string& fileName,
                                        const SoundExists& soundExists)
{
    auto doc = std::make_shared<pugi::xml_document>();
    auto problems = Checker(text, fileName, soundExists).run(*doc);
    // The first problem is the first one found, not always the one on the lowest line: a node's id
    // is checked after its children.
    if (!problems.empty())
        throw VoxConfigError(problems.front());
    return doc;
}

VoxConfigFile::Xml VoxConfigFile::load(const std::string& path, const SoundExists& soundExists)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw VoxConfigError(path + ":0: cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // Without a "/" find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return parse(text.str(), name, soundExists);
}

VoxConfigFile::SoundExists VoxConfigFile::librarySounds(const platform::SymbolLibrary& library)
{
    // The library is captured by reference and must outlive the returned function. exists is asked
    // first, so kind is only called for ids the library has.
    return [&library](const std::string& id) {
        return library.exists(id) && library.kind(id) == platform::SymbolKind::Sound;
    };
}

VoxConfigFile::Xml VoxConfigFile::loadForLibrary(const std::string& path, const platform::SymbolLibrary* library)
{
    return load(path, library ? librarySounds(*library) : SoundExists([](const std::string&) { return true; }));
}

} // namespace app
