#include "platform/render/Renderer.h"
#include "platform/graphics/QualitySettings.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/SubtreeCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// One walk over the tree into one cairo context.
struct Pass {
    cairo_t* cr = nullptr;
    StageQuality quality = StageQuality::High;
    QualitySettings qs{};
    RasterCache* cache = nullptr;                    // null: content is drawn straight from its vectors
    Matrix rootToDevice;                             // the topmost ancestor's space to device pixels
    Rectangle clip;                                  // the device box being drawn
    const std::vector<Rectangle>* regions = nullptr; // the pieces of clip being repainted (null: all of it)
    Rectangle bounds;                                // the pixels of the surface being drawn into
    bool forceSmoothing = false;
    std::vector<const DisplayObject*> masksInUse;
    // Set for the bookkeeping walk that finds what changed: records are made, nothing is painted.
    DamageTracker* damage = nullptr;
    std::uint64_t group = 0;       // signature of the enclosing groups and effects
    double reachX = 0, reachY = 0; // how far enclosing glows spread a change
    int role = 0;                  // 1 while drawing a mask's coverage
    SubtreeCache* subtrees = nullptr;      // null: cached subtrees are drawn object by object
    const DisplayObject* caching = nullptr; // the subtree being drawn into its cached image
    // Set inside a masked object: nothing drawn there reaches past the mask's device box.
    bool limited = false;
    Rectangle limit;
};

std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t mix(std::uint64_t h, double v)
{
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    return mix(h, bits);
}

