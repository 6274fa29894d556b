/*
 * Reads the XML elements of a library into SymbolElements and reports bad input through XmlContext
 * at the node concerned. elementsOf walks a parent and hands its child elements to element, which
 * reads the placement first and then branches on the tag to the reader for shapes, text, images,
 * SVG art or instances. Decoded bitmaps sit in a map shared by the parser's calls. Instances go
 * through the resolver given to the constructor, which may come back into this parser to build the
 * symbol asked for. The code relies on fail not returning.
 */
#include "platform/library/ElementParser.h"

#include "platform/library/SymbolDefinition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace platform {

// These attributes are read for an element whatever its tag, so the checks below let them through
// beside the tag's own. identityOf leaves them out, apart from the name.
const XmlContext::NameSet ElementParser::PLACEMENT = {"name",   "x",      "y",        "scale",
                                                      "scaleX", "scaleY", "rotation", "alpha"};
const XmlContext::NameSet ElementParser::PAINT = {"fill",         "fill-alpha",   "fill-rule",   "stroke",
                                                  "stroke-width", "stroke-alpha", "stroke-join", "stroke-cap"};
// geometry takes a tag that is none of the first five as a path, so a new tag here needs a branch
// of its own there.
const XmlContext::NameSet ElementParser::VECTOR_TAGS = {"rect", "roundrect", "circle", "ellipse", "polygon", "path"};

ElementParser::ElementParser(std::string assetsDir, Resolver resolver)
    : _assetsDir(std::move(assetsDir)), _resolve(std::move(resolver))
{
}

// Builds a text key from the tag, the attributes that count and, by recursion, the children. For
// example <rect x="5" w="3" h="2"/> becomes rect h="2" w="3"{}, and the same rect at x="9" gives
// the same key.
std::string ElementParser::identityOf(const pugi::xml_node& node)
{
    std::vector<std::pair<std::string, std::string>> attrs;
    // The name is in PLACEMENT but stays in the key, so elements that differ in name are told
    // apart.
    for (auto a : node.attributes())
        if (!PLACEMENT.count(a.name()) || std::string_view(a.name()) == "name")
            attrs.emplace_back(a.name(), a.value());
    // Sorted so that the order in which the attributes are written makes no difference.
    std::sort(attrs.begin(), attrs.end());
    std::string id = node.name();
    for (auto& [n, v] : attrs)
        id += " " + n + "=\"" + v + "\"";
    id += "{";
    for (auto c : node.children()) {
        if (c.type() == pugi::node_element)
            id += identityOf(c);
        else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            id += c.value();
    }
    return id + "}";
}

// Gives one result for each child element, in document order, or fails. LibraryLoader's keyframe
// pairs the results with the XML nodes by index, so skipping an element here would shift every
// later pair.
std::vector<std::shared_ptr<const SymbolElement>>
ElementParser::elementsOf(const XmlContext& w, const pugi::xml_node& parent, bool vectorOnly)
{
    std::vector<std::shared_ptr<const SymbolElement>> out;
    for (auto c : parent.children()) {
        // Blank text is just the layout between elements and passes; other text would be lost
        // silently, so it is refused.
        if (c.type() == pugi::node_pcdata && !XmlContext::trimmed(c.value()).empty())
            w.fail(parent, "unexpected text inside <" + std::string(parent.name()) + ">");
        if (c.type() != pugi::node_element)
            continue;
        if (vectorOnly && !VECTOR_TAGS.count(c.name()))
            w.fail(c, "a shape symbol holds only vector elements (rect, roundrect, circle, ellipse, polygon, path)");
        out.push_back(element(w, c));
    }
    return out;
}

