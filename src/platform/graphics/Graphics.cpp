/*
 * Keeps an ordered list of styled paths and paints, measures and hit-tests them. The drawing calls
 * go through penItem, which extends the last item while the pen is open and otherwise starts a new
 * one with the current fill and stroke. Setting a style closes the pen, so an item keeps the style
 * it was created with. Edits to the items end in changed(), which bumps the revision and then
 * tells the listener.
 */
#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

namespace platform {

namespace {

void setRgba(cairo_t* cr, std::uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

void setFillSource(cairo_t* cr, const FillStyle& f)
{
    // A gradient without stops has nothing to paint with, so the plain colour is used instead.
    if (!f.gradient || f.gradient->stops.empty()) {
        setRgba(cr, f.color, f.alpha);
        return;
    }
    const Gradient& g = *f.gradient;
    // The radial form runs from a zero-size circle at the focus, offset 0, out to the full circle,
    // offset 1.
    cairo_pattern_t* p = g.type == Gradient::Type::Linear
                             ? cairo_pattern_create_linear(g.start.x, g.start.y, g.end.x, g.end.y)
                             : cairo_pattern_create_radial(g.focus.x, g.focus.y, 0, g.center.x, g.center.y, g.radius);
    for (const auto& s : g.stops)
        cairo_pattern_add_color_stop_rgba(p, std::clamp(s.offset, 0.0, 1.0), ((s.color >> 16) & 0xFF) / 255.0,
                                          ((s.color >> 8) & 0xFF) / 255.0, (s.color & 0xFF) / 255.0,
                                          std::clamp(s.alpha * f.alpha, 0.0, 1.0));
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this one can be dropped at once.
    cairo_pattern_destroy(p);
}

void setStroke(cairo_t* cr, const StrokeStyle& s)
{
    cairo_set_line_width(cr, s.width);
    cairo_set_line_cap(cr, s.cap == LineCap::Round    ? CAIRO_LINE_CAP_ROUND
                           : s.cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                      : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, s.join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                            : s.join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                        : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, s.miterLimit);
    setRgba(cr, s.color, s.alpha);
}

// A context for geometry queries only; nothing is ever painted on it.
cairo_t* scratchContext()
{
    // One context per thread, so hit tests on different threads do not share a path. The surface
    // is declared first because the context is created from it and must be destroyed before it.
    // Its 1x1 size does not limit queries, as cairo_in_fill ignores surface bounds. The caller
    // borrows the pointer and must not destroy it.
    struct Scratch {
        SurfacePtr surface{cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)};
        ContextPtr cr{cairo_create(surface.get())};
    };
    thread_local Scratch scratch;
    return scratch.cr.get();
}

} // namespace

// The listener, revision and pen state are not copied: the copy belongs to another owner, and its
// next drawing call starts a new item.
Graphics::Graphics(const Graphics& o) : _items(o._items), _fill(o._fill), _stroke(o._stroke) {}

// The target keeps its own listener and goes on counting its own revision, so its owner hears that
// the content was replaced.
Graphics& Graphics::operator=(const Graphics& o)
{
    if (this != &o) {
        _items = o._items;
        _fill = o._fill;
        _stroke = o._stroke;
        _penOpen = false;
        changed();
    }
    return *this;
}

void Graphics::changed()
{
    // Bumped before the call, so a listener that reads revision() sees the new number.
    ++_revision;
    if (_onChange)
        _onChange();
}

void Graphics::addPath(PathData path, std::optional<FillStyle> fill, std::optional<StrokeStyle> stroke)
{
    _items.push_back({std::move(path), std::move(fill), std::move(stroke)});
    _penOpen = false;
    changed();
}

void Graphics::addPath(std::string_view d, std::optional<FillStyle> fill, std::optional<StrokeStyle> stroke)
{
    addPath(PathData::parse(d), std::move(fill), std::move(stroke));
}

Graphics::Item& Graphics::penItem()
{
    // While the pen is open the list is not empty and its last item is the one being drawn. The
    // returned reference holds only until the next item is added.
    if (!_penOpen) {
        // The styles are copied in here, so later style calls leave this item alone. After
        // lineTo(10, 0) and a new lineStyle, lineTo(10, 10) still starts at (10, 0); if a moveTo
        // comes first, it replaces this starting move.
        Item item{{}, _fill, _stroke};
        // A new style keeps drawing from where the pen was.
        if (!_items.empty() && _items.back().path.hasCurrentPoint())
            item.path.moveTo(_items.back().path.currentPoint());
        _items.push_back(std::move(item));
        _penOpen = true;
    }
    return _items.back();
}

// Only the pending style changes, nothing that is painted, so the listener is not called. The mask
// drops a possible alpha byte: 0xFF112233 becomes 0x112233.
void Graphics::beginFill(std::uint32_t color, double alpha)
{
    _penOpen = false;
    FillStyle f;
    f.color = color & 0xFFFFFF;
    f.alpha = alpha;
    f.rule = FillRule::EvenOdd;
    _fill = f;
}

void Graphics::beginGradientFill(const Gradient& gradient, double alpha)
{
    _penOpen = false;
    FillStyle f;
    f.alpha = alpha;
    f.gradient = gradient;
    f.rule = FillRule::EvenOdd;
    _fill = f;
}

void Graphics::endFill()
{
    // Filling closes a subpath implicitly but stroking does not, so the close is what gives the
    // outline its last edge. It applies to the item still open; the line style stays in force for
    // later drawing.
    if (_penOpen && _items.back().fill)
        _items.back().path.close();
    _penOpen = false;
    _fill.reset();
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, LineCap cap, LineJoin join,
                         double miterLimit)
{
    _penOpen = false;
    StrokeStyle s;
    s.width = thickness;
    s.color = color & 0xFFFFFF;
    s.alpha = alpha;
    s.cap = cap;
    s.join = join;
    s.miterLimit = miterLimit;
    _stroke = s;
}

void Graphics::lineStyle()
{
    _penOpen = false;
    _stroke.reset();
}

void Graphics::moveTo(double x, double y)
{
    penItem().path.moveTo({x, y});
    changed();
}

void Graphics::lineTo(double x, double y)
{
    penItem().path.lineTo({x, y});
    changed();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay)
{
    penItem().path.quadTo({cx, cy}, {ax, ay});
    changed();
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay)
{
    penItem().path.cubicTo({c1x, c1y}, {c2x, c2y}, {ax, ay});
    changed();
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    penItem().path.addRect({x, y, w, h});
    changed();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh)
{
    // Done before halving, as the negative value is a marker and not a size. The path takes radii,
    // so a 10 by 10 corner ellipse becomes radius 5.
    if (eh < 0)
        eh = ew;
    penItem().path.addRoundRect({x, y, w, h}, ew / 2, eh / 2);
    changed();
}

void Graphics::drawCircle(double x, double y, double r)
{
    penItem().path.addEllipse({x, y}, r, r);
    changed();
}

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    // x and y are the corner of the enclosing box: (0, 0, 20, 10) gives centre (10, 5) with radii
    // 10 and 5.
    penItem().path.addEllipse({x + w / 2, y + h / 2}, w / 2, h / 2);
    changed();
}