std::uint64_t mix(std::uint64_t h, const void* p)
{
    return mix(h, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
}

// form: see DrawRecord. A change of form alone repaints the object, so content that stops turning or
// pulsing is shown from its settled raster.
void record(Pass& p, const DisplayObject& o, const Matrix& m, double alpha, const Rectangle& drawn, int form = 0)
{
    const Rectangle box = p.limited ? drawn.intersection(p.limit) : drawn;
    if (box.isEmpty())
        return;
    DrawRecord r;
    r.form = form;
    r.object = &o;
    r.role = p.role;
    r.revision = o.contentRevision();
    r.matrix = m;
    r.alpha = alpha;
    r.group = p.group;
    r.box = {box.x - p.reachX, box.y - p.reachY, box.width + 2 * p.reachX, box.height + 2 * p.reachY};
    p.damage->record(r, o.weak_from_this());
}

void drawObject(Pass& p, const DisplayObject& o, const Matrix& parentDevice, double alphaMul);

// Whether a device box reaches any pixel being repainted; what does not is skipped whole.
bool touches(const Pass& p, const Rectangle& box)
{
    if (!box.intersects(p.clip))
        return false;
    if (!p.regions)
        return true;
    return std::any_of(p.regions->begin(), p.regions->end(), [&](const Rectangle& r) { return box.intersects(r); });
}
void drawBody(Pass& p, const DisplayObject& o, const Matrix& device, double alpha);

bool translationOnly(const Matrix& m)
{
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
}

void setMatrix(cairo_t* cr, const Matrix& m)
{
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

void paint(cairo_t* cr, double alpha)
{
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
}

// Whole pixels covering r.
Rectangle roundOut(const Rectangle& r)
{
    if (r.isEmpty())
        return {};
    double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

Rectangle grow(const Rectangle& r, double dx, double dy)
{
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

double scaleX(const Matrix& m)
{
    return std::hypot(m.a, m.b);
}

double scaleY(const Matrix& m)
{
    return std::hypot(m.c, m.d);
}

void filterExtent(const DisplayObject& o, const Matrix& device, int maxPasses, double& ex, double& ey)
{
    ex = ey = 0;
    for (const auto& f : o.filters()) {
        ex += f.extentX(scaleX(device), maxPasses);
        ey += f.extentY(scaleY(device), maxPasses);
    }
}

Matrix bitmapPlacement(const Bitmap& bm, const Matrix& device)
{
    Matrix m = device;
    const bool snap = bm.pixelSnapping() == PixelSnapping::Always ||
                      (bm.pixelSnapping() == PixelSnapping::Auto && translationOnly(device));
    if (snap) {
        m.tx = std::floor(m.tx + 0.5);
        m.ty = std::floor(m.ty + 0.5);
    }
    return m;
}

// Bitmaps drawn into frame after frame are drawn straight through the filter, whatever their
// scale: a resampled copy would be made again for every change, and straight drawing repaints only
// the pieces their changes damaged.
bool drawnStraight(const Bitmap* bm, const Matrix& device, const Pass& p)
{
    return bm && (translationOnly(device) || !p.cache || (bm->bitmapData() && bm->bitmapData()->live()));
}

// Device box of what o and its visible descendants paint (filters of descendants included).
Rectangle subtreeBox(Pass& p, const DisplayObject& o, const Matrix& device)
{
    Rectangle box;
    const auto* bm = dynamic_cast<const Bitmap*>(&o);
    if (drawnStraight(bm, device, p)) {
        box = bitmapPlacement(*bm, device).transformRect(bm->contentBounds(false));
    } else if (p.cache) {
        RasterCache::Placement pl;
        switch (p.cache->place(o, device, p.quality, pl)) {
        case RasterCache::Result::Cached:
            box = pl.deviceBox;
            break;
        case RasterCache::Result::Direct:
            box = grow(device.transformRect(o.contentBounds(true)), 4, 4);
            break;
        case RasterCache::Result::Empty:
            break;
        }
    } else {
        Rectangle own = o.contentBounds(true);
        if (!own.isEmpty())
            box = grow(device.transformRect(own), 4, 4);
    }
    if (const DisplayObjectContainer* container = o.asContainer()) {
        for (const auto& child : container->children()) {
            if (!child->visible() || child->isMask() || child->alpha() <= 0)
                continue;
            Matrix cd = child->transform().then(device);
            Rectangle cb = subtreeBox(p, *child, cd);
            double ex, ey;
            filterExtent(*child, cd, p.qs.maxGlowPasses, ex, ey);
            if (ex > 0 || ey > 0)
                cb = grow(cb, ex, ey);
            box = box.united(cb);
        }
    }
    return box;
}

void drawBitmap(Pass& p, const Bitmap& bm, const Matrix& device, double alpha)
{
    const auto& data = bm.bitmapData();
    if (!data || data->disposed())
        return;
    if (p.damage) {
        const Matrix m = bitmapPlacement(bm, device);
        const Rectangle box = m.transformRect(data->rect());
        if (box.isEmpty())
            return;
        DrawRecord r;
        r.object = &bm;
        r.role = p.role;
        r.revision = bm.displayRevision();
        r.matrix = m;
        r.alpha = alpha;
        r.group = p.group;
        // A filtered bitmap paints a little past its box.
        const double spread = translationOnly(m) ? 0 : 1;
        r.box = grow(box, p.reachX + spread, p.reachY + spread);
        r.data = data.get();
        r.dataRevision = data->revision();
        r.reachX = p.reachX;
        r.reachY = p.reachY;
        p.damage->record(r, bm.weak_from_this());
        return;
    }
    const Matrix m = bitmapPlacement(bm, device);
    if (!touches(p, m.transformRect(data->rect())))
        return;
    cairo_t* cr = p.cr;
    cairo_save(cr);
    setMatrix(cr, m);
    cairo_set_source_surface(cr, data->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             bm.smoothing() || p.forceSmoothing ? p.qs.filter : CAIRO_FILTER_NEAREST);
    paint(cr, alpha);
    cairo_restore(cr);
}

void drawContent(Pass& p, const DisplayObject& o, const Matrix& device, double alpha)
{
    cairo_t* cr = p.cr;
    const auto* bm = dynamic_cast<const Bitmap*>(&o);
    if (drawnStraight(bm, device, p)) {
        drawBitmap(p, *bm, device, alpha);
        return;
    }
    if (p.cache && o.rasterCacheable()) {
        RasterCache::Placement pl;
        switch (p.cache->place(o, device, p.quality, pl)) {
        case RasterCache::Result::Empty:
            return;
        case RasterCache::Result::Cached: {
            if (p.damage) {
                // The placement of a blit is a translation alone; the device's own scale tells apart
                // two rasters of one size made at different scales.
                const Matrix placed{device.a, device.b, device.c, device.d, pl.toDevice.tx, pl.toDevice.ty};
                record(p, o, placed, alpha, pl.deviceBox, pl.interim ? 1 : 0);
                return;
            }
            if (!touches(p, pl.deviceBox))
                return;
            cairo_save(cr);
            if (pl.aligned) {
                cairo_identity_matrix(cr);
                cairo_set_source_surface(cr, pl.surface, pl.toDevice.tx, pl.toDevice.ty);
            } else {
                setMatrix(cr, pl.toDevice);
                cairo_set_source_surface(cr, pl.surface, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr),
                                         bm && !bm->smoothing() ? CAIRO_FILTER_NEAREST : p.qs.filter);
            }
            paint(cr, alpha);
            cairo_restore(cr);
            return;
        }
        case RasterCache::Result::Direct:
            break;
        }
    }
    // Straight from the vectors.
    if (p.damage) {
        Rectangle own = o.contentBounds(true);
        if (!own.isEmpty())
            record(p, o, device, alpha, grow(device.transformRect(own), 4, 4), 2);
        return;
    }
    const Rectangle reach = grow(device.transformRect(o.contentBounds(true)), 4, 4);
    if (!touches(p, reach))
        return;
    cairo_save(cr);
    if (alpha < 1) {
        cairo_identity_matrix(cr);
        Rectangle box = roundOut(reach.intersection(p.clip));
        if (box.isEmpty()) {
            cairo_restore(cr);
            return;
        }
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_clip(cr);
        cairo_push_group(cr);
    }
    cairo_set_antialias(cr, p.qs.antialias);
    setMatrix(cr, device);
    RenderOptions options;
    options.quality = p.quality;
    o.drawContent(cr, options);
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

bool drawCachedSubtree(Pass& p, const DisplayObject& o, const Matrix& device, double alpha);

void drawBody(Pass& p, const DisplayObject& o, const Matrix& device, double alpha)
{
    if (o.cacheAsBitmap() && p.subtrees && p.caching != &o && drawCachedSubtree(p, o, device, alpha))
        return;
    drawContent(p, o, device, alpha);
    if (const DisplayObjectContainer* container = o.asContainer())
        for (const auto& child : container->children())
            drawObject(p, *child, device, alpha);
}

// A fresh transparent image covering box, addressed in device pixels.
SurfacePtr isolationSurface(const Rectangle& box)
{
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(box.width), int(box.height)));
    cairo_surface_set_device_offset(s.get(), -box.x, -box.y);
    return s;
}

Matrix maskPlacement(const Pass& p, const DisplayObject& mask, const Matrix& parentDevice)
{
    // A mask in the display list sits where it is; one outside it sits in the masked object's parent space.
    return mask.parent() ? mask.concatenatedMatrix().then(p.rootToDevice) : mask.transform().then(parentDevice);
}

std::uint64_t effectsSignature(std::uint64_t h, const DisplayObject& o, double alpha,
                               const std::vector<GlowFilter>& filters, const ColorTransform& ct)
{
    h = mix(mix(mix(h, std::uint64_t(2)), static_cast<const void*>(&o)), alpha);
    for (const auto& f : filters) {
        h = mix(mix(mix(h, std::uint64_t(f.color)), f.alpha), mix(f.blurX, f.blurY));
        h = mix(mix(h, f.strength), std::uint64_t(f.quality) * 4 + (f.inner ? 2 : 0) + (f.knockout ? 1 : 0));
    }
    for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                     ct.greenOffset, ct.blueOffset, ct.alphaOffset})
        h = mix(h, v);
    return mix(h, static_cast<const void*>(o.mask().get()));
}