// The branches below check the attributes themselves, because the set allowed differs by tag.
// Placement is read before those checks, so a bad number in it is reported ahead of an unknown
// attribute.
std::shared_ptr<const SymbolElement> ElementParser::element(const XmlContext& w, const pugi::xml_node& node)
{
    auto e = std::make_shared<SymbolElement>();
    std::string_view tag = node.name();
    placement(w, node, *e);

    if (VECTOR_TAGS.count(tag)) {
        e->type = SymbolElement::Type::Vector;
        geometry(w, node, *e);
        paint(w, node, *e);
        return e;
    }
    if (tag == "text") {
        e->type = SymbolElement::Type::Text;
        text(w, node, *e);
        return e;
    }
    if (tag == "image") {
        e->type = SymbolElement::Type::Image;
        w.checkAttributes(node, {&PLACEMENT}, {"src", "smoothing"});
        w.noChildren(node);
        e->bitmap = loadBitmap(w, node, assetPath(w, node, "src"));
        e->smoothing = w.boolean(node, "smoothing", true);
        return e;
    }

    if (tag == "svg") {
        e->type = SymbolElement::Type::Svg;
        w.checkAttributes(node, {&PLACEMENT}, {"src", "w", "h"});
        w.noChildren(node);
        std::string path = assetPath(w, node, "src");
        // Checked before loading so that the message shows src as it was written, not the joined
        // path.
        if (!std::filesystem::is_regular_file(path))
            w.fail(node, "the art file \"" + w.text(node, "src") + "\" does not exist");
        // SvgArt knows the file but not the XML, so its error is passed on through fail, which
        // ties it to the element.
        try {
            e->svg = SvgArt::load(path);
        } catch (const std::exception& ex) {
            w.fail(node, ex.what());
        }
        // A width or height of 0 stands for one that was not given.
        e->width = w.positive(node, "w", false, 0);
        e->height = w.positive(node, "h", false, 0);
        return e;
    }

    if (tag == "instance") {
        e->type = SymbolElement::Type::Instance;
        instance(w, node, *e);
        return e;
    }
    // No return follows because fail does not come back.
    w.fail(node, "unknown element");
}

// Reads the attributes common to the tags into the element's name and placement; the values are
// kept as given and not applied to the geometry.
void ElementParser::placement(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e) const
{
    e.name = w.text(node, "name");
    auto& p = e.placement;
    p.x = w.number(node, "x", 0);
    p.y = w.number(node, "y", 0);
    // scale is the fallback for both axes, and an axis given by itself wins: scale="2" scaleX="3"
    // gives 3 across and 2 down.
    double s = w.number(node, "scale", 1);
    p.scaleX = w.number(node, "scaleX", s);
    p.scaleY = w.number(node, "scaleY", s);
    p.rotation = w.number(node, "rotation", 0);
    p.alpha = w.unit(node, "alpha");
}

// Fills the path of a vector element in its own coordinates and checks the tag's attributes. The
// paint names are allowed here too, since paint reads them afterwards without checking them again.
void ElementParser::geometry(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e) const
{
    std::string_view tag = node.name();
    if (tag == "rect" || tag == "roundrect") {
        if (tag == "rect")
            w.checkAttributes(node, {&PLACEMENT, &PAINT}, {"w", "h", "left", "top"});
        else
            w.checkAttributes(node, {&PLACEMENT, &PAINT}, {"w", "h", "left", "top", "r"});
        // left and top shift the rectangle against the element's origin, while x and y went into
        // the placement and move the origin itself.
        Rectangle r{w.number(node, "left", 0), w.number(node, "top", 0), w.positive(node, "w"), w.positive(node, "h")};
        if (tag == "rect") {
            e.path.addRect(r);
        } else {
            double radius = w.number(node, "r", 0, true);
            if (radius < 0)
                w.fail(node, "attribute \"r\" must not be below 0");
            // Corners cannot be larger than half of either side: w="100" h="20" r="30" gives
            // min(30, 50, 10), a radius of 10.
            radius = std::min({radius, r.width / 2, r.height / 2});
            e.path.addRoundRect(r, radius, radius);
        }
    } else if (tag == "circle") {
        w.checkAttributes(node, {&PLACEMENT, &PAINT}, {"r"});
        double r = w.positive(node, "r");
        // Centred on the element's origin, so x and y place the centre and not a corner.
        e.path.addEllipse({0, 0}, r, r);
    } else if (tag == "ellipse") {
        w.checkAttributes(node, {&PLACEMENT, &PAINT}, {"rx", "ry"});
        e.path.addEllipse({0, 0}, w.positive(node, "rx"), w.positive(node, "ry"));
    } else if (tag == "polygon") {
        w.checkAttributes(node, {&PLACEMENT, &PAINT}, {"points"});
        std::string pts = w.text(node, "points", true);
        // Commas become spaces, so "0,0 10,0 5,8" and "0 0 10 0 5 8" read alike. The view below
        // points into this string, which therefore must not change during the loop.
        std::replace(pts.begin(), pts.end(), ',', ' ');
        std::vector<double> values;
        std::string_view rest = pts;
        while (true) {
            // from_chars does not skip leading blanks, so they are cut off here; when nothing else
            // is left the list is finished.
            auto b = rest.find_first_not_of(" \t\r\n");
            if (b == std::string_view::npos)
                break;
            rest.remove_prefix(b);
            double v = 0;
            auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
            // from_chars also accepts "inf" and "nan", which would give a polygon without usable
            // corners, hence the second test.
            if (ec != std::errc() || !std::isfinite(v))
                w.fail(node, "attribute \"points\" holds something that is not a number");
            values.push_back(v);
            // Moves past what was read. A number that parsed took at least one character, so the
            // loop advances on every turn.
            rest.remove_prefix(std::size_t(end - rest.data()));
        }
        // Six values make the smallest polygon, a triangle; an odd count means that a pair lacks
        // its y.
        if (values.size() < 6 || values.size() % 2)
            w.fail(node, "attribute \"points\" needs at least three x,y pairs");
        std::vector<Point> points;
        for (std::size_t i = 0; i + 1 < values.size(); i += 2)
            points.push_back({values[i], values[i + 1]});
        e.path.addPolygon(points, true);
    } else {
        w.checkAttributes(node, {&PLACEMENT, &PAINT}, {"d"});
        try {
            // The parser reports bad data as invalid_argument with the offset, and that text is
            // kept in the message for the element.
            e.path = PathData::parse(w.text(node, "d", true));
        } catch (const std::invalid_argument& ex) {
            w.fail(node, std::string("bad path data: ") + ex.what());
        }
        // Data can be well formed and still draw nothing, such as a lone move "M5 5".
        if (!e.path.hasGeometry())
            w.fail(node, "the path draws nothing");
    }
}

