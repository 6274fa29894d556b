/*
 * Builds symbol definitions from library XML in two phases. addSource parses a text and registers
 * its symbols by name without looking inside them; finish then builds them all, so a symbol may
 * refer to one that comes later or in another source added before finish. While one symbol is
 * built, ElementParser calls back into require for those it places, which builds them first and
 * records the nesting. The pending map, the state in it and the building chain are shared by these
 * steps and serve to build a symbol once and to find loops.
 */
#include "platform/library/LibraryLoader.h"

#include "platform/library/ElementParser.h"
#include "platform/library/LibraryLoadError.h"
#include "platform/library/LibrarySource.h"
#include "platform/library/XmlContext.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

namespace platform {

// The element parser's resolver captures this, so an Impl must stay at one address; LibraryLoader
// holds it through a unique_ptr.
struct LibraryLoader::Impl {
    enum class State { Waiting, Building, Done };
    struct Pending {
        std::shared_ptr<SymbolDefinition> def;
        // A handle into the source's document, usable as long as that document lives.
        pugi::xml_node node;
        const LibrarySource* source = nullptr;
        State state = State::Waiting;
    };

    // A reference to the caller's map, which must outlive the loader. Symbols found in it are used
    // as they are and not built again.
    const SymbolMap& existing;
    // Keeps the parsed documents alive for the nodes and source pointers in pending.
    std::vector<std::unique_ptr<LibrarySource>> sources;
    // build holds a reference to an entry while it recurses into others, which works because a
    // map's entries stay in place.
    std::map<std::string, Pending, std::less<>> pending;
    std::vector<std::string> building; // the chain being built, for the message about loops
    ElementParser elements;

    Impl(const SymbolMap& e, std::string assetsDir)
        : existing(e), elements(std::move(assetsDir), [this](const XmlContext& w, const pugi::xml_node& at,
                                                             const std::string& name) { return require(w, at, name); })
    {
    }