// Content that needs its own pixels before it is composited: a mask, a colour transform, filters.
void drawIsolated(Pass& p, const DisplayObject& o, const Matrix& device, const Matrix& parentDevice, double alpha)
{
    const std::vector<GlowFilter> filters = o.filters();
    const ColorTransform ct = o.colorTransform();
    const auto mask = o.mask();
    const bool maskUsable =
        mask && std::find(p.masksInUse.begin(), p.masksInUse.end(), mask.get()) == p.masksInUse.end();
    double ex = 0, ey = 0;
    filterExtent(o, device, p.qs.maxGlowPasses, ex, ey);

    if (p.damage) {
        Pass inner = p;
        inner.group = effectsSignature(p.group, o, alpha, filters, ct);
        inner.reachX += ex;
        inner.reachY += ey;
        if (!maskUsable) {
            drawBody(inner, o, device, 1.0);
        } else {
            const Rectangle covered = grow(subtreeBox(inner, *mask, maskPlacement(p, *mask, parentDevice)), ex, ey);
            inner.limit = inner.limited ? inner.limit.intersection(covered) : covered;
            inner.limited = true;
            drawBody(inner, o, device, 1.0);
            inner.group = mix(inner.group, std::uint64_t(3));
            inner.role = 1;
            inner.masksInUse.push_back(mask.get());
            drawBody(inner, *mask, maskPlacement(p, *mask, parentDevice), 1.0);
        }
        return;
    }

    // Sized by what the object paints, never by the region being redrawn: a blur needs its whole input.
    Rectangle box = p.cache ? grow(subtreeBox(p, o, device), ex, ey) : p.bounds;
    // What lies outside the mask is never shown: a masked piece of a large picture costs only its own box.
    if (maskUsable && p.cache)
        box = box.intersection(grow(subtreeBox(p, *mask, maskPlacement(p, *mask, parentDevice)), ex, ey));
    box = roundOut(box.intersection(p.bounds));
    if (box.isEmpty() || !touches(p, box))
        return;

    SurfacePtr s = isolationSurface(box);
    {
        ContextPtr c(cairo_create(s.get()));
        Pass inner = p;
        inner.cr = c.get();
        inner.clip = box;
        inner.bounds = box;
        inner.regions = nullptr; // filters spread what lies outside the repainted pieces into them
        drawBody(inner, o, device, 1.0);

        if (maskUsable) {
            SurfacePtr ms = isolationSurface(box);
            {
                ContextPtr mc(cairo_create(ms.get()));
                Pass mp = inner;
                mp.cr = mc.get();
                mp.masksInUse.push_back(mask.get());
                drawBody(mp, *mask, maskPlacement(p, *mask, parentDevice), 1.0);
            }
            cairo_set_operator(c.get(), CAIRO_OPERATOR_DEST_IN);
            cairo_identity_matrix(c.get());
            cairo_set_source_surface(c.get(), ms.get(), 0, 0);
            cairo_paint(c.get());
        }
    }
    cairo_surface_flush(s.get());

    if (!ct.isAlphaOnly())
        ct.applyToSurface(s.get());
    for (const auto& f : filters)
        f.apply(s.get(), scaleX(device), scaleY(device), p.qs.maxGlowPasses);

    cairo_save(p.cr);
    cairo_identity_matrix(p.cr);
    cairo_set_source_surface(p.cr, s.get(), 0, 0);
    paint(p.cr, alpha);
    cairo_restore(p.cr);
}