// Reads the gradient child first, since it decides whether the fill attribute is allowed, then the
// fill and last the stroke. A fill or stroke that is not set stays empty in the element.
void ElementParser::paint(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e) const
{
    std::optional<Gradient> gradient;
    for (auto c : node.children()) {
        if (c.type() != pugi::node_element)
            continue;
        std::string_view tag = c.name();
        // Once a gradient has been read, a second one fails here as an unknown element would.
        if ((tag != "linear-gradient" && tag != "radial-gradient") || gradient)
            w.fail(c, "a shape holds at most one <linear-gradient> or <radial-gradient>");
        Gradient g;
        if (tag == "linear-gradient") {
            w.checkAttributes(c, {}, {"x1", "y1", "x2", "y2"});
            g.type = Gradient::Type::Linear;
            g.start = {w.number(c, "x1", 0), w.number(c, "y1", 0)};
            g.end = {w.number(c, "x2", 0), w.number(c, "y2", 0)};
        } else {
            w.checkAttributes(c, {}, {"cx", "cy", "r", "fx", "fy"});
            g.type = Gradient::Type::Radial;
            g.center = {w.number(c, "cx", 0), w.number(c, "cy", 0)};
            // Without fx and fy the focus falls on the centre. These lines need the centre to be
            // read first.
            g.focus = {w.number(c, "fx", g.center.x), w.number(c, "fy", g.center.y)};
            g.radius = w.positive(c, "r");
        }
        double last = 0;
        for (auto s : c.children()) {
            if (s.type() != pugi::node_element)
                continue;
            if (std::string_view(s.name()) != "stop")
                w.fail(s, "a gradient holds only <stop> elements");
            w.checkAttributes(s, {}, {"offset", "color", "alpha"});
            w.noChildren(s);
            GradientStop stop;
            stop.offset = w.unit(s, "offset");
            // unit yields a value even when the attribute is absent, so its absence has to be
            // tested apart from its range.
            if (!s.attribute("offset"))
                w.fail(s, "the attribute \"offset\" is missing");
            // Equal offsets pass, so stops at 0, 0.5, 0.5 and 1 are accepted, whereas 0.5 followed
            // by 0.4 is refused.
            if (stop.offset < last)
                w.fail(s, "stops must come in order of their offsets");
            last = stop.offset;
            auto col = w.colour(s, "color", 0);
            // The fallback of 0 would turn a missing colour into black, so the attribute must be
            // present as well as yield a colour.
            if (!col || !s.attribute("color"))
                w.fail(s, "a stop needs a colour");
            stop.color = *col;
            stop.alpha = w.unit(s, "alpha");
            g.stops.push_back(stop);
        }
        if (g.stops.size() < 2)
            w.fail(c, "a gradient needs at least two stops");
        gradient = g;
    }

    // A shape that says nothing about its fill is black; when colour yields no value, the fill
    // stays unset.
    auto fillColour = w.colour(node, "fill", 0x000000);
    if (gradient) {
        // Tests the attribute itself, because fillColour holds black even when none was written.
        if (node.attribute("fill"))
            w.fail(node, "give either a fill colour or a gradient, not both");
        FillStyle f;
        f.gradient = gradient;
        e.fill = f;
    } else if (fillColour) {
        FillStyle f;
        f.color = *fillColour;
        e.fill = f;
    }
    // Alpha and rule apply to a plain colour and a gradient alike, and are not read for a shape
    // without a fill.
    if (e.fill) {
        e.fill->alpha = w.unit(node, "fill-alpha");
        e.fill->rule = w.choice(node, "fill-rule", FillRule::NonZero,
                                {{"nonzero", FillRule::NonZero}, {"evenodd", FillRule::EvenOdd}});
    }
    // Unlike the fill, a stroke has no default colour: without one there is no stroke, and the
    // other stroke attributes have no effect.
    if (auto strokeColour = w.colour(node, "stroke", std::nullopt)) {
        StrokeStyle s;
        s.color = *strokeColour;
        s.width = w.positive(node, "stroke-width", false, 1);
        s.alpha = w.unit(node, "stroke-alpha");
        // Joins and caps default to round here, which differs from the miter and butt of a bare
        // StrokeStyle. The miter limit has no attribute and keeps the struct's value.
        s.join = w.choice(node, "stroke-join", LineJoin::Round,
                          {{"round", LineJoin::Round}, {"miter", LineJoin::Miter}, {"bevel", LineJoin::Bevel}});
        s.cap = w.choice(node, "stroke-cap", LineCap::Round,
                         {{"round", LineCap::Round}, {"butt", LineCap::Butt}, {"square", LineCap::Square}});
        e.stroke = s;
    }
}