void Graphics::clear()
{
    _items.clear();
    _fill.reset();
    _stroke.reset();
    _penOpen = false;
    changed();
}

bool Graphics::empty() const
{
    return std::none_of(_items.begin(), _items.end(),
                        [](const Item& i) { return (i.fill || i.stroke) && i.path.hasGeometry(); });
}

Rectangle Graphics::bounds(bool includeStrokes) const
{
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (const auto& item : _items) {
        if (!item.path.hasGeometry())
            continue;
        double grow = 0;
        // A rectangle from 0 to 10 with a line of width 4 spans -2 to 12. When strokes are left
        // out, an item with only a stroke is skipped, while a filled one counts with its bare
        // path.
        if (item.stroke && includeStrokes)
            grow = std::max(0.0, item.stroke->width) / 2;
        else if (!item.fill)
            continue;
        Rectangle box = item.path.bounds();
        l = std::min(l, box.x - grow);
        t = std::min(t, box.y - grow);
        r = std::max(r, box.right() + grow);
        b = std::max(b, box.bottom() + grow);
    }
    // No item contributed, so the limits are still the inverted infinities.
    if (l > r)
        return {};
    return {l, t, r - l, b - t};
}

bool Graphics::hitTest(const Point& local) const
{
    cairo_t* cr = scratchContext();
    for (const auto& item : _items) {
        if (!item.fill || !item.path.hasGeometry())
            continue;
        // The box test is cheap and spares most misses the exact one. Points on the box edge go on
        // to cairo.
        Rectangle box = item.path.bounds();
        if (local.x < box.x || local.x > box.right() || local.y < box.y || local.y > box.bottom())
            continue;
        // The scratch context lives on between calls and cairo_in_fill keeps the path, so it is
        // cleared before and after. No transform is set on it, so local coordinates can be passed
        // as they are.
        cairo_new_path(cr);
        item.path.appendTo(cr);
        cairo_set_fill_rule(cr,
                            item.fill->rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        bool inside = cairo_in_fill(cr, local.x, local.y);
        cairo_new_path(cr);
        if (inside)
            return true;
    }
    return false;
}

void Graphics::draw(cairo_t* cr) const
{
    // Restores the source, fill rule and line settings for the caller. The path is not part of
    // cairo's saved state, which is why each item clears it explicitly.
    cairo_save(cr);
    for (const auto& item : _items) {
        if ((!item.fill && !item.stroke) || !item.path.hasGeometry())
            continue;
        cairo_new_path(cr);
        item.path.appendTo(cr);
        if (item.fill) {
            setFillSource(cr, *item.fill);
            cairo_set_fill_rule(cr, item.fill->rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                         : CAIRO_FILL_RULE_WINDING);
            // cairo_fill would consume the path that the stroke, painted over the fill, still
            // needs.
            if (item.stroke)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (item.stroke && item.stroke->width > 0) {
            setStroke(cr, *item.stroke);
            cairo_stroke(cr);
        }
        // With a line width of 0 neither branch has consumed the path, and it would otherwise be
        // left in the context.
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

} // namespace platform