// Everything that decides a cached subtree's pixels, apart from where it is on the device.
std::uint64_t subtreeSignature(std::uint64_t h, const DisplayObject& o, bool top)
{
    h = mix(mix(h, static_cast<const void*>(&o)), o.contentRevision());
    h = mix(h, std::uint64_t(o.visible() ? 1 : 0));
    if (!top) {
        const Matrix m = o.transform();
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
            h = mix(h, v);
        h = effectsSignature(h, o, o.alpha(), o.filters(), o.colorTransform());
    }
    if (dynamic_cast<const Bitmap*>(&o))
        h = mix(h, BitmapData::globalRevision());
    if (!top)
        if (const auto mask = o.mask())
            h = subtreeSignature(mix(h, std::uint64_t(5)), *mask, false);
    if (const DisplayObjectContainer* container = o.asContainer()) {
        h = mix(h, std::uint64_t(container->children().size()));
        for (const auto& child : container->children())
            h = subtreeSignature(h, *child, false);
    }
    return h;
}

// A subtree that asks to be cached: its image (made afresh when something inside changed) blitted at
// a whole-pixel offset. False when it is too large to cache and must be drawn object by object.
bool drawCachedSubtree(Pass& p, const DisplayObject& o, const Matrix& device, double alpha)
{
    const Matrix linear{device.a, device.b, device.c, device.d, 0, 0};
    std::uint64_t sig = mix(mix(std::uint64_t(7), std::uint64_t(p.quality)), mix(mix(linear.a, linear.b), linear.c));
    sig = subtreeSignature(mix(sig, linear.d), o, true);
    SubtreeCache::Entry* e = p.subtrees->find(o, sig);
    if (!e) {
        SubtreeCache::Entry& made = p.subtrees->store(o, sig);
        Pass q = p;
        q.damage = nullptr;
        q.regions = nullptr;
        q.caching = &o;
        q.group = 0;
        q.reachX = q.reachY = 0;
        q.role = 0;
        // Masks inside that sit in the display list are placed from the root: the root is mapped so
        // that the object's own space lands on the image.
        q.rootToDevice = o.concatenatedMatrix().inverted().then(linear);
        q.bounds = q.clip = {-SubtreeCache::MAX_PIXELS, -SubtreeCache::MAX_PIXELS, 2 * SubtreeCache::MAX_PIXELS,
                             2 * SubtreeCache::MAX_PIXELS};
        const Rectangle box = roundOut(subtreeBox(q, o, linear));
        if (box.width * box.height > SubtreeCache::MAX_PIXELS) {
            made.tooLarge = true;
        } else if (!box.isEmpty()) {
            SurfacePtr s = isolationSurface(box);
            {
                ContextPtr c(cairo_create(s.get()));
                q.cr = c.get();
                q.clip = q.bounds = box;
                drawBody(q, o, linear, 1.0);
            }
            cairo_surface_flush(s.get());
            made.surface = std::move(s);
            made.box = box;
        }
        e = &made;
    }
    if (e->tooLarge)
        return false;
    if (!e->surface)
        return true;
    const double tx = std::floor(device.tx + 0.5), ty = std::floor(device.ty + 0.5);
    const Rectangle placed{tx + e->box.x, ty + e->box.y, e->box.width, e->box.height};
    if (p.damage) {
        DrawRecord r;
        r.form = 3;
        r.object = &o;
        r.role = p.role;
        r.revision = sig;
        r.matrix = {linear.a, linear.b, linear.c, linear.d, tx, ty};
        r.alpha = alpha;
        r.group = p.group;
        r.box = grow(p.limited ? placed.intersection(p.limit) : placed, p.reachX, p.reachY);
        if (!r.box.isEmpty())
            p.damage->record(r, o.weak_from_this());
        return true;
    }
    if (!touches(p, placed))
        return true;
    cairo_save(p.cr);
    cairo_identity_matrix(p.cr);
    cairo_set_source_surface(p.cr, e->surface.get(), tx, ty);
    paint(p.cr, alpha);
    cairo_restore(p.cr);
    return true;
}