// Reads the format, the box and the content of a text element. Font and size keep the defaults of
// TextFormat when they are not given.
void ElementParser::text(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e) const
{
    w.checkAttributes(node, {&PLACEMENT},
                      {"font", "size", "color", "bold", "italic", "align", "w", "h", "multiline", "wrap", "leading"});
    auto& f = e.format;
    if (node.attribute("font")) {
        f.font = w.text(node, "font");
        if (f.font.empty())
            w.fail(node, "attribute \"font\" is empty");
    }
    f.size = w.positive(node, "size", false, f.size);
    // Text needs some colour, so a colour that comes back empty is black as well.
    f.color = w.colour(node, "color", 0x000000).value_or(0x000000);
    f.bold = w.boolean(node, "bold", false);
    f.italic = w.boolean(node, "italic", false);
    f.align = w.choice(node, "align", TextFormat::Align::Left,
                       {{"left", TextFormat::Align::Left},
                        {"center", TextFormat::Align::Center},
                        {"right", TextFormat::Align::Right}});
    f.leading = w.number(node, "leading", 0);
    // 0 in either direction stands for a side that was not given.
    e.boxWidth = w.positive(node, "w", false, 0);
    e.boxHeight = w.positive(node, "h", false, 0);
    e.multiline = w.boolean(node, "multiline", false);
    e.wordWrap = w.boolean(node, "wrap", false);
    // Plain text and CDATA are joined in document order and trimmed once at the end, so blanks
    // between the pieces survive.
    std::string content;
    for (auto c : node.children()) {
        if (c.type() == pugi::node_element)
            w.fail(c, "a <text> holds only its text");
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            content += c.value();
    }
    e.text = XmlContext::trimmed(content);
}