    void addSource(std::string file, std::string text);
    void registerSymbol(const LibrarySource& source, const pugi::xml_node& node);
    std::shared_ptr<const SymbolDefinition> require(const XmlContext& w, const pugi::xml_node& at,
                                                    const std::string& name);
    // Notes that the symbol being built holds child, and refuses nesting past MAX_NESTING.
    void holds(const XmlContext& w, const pugi::xml_node& at, const SymbolDefinition& child);
    [[noreturn]] void tooDeep(const XmlContext& w, const pugi::xml_node& at, const std::string& child);
    void build(Pending& p);
    void buildClip(const XmlContext& w, Pending& p);
    TimelineKeyframe keyframe(const XmlContext& w, const pugi::xml_node& node, int previousFrame);
};

// Checks the root and the tags directly below it, and registers those; what a symbol contains is
// first looked at in build.
void LibraryLoader::Impl::addSource(std::string file, std::string text)
{
    auto source = LibrarySource::parse(std::move(file), std::move(text));
    auto root = source->doc.document_element();
    XmlContext w(source.get(), {});
    if (std::string_view(root.name()) != "library")
        w.fail(root, "the root element must be <library>");
    w.checkAttributes(root, {});
    for (auto node : root.children()) {
        if (node.type() != pugi::node_element)
            continue;
        std::string_view tag = node.name();
        if (tag != "symbol" && tag != "sound" && tag != "bitmap")
            w.fail(node, "unknown element; a library holds <symbol>, <sound> and <bitmap>");
        registerSymbol(*source, node);
    }
    // Moving the unique_ptr leaves the LibrarySource where it is, so the pointers just stored in
    // pending remain right.
    sources.push_back(std::move(source));
}

// Creates the definition with its name, kind and place in the file, and queues it as Waiting. The
// name must be new both to the existing symbols and to those pending.
void LibraryLoader::Impl::registerSymbol(const LibrarySource& source, const pugi::xml_node& node)
{
    XmlContext w(&source, {});
    std::string name = w.text(node, "name", true);
    // The context starts without a symbol because the name is not known until it has been read.
    w.setSymbol(name);
    if (name.empty())
        w.fail(node, "the name is empty");
    auto def = std::make_shared<SymbolDefinition>();
    def->name = name;
    def->file = source.file;
    def->line = w.lineOf(node);
    std::string_view tag = node.name();
    if (tag == "symbol") {
        std::string kind = w.text(node, "kind", true);
        auto k = parseSymbolKind(kind);
        // Bitmaps and sounds have their own tags, so their kinds are refused on <symbol> even
        // though parseSymbolKind knows them.
        if (!k || *k == SymbolKind::Bitmap || *k == SymbolKind::Sound)
            w.fail(node, "kind \"" + kind + "\" is not one of \"clip\", \"sprite\", \"shape\", \"text\"");
        def->kind = *k;
    } else {
        def->kind = tag == "sound" ? SymbolKind::Sound : SymbolKind::Bitmap;
    }

    auto definedAt = [&](const SymbolDefinition& other) {
        w.fail(node, "the name is already defined at " + other.file + ":" + std::to_string(other.line));
    };
    if (auto it = existing.find(name); it != existing.end())
        definedAt(*it->second);
    if (auto it = pending.find(name); it != pending.end())
        definedAt(*it->second.def);
    pending.emplace(name, Pending{def, node, &source, State::Waiting});
}

// Finds a symbol for something that places it, and builds it first if it is still waiting. The
// result is complete, so callers may read its kind and timeline.
std::shared_ptr<const SymbolDefinition> LibraryLoader::Impl::require(const XmlContext& w, const pugi::xml_node& at,
                                                                     const std::string& name)
{
    auto it = pending.find(name);
    if (it == pending.end()) {
        auto known = existing.find(name);
        if (known == existing.end())
            w.fail(at, "unknown symbol \"" + name + "\"");
        holds(w, at, *known->second);
        return known->second;
    }
    // A symbol still being built can be reached again only through its own contents.
    if (it->second.state == State::Building) {
        std::string chain;
        // The message starts where the loop does: with A, B and C being built and C asking for B,
        // it reads B -> C -> B and leaves out A.
        for (auto from = std::find(building.begin(), building.end(), name); from != building.end(); ++from)
            chain += *from + " -> ";
        w.fail(at, "symbol \"" + name + "\" contains itself (" + chain + name + ")");
    }
    // Checked before building too, so that a long chain never recurses past the limit.
    if (it->second.state != State::Done && building.size() >= MAX_NESTING)
        tooDeep(w, at, name);
    build(it->second);
    // Comes after build, because the child's own nesting is final only then.
    holds(w, at, *it->second.def);
    return it->second.def;
}

void LibraryLoader::Impl::holds(const XmlContext& w, const pugi::xml_node& at, const SymbolDefinition& child)
{
    // With nothing being built there is no holder to update.
    if (building.empty())
        return;
    auto& nesting = pending.at(building.back()).def->nesting;
    // One more than the deepest child so far: a holder at 2 that takes a child of 3 goes to 4,
    // while a child of 1 leaves it at 2.
    nesting = std::max(nesting, child.nesting + 1);
    if (nesting > MAX_NESTING)
        tooDeep(w, at, child.name);
}

// Needs a symbol on the building chain, as it names the last one as the holder.
void LibraryLoader::Impl::tooDeep(const XmlContext& w, const pugi::xml_node& at, const std::string& child)
{
    w.fail(at, "symbols nest more than " + std::to_string(MAX_NESTING) + " deep here (\"" + building.back() +
                   "\" holds \"" + child + "\")");
}

// Fills in one definition according to its kind. finish and require may both arrive at the same
// symbol, so one that is done returns at once.
void LibraryLoader::Impl::build(Pending& p)
{
    if (p.state == State::Done)
        return;
    // Set before any contents are read, so that a reference back to this symbol is seen as a loop
    // and does not recurse forever.
    p.state = State::Building;
    building.push_back(p.def->name);
    // Errors inside a symbol are reported against its own source and name, not those of the symbol
    // that asked for it.
    XmlContext w(p.source, p.def->name);
    auto& node = p.node;
    auto& def = *p.def;
    switch (def.kind) {
    case SymbolKind::Sound:
        w.checkAttributes(node, {}, {"name", "src"});
        w.noChildren(node);
        def.soundPath = elements.assetPath(w, node, "src");
        // Only the file's presence is tested; the definition keeps the path, not the sound.
        if (!std::filesystem::is_regular_file(def.soundPath))
            w.fail(node, "the sound file \"" + w.text(node, "src") + "\" does not exist");
        break;
    case SymbolKind::Bitmap:
        w.checkAttributes(node, {}, {"name", "src"});
        w.noChildren(node);
        def.bitmap = elements.loadBitmap(w, node, elements.assetPath(w, node, "src"));
        break;
    case SymbolKind::Clip:
        buildClip(w, p);
        break;
    case SymbolKind::Sprite:
        w.checkAttributes(node, {}, {"name", "kind"});
        def.elements = elements.elementsOf(w, node, false);
        break;
    case SymbolKind::Shape:
        w.checkAttributes(node, {}, {"name", "kind"});
        // A shape is flattened: its elements draw into one graphics in document order, and
        // def.elements stays empty.
        for (const auto& e : elements.elementsOf(w, node, true))
            e->addTo(def.graphics);
        break;
    case SymbolKind::Text: {
        w.checkAttributes(node, {}, {"name", "kind"});
        for (auto c : node.children()) {
            if (c.type() != pugi::node_element)
                continue;
            // A second <text> finds the list already filled and fails with the same message as a
            // wrong tag.
            if (std::string_view(c.name()) != "text" || !def.elements.empty())
                w.fail(c, "a text symbol holds exactly one <text>");
            // Tested on the raw attributes, since element would accept them as an ordinary
            // placement.
            for (auto a : c.attributes())
                if (ElementParser::PLACEMENT.count(a.name()))
                    w.fail(c, "the text of a text symbol has no placement or name; give them where it is placed");
            def.elements.push_back(elements.element(w, c));
        }
        if (def.elements.empty())
            w.fail(node, "a text symbol holds exactly one <text>");
        break;
    }
    }
    // Taken off the chain after the contents are done, so the chain lists just the symbols still
    // open.
    building.pop_back();
    p.state = State::Done;
}

// Collects the labels and layers of a clip and hands them to a Timeline, which makes the checks
// that need the whole clip. Labels and layers may be mixed in any order.
void LibraryLoader::Impl::buildClip(const XmlContext& w, Pending& p)
{
    auto& node = p.node;
    w.checkAttributes(node, {}, {"name", "kind", "stopped", "frames"});
    bool stopped = w.boolean(node, "stopped", false);
    int frames = w.integer(node, "frames", 1);
    if (frames < 1)
        w.fail(node, "attribute \"frames\" must be at least 1");

    std::vector<FrameLabel> labels;
    std::vector<TimelineLayer> layers;
    for (auto c : node.children()) {
        if (c.type() != pugi::node_element)
            continue;
        std::string_view tag = c.name();
        if (tag == "label") {
            w.checkAttributes(c, {}, {"name", "frame"});
            w.noChildren(c);
            FrameLabel l{w.text(c, "name", true), w.integer(c, "frame", 1, true)};
            if (l.name.empty())
                w.fail(c, "the label has no name");
            if (l.frame < 1)
                w.fail(c, "frames count from 1");
            // Both the name and the frame of a label must be unique, so each new one is compared
            // with those before it.
            for (const auto& other : labels) {
                if (other.name == l.name)
                    w.fail(c, "label \"" + l.name + "\" is given twice");
                if (other.frame == l.frame)
                    w.fail(c, "labels \"" + other.name + "\" and \"" + l.name + "\" are both on frame " +
                                  std::to_string(l.frame));
            }
            labels.push_back(l);
        } else if (tag == "layer") {
            w.checkAttributes(c, {}, {"name"});
            TimelineLayer layer;
            layer.name = w.text(c, "name");
            for (auto k : c.children()) {
                if (k.type() != pugi::node_element)
                    continue;
                if (std::string_view(k.name()) != "keyframe")
                    w.fail(k, "a layer holds only <keyframe> elements");
                // The first keyframe of a layer gets 0 as its predecessor, so any frame from 1 on
                // is accepted for it.
                layer.keyframes.push_back(keyframe(w, k, layer.keyframes.empty() ? 0 : layer.keyframes.back().frame));
            }
            layers.push_back(std::move(layer));
        } else {
            w.fail(c, "a clip holds <label> and <layer> elements");
        }
    }
    // Timeline reports what it refuses as invalid_argument without a place, so the error is given
    // the clip's node.
    try {
        p.def->timeline =
            std::make_shared<const Timeline>(p.def->name, std::move(layers), std::move(labels), stopped, frames);
    } catch (const std::invalid_argument& e) {
        w.fail(node, e.what());
    }
}

// Reads one keyframe and the elements on it. Frames must rise strictly within a layer: after frame
// 5, another 5 is refused and 6 passes.
TimelineKeyframe LibraryLoader::Impl::keyframe(const XmlContext& w, const pugi::xml_node& k, int previousFrame)
{
    w.checkAttributes(k, {}, {"frame", "span", "tween"});
    TimelineKeyframe key;
    key.frame = w.integer(k, "frame", 1, true);
    if (key.frame < 1)
        w.fail(k, "frames count from 1");
    if (key.frame <= previousFrame)
        w.fail(k, "keyframe on frame " + std::to_string(key.frame) + " does not come after the one on frame " +
                      std::to_string(previousFrame));
    // A span of 0 stands for none given, which is why an explicit span="0" is refused below.
    key.span = w.integer(k, "span", 0);
    if (k.attribute("span") && key.span < 1)
        w.fail(k, "attribute \"span\" must be at least 1");
    key.motionTween = w.choice<bool>(k, "tween", false, {{"none", false}, {"motion", true}});
    // The whole list is made first and then walked beside the XML, because the identity comes from
    // the node and the rest from the element. Both walks skip non-elements, so the index stays in
    // step.
    auto made = elements.elementsOf(w, k, false);
    std::size_t i = 0;
    for (auto el : k.children()) {
        if (el.type() != pugi::node_element)
            continue;
        // The element lives as long as the timeline's create function that holds it.
        const auto& e = made[i++];
        TimelineElement te;
        te.name = e->name;
        te.placement = e->placement;
        te.identity = ElementParser::identityOf(el);
        te.create = [e] { return e->create(); };
        key.elements.push_back(std::move(te));
    }
    return key;
}

// Keeps a reference to existing and does not copy it, so the map must live until the work is done.
LibraryLoader::LibraryLoader(const SymbolMap& existing, std::string assetsDir)
    : _impl(std::make_unique<Impl>(existing, std::move(assetsDir)))
{
}

// Defaulted here, where Impl is a complete type, as the unique_ptr needs in order to delete it.
LibraryLoader::~LibraryLoader() = default;

void LibraryLoader::addSource(std::string file, std::string text)
{
    _impl->addSource(std::move(file), std::move(text));
}

// Builds whatever is still waiting, in order of name, though a symbol that another one places is
// built ahead of its turn. The result holds the new symbols and leaves out the existing ones.
LibraryLoader::SymbolMap LibraryLoader::finish()
{
    SymbolMap out;
    for (auto& [name, p] : _impl->pending) {
        _impl->build(p);
        out.emplace(name, p.def);
    }
    return out;
}

} // namespace platform