void drawObject(Pass& p, const DisplayObject& o, const Matrix& parentDevice, double alphaMul)
{
    if (!o.visible() || o.isMask())
        return;
    const ColorTransform ct = o.colorTransform();
    double alpha = alphaMul * o.alpha();
    if (ct.isAlphaOnly())
        alpha *= ct.alphaMultiplier;
    if (!(alpha > 0))
        return;
    alpha = std::min(alpha, 1.0);
    const Matrix device = o.transform().then(parentDevice);

    if (!ct.isAlphaOnly() || o.mask() || !o.filters().empty()) {
        drawIsolated(p, o, device, parentDevice, alpha);
        return;
    }
    if (const DisplayObjectContainer* container = o.asContainer(); alpha < 1 && container) {
        // Overlapping parts of a translucent container must not show through each other; with a
        // single part the alpha can go down to it instead.
        const auto& children = container->children();
        int parts = 0;
        for (const auto& child : children)
            if (child->visible() && !child->isMask() && child->alpha() > 0)
                ++parts;
        if (parts > 1 || (parts == 1 && !o.contentBounds(true).isEmpty())) {
            Pass inner = p;
            if (p.damage) {
                inner.group = mix(mix(mix(p.group, std::uint64_t(1)), static_cast<const void*>(&o)), alpha);
                drawBody(inner, o, device, 1.0);
                return;
            }
            Rectangle box = roundOut((p.cache ? subtreeBox(p, o, device) : p.clip).intersection(p.clip));
            if (box.isEmpty() || !touches(p, box))
                return;
            cairo_t* cr = p.cr;
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_rectangle(cr, box.x, box.y, box.width, box.height);
            cairo_clip(cr);
            cairo_push_group(cr);
            inner.clip = box;
            drawBody(inner, o, device, 1.0);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
            cairo_restore(cr);
            return;
        }
    }
    drawBody(p, o, device, alpha);
}