// Resolves the placed symbol and its mask, then checks the start frame or label against the
// symbol. The resolver must return a built symbol, because its kind and timeline are read here.
void ElementParser::instance(const XmlContext& w, const pugi::xml_node& node, SymbolElement& e)
{
    w.checkAttributes(node, {&PLACEMENT}, {"symbol", "frame", "label", "tint", "tint-amount", "mask"});
    w.noChildren(node);
    std::string target = w.text(node, "symbol", true);
    e.symbol = _resolve(w, node, target);
    // A tint mixes the colour into the instance by its amount, as a colour transform.
    if (auto tint = w.colour(node, "tint", std::nullopt)) {
        // A tint without an amount is full. For 0xFF8000 at 0.25 the multipliers are 0.75 and the
        // offsets 63.75, 32 and 0, so a red of 255 stays at 0.75 * 255 + 63.75 = 255.
        const double amount = node.attribute("tint-amount") ? w.unit(node, "tint-amount") : 1.0;
        ColorTransform ct;
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - amount;
        ct.redOffset = amount * double((*tint >> 16) & 0xFF);
        ct.greenOffset = amount * double((*tint >> 8) & 0xFF);
        ct.blueOffset = amount * double(*tint & 0xFF);
        e.colorTransform = ct;
    } else if (node.attribute("tint-amount")) {
        w.fail(node, "\"tint-amount\" needs a \"tint\" colour");
    }
    if (node.attribute("mask")) {
        std::string maskName = w.text(node, "mask", true);
        // The mask goes through the same resolver as the symbol, so it too counts for loops and
        // for the nesting limit.
        e.maskSymbol = _resolve(w, node, maskName);
        if (e.maskSymbol->kind == SymbolKind::Sound || e.maskSymbol->kind == SymbolKind::Bitmap)
            w.fail(node, "mask \"" + maskName + "\" is not a shape, sprite or clip");
    }
    if (e.symbol->kind == SymbolKind::Sound)
        w.fail(node, "symbol \"" + target + "\" is a sound and cannot be placed");
    bool hasFrame = bool(node.attribute("frame"));
    bool hasLabel = bool(node.attribute("label"));
    // This test must come before the two below, which use the timeline, and a timeline is built
    // for clips.
    if ((hasFrame || hasLabel) && e.symbol->kind != SymbolKind::Clip)
        w.fail(node, "symbol \"" + target + "\" is not a clip, so it has no frames to start on");
    if (hasFrame && hasLabel)
        w.fail(node, "give either a start frame or a start label, not both");
    if (hasFrame) {
        e.startFrame = w.integer(node, "frame", 1);
        // Frames count from 1, so a clip of 10 frames takes 1 to 10 and refuses 0 and 11.
        if (e.startFrame < 1 || e.startFrame > e.symbol->timeline->totalFrames())
            w.fail(node, "symbol \"" + target + "\" has no frame " + std::to_string(e.startFrame) + " (it has " +
                             std::to_string(e.symbol->timeline->totalFrames()) + ")");
    }
    if (hasLabel) {
        std::string label = w.text(node, "label");
        e.startFrame = e.symbol->timeline->labelFrame(label);
        // A result of 0 or less means that the clip has no such label.
        if (e.startFrame <= 0)
            w.fail(node, "symbol \"" + target + "\" has no label \"" + label + "\"");
    }
}

// Joins the attribute to the assets folder after checking its form; whether the file exists is
// left to the callers.
std::string ElementParser::assetPath(const XmlContext& w, const pugi::xml_node& node, const char* attr) const
{
    std::string src = w.text(node, attr, true);
    std::filesystem::path rel(src);
    if (src.empty() || rel.is_absolute())
        w.fail(node, "attribute \"" + std::string(attr) + "\" must be a path inside the assets folder");
    // Compared part by part, so "art/../a.png" is refused even though it would end up inside,
    // while a name like "a..b.png" passes.
    for (const auto& part : rel)
        if (part == "..")
            w.fail(node, "attribute \"" + std::string(attr) + "\" must be a path inside the assets folder");
    return (std::filesystem::path(_assetsDir) / rel).string();
}

// Returns the same BitmapData to every element that names the same path. The node must carry src,
// which the messages quote.
std::shared_ptr<BitmapData> ElementParser::loadBitmap(const XmlContext& w, const pugi::xml_node& node,
                                                      const std::string& path)
{
    if (auto it = _bitmaps.find(path); it != _bitmaps.end())
        return it->second;
    if (!std::filesystem::is_regular_file(path))
        w.fail(node, "the image file \"" + w.text(node, "src") + "\" does not exist");
    try {
        auto data = BitmapData::loadPng(path);
        // Stored after a successful decode, so a failure leaves no empty entry behind.
        _bitmaps[path] = data;
        return data;
    } catch (const std::exception& ex) {
        w.fail(node, ex.what());
    }
}

} // namespace platform