// Marks a target with the frame it holds, so a new surface that happens to get a freed one's
// address is never taken for it.
const cairo_user_data_key_t TARGET_TAG{};

std::uintptr_t targetTag(cairo_surface_t* s)
{
    return reinterpret_cast<std::uintptr_t>(cairo_surface_get_user_data(s, &TARGET_TAG));
}

// The pixels of dest a draw may touch: all of them, or those of the clip; none once disposed.
Rectangle drawBox(const BitmapData& dest, const Rectangle* clip)
{
    if (dest.disposed())
        return {};
    Rectangle box = dest.rect();
    if (clip)
        box = roundOut(box.intersection(*clip));
    return box;
}

std::uintptr_t newTag()
{
    static std::uintptr_t next = 0;
    return ++next;
}

} // namespace

bool Renderer::render(Stage& stage, cairo_surface_t* target, bool force)
{
    if (!target || cairo_surface_status(target) != CAIRO_STATUS_SUCCESS)
        return false;
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    const bool sameTarget = _hasLast && _lastStage == &stage && _lastTarget == target &&
                            targetTag(target) == _lastTag && _lastWidth == w && _lastHeight == h;
    if (!force && sameTarget && _lastRevision == stage.revision() &&
        _lastBitmapRevision == BitmapData::globalRevision() && !_cache.unsettled())
        return false;

    Pass p;
    p.quality = stage.quality();
    p.qs = qualitySettings(p.quality);
    p.cache = &_cache;
    p.subtrees = &_subtrees;
    p.bounds = p.clip = {0, 0, double(w), double(h)};

    // Find what changed since the frame before; a still screen paints nothing.
    _damage.beginFrame();
    Pass walk = p;
    walk.damage = &_damage;
    drawObject(walk, stage, {}, 1.0);
    std::vector<Rectangle> damage = _damage.endFrame();

    bool full = force || !sameTarget || stage.color() != _lastColor || stage.quality() != _lastQuality;
    Rectangle dirtyBox;
    double dirtyArea = 0;
    for (auto& r : damage) {
        r = r.intersection(p.bounds);
        dirtyBox = dirtyBox.united(r);
        dirtyArea += r.width * r.height;
    }
    std::erase_if(damage, [](const Rectangle& r) { return r.isEmpty(); });
    // Past a point one full paint is cheaper than many overlapping pieces.
    if (dirtyArea > 0.6 * w * h || damage.size() > 64)
        full = true;

    if (!sameTarget) {
        _lastTag = newTag();
        cairo_surface_set_user_data(target, &TARGET_TAG, reinterpret_cast<void*>(_lastTag), nullptr);
    }
    _hasLast = true;
    _lastStage = &stage;
    _lastTarget = target;
    _lastWidth = w;
    _lastHeight = h;
    _lastRevision = stage.revision();
    _lastBitmapRevision = BitmapData::globalRevision();
    _lastColor = stage.color();
    _lastQuality = stage.quality();
    if (!full && damage.empty()) {
        _cache.endFrame();
        _subtrees.endFrame();
        return false;
    }

    {
        ContextPtr owner(cairo_create(target));
        cairo_t* cr = owner.get();
        if (!full) {
            for (const auto& r : damage)
                cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_clip(cr);
            p.clip = dirtyBox;
            p.regions = &damage;
        }
        const std::uint32_t bg = stage.color();
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        p.cr = cr;
        drawObject(p, stage, {}, 1.0);
    }
    cairo_surface_flush(target);

    _cache.endFrame();
    _subtrees.endFrame();
    ++_framesDrawn;
    _lastDamage = full ? p.bounds.width * p.bounds.height : dirtyArea;
    if (full)
        _lastRegions.assign(1, p.bounds);
    else
        _lastRegions = std::move(damage);
    return true;
}

void Renderer::drawInto(BitmapData& dest, const DisplayObject& source, const Matrix& matrix, const Rectangle* clip,
                        StageQuality quality, bool smoothing)
{
    const Rectangle box = drawBox(dest, clip);
    if (box.isEmpty())
        return;

    {
        ContextPtr cr(cairo_create(dest.surface()));
        cairo_rectangle(cr.get(), box.x, box.y, box.width, box.height);
        cairo_clip(cr.get());
        Pass p;
        p.cr = cr.get();
        p.quality = quality;
        p.qs = qualitySettings(quality);
        p.bounds = p.clip = box;
        p.forceSmoothing = smoothing;
        p.rootToDevice = source.concatenatedMatrix().inverted().then(matrix);
        // The source as if it had no transform, alpha, effects or visibility of its own.
        drawBody(p, source, matrix, 1.0);
    }
    dest.markDirty();
}

void Renderer::drawInto(BitmapData& dest, const DisplayObject& source, const Matrix& matrix,
                        const ColorTransform& colorTransform, const Rectangle* clip, StageQuality quality,
                        bool smoothing)
{
    if (colorTransform.isIdentity()) {
        drawInto(dest, source, matrix, clip, quality, smoothing);
        return;
    }
    const Rectangle box = drawBox(dest, clip);
    if (box.isEmpty())
        return;
    BitmapData layer(int(box.width), int(box.height), true, 0);
    drawInto(layer, source, matrix.then(Matrix::translation(-box.x, -box.y)), nullptr, quality, smoothing);
    colorTransform.applyToSurface(layer.surface());
    {
        ContextPtr cr(cairo_create(dest.surface()));
        cairo_set_source_surface(cr.get(), layer.surface(), box.x, box.y);
        cairo_rectangle(cr.get(), box.x, box.y, box.width, box.height);
        cairo_fill(cr.get());
    }
    dest.markDirty(box);
}

bool Renderer::writePng(Stage& stage, const std::string& path)
{
    if (stage.stageWidth() <= 0 || stage.stageHeight() <= 0)
        return false;
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage.stageWidth(), stage.stageHeight()));
    Renderer r;
    r.render(stage, s.get(), true);
    return writePng(s.get(), path);
}

bool Renderer::writePng(cairo_surface_t* image, const std::string& path)
{
    if (!image)
        return false;
    cairo_surface_flush(image);
    return cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Renderer::reset()
{
    _cache.clear();
    _subtrees.clear();
    _damage.reset();
    _hasLast = false;
}

} // namespace platform
