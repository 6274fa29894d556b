/*
 * Places the nodes of the display tree, measures and hit-tests them, and carries events along
 * their ancestor chain. Setters that alter the picture end in invalidate(), which climbs to the
 * topmost ancestor and bumps the revision there if it is the stage. The matrix and the scale,
 * rotation and shear fields describe one placement, so component setters go through
 * rebuildMatrix() and setTransform() derives the components back. Bounds and shape hits recurse
 * through containers, with contentBounds() and hitContent() supplying each node's own part. A mask
 * link has two ends, a shared pointer to the mask and a raw one back, which have to change
 * together.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform {

namespace {

// std::fmod keeps the sign of its input, so r lies strictly between -360 and 360 and a single
// correction is enough: 270 becomes -90, -180 becomes 180, and 540 becomes 180.
double normaliseDegrees(double deg)
{
    // setTransform() passes angles derived from an unfiltered matrix, and fmod of an infinity
    // would be NaN.
    if (!std::isfinite(deg))
        return 0;
    double r = std::fmod(deg, 360.0);
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    return r;
}

// Exact at quarter turns, so an unrotated or right-angled object keeps a clean matrix.
void sinCosDegrees(double deg, double& s, double& c)
{
    double q = deg / 90.0;
    // The exact zeros matter beyond tidiness: setWidth() and setHeight() compare the cosine with
    // 0, which std::cos of a rounded pi/2 would miss.
    if (q == std::floor(q)) {
        // The inner remainder can be negative, so 4 is added and the remainder taken again to land
        // in 0..3. For -90, q is -1 and k is 3, giving sine -1 and cosine 0.
        int k = static_cast<int>(std::fmod(std::fmod(q, 4.0) + 4.0, 4.0));
        static constexpr double SIN[4] = {0, 1, 0, -1};
        static constexpr double COS[4] = {1, 0, -1, 0};
        s = SIN[k];
        c = COS[k];
        return;
    }
    double r = deg * std::numbers::pi / 180.0;
    s = std::sin(r);
    c = std::cos(r);
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    // The back pointer is raw and the mask may outlive its owner, so it has to be cleared here.
    // The reverse cannot happen, since an owner keeps its mask alive.
    if (_mask && _mask->_maskOwner == this)
        _mask->_maskOwner = nullptr;
}

// --- transform -----------------------------------------------------------------------------------

void DisplayObject::rebuildMatrix()
{
    // The x axis turns by the rotation and the y axis by rotation plus shear; tx and ty are left
    // alone. With rotation 90, scaleX 2, scaleY 1 and no shear, a and d are 0, b is 2 and c is -1.
    double sx, cx, sy, cy;
    sinCosDegrees(_rotation, sx, cx);
    sinCosDegrees(_rotation + _shear, sy, cy);
    _matrix.a = _scaleX * cx;
    _matrix.b = _scaleX * sx;
    _matrix.c = -_scaleY * sy;
    _matrix.d = _scaleY * cy;
    invalidate();
}

// Non-finite values (a division by zero upstream) are ignored rather than poisoning every bound and
// hit test below the object.
void DisplayObject::setX(double v)
{
    if (!std::isfinite(v) || _matrix.tx == v)
        return;
    _matrix.tx = v;
    invalidate();
}

void DisplayObject::setY(double v)
{
    if (!std::isfinite(v) || _matrix.ty == v)
        return;
    _matrix.ty = v;
    invalidate();
}

void DisplayObject::setScaleX(double v)
{
    if (!std::isfinite(v))
        return;
    // Zero is accepted and collapses the axis. The rotation lives in its own field, so a later
    // non-zero scale brings back the old orientation.
    _scaleX = v;
    rebuildMatrix();
}

void DisplayObject::setScaleY(double v)
{
    if (!std::isfinite(v))
        return;
    _scaleY = v;
    rebuildMatrix();
}

void DisplayObject::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    // The shear is kept, so a skewed object turns as a whole. Setting 450 reads back as 90.
    _rotation = normaliseDegrees(degrees);
    rebuildMatrix();
}

void DisplayObject::setTransform(const Matrix& m)
{
    // Stored as given rather than rebuilt from the components below, which would add rounding.
    _matrix = m;
    double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    // A mirrored matrix is read as a negative scaleX, the usual way to flip an object.
    if (m.a * m.d - m.b * m.c < 0)
        sx = -sx;
    double xAngle = 0;
    double yAngle = 0;
    // Dividing by the signed scale takes the flip out before the angle is measured. With a = -1
    // and d = 1 the result is scaleX -1 and rotation 0; with a = 1 and d = -1 it is scaleX -1 and
    // rotation 180.
    if (sx != 0)
        xAngle = std::atan2(m.b / sx, m.a / sx) * 180.0 / std::numbers::pi;
    if (sy != 0)
        yAngle = std::atan2(-m.c / sy, m.d / sy) * 180.0 / std::numbers::pi;
    // A collapsed axis has no direction of its own, so it borrows the other's angle and the shear
    // comes out as 0. If both are collapsed, both angles stay 0.
    if (sx == 0)
        xAngle = yAngle;
    if (sy == 0)
        yAngle = xAngle;
    _scaleX = sx;
    _scaleY = sy;
    _rotation = normaliseDegrees(xAngle);
    _shear = normaliseDegrees(yAngle - xAngle);
    invalidate();
}

Matrix DisplayObject::concatenatedMatrix() const
{
    // Parents are appended from the nearest outwards, and the topmost ancestor's own matrix is
    // part of the product.
    Matrix m = _matrix;
    for (const DisplayObject* p = _parent; p; p = p->_parent)
        m.concat(p->_matrix);
    return m;
}

Matrix DisplayObject::matrixTo(const DisplayObject& targetSpace) const
{
    // These two shortcuts avoid a matrix inversion, so the common cases pick up no rounding and
    // still work when an ancestor is scaled to 0.
    if (&targetSpace == this)
        return {};
    if (&targetSpace == _parent)
        return _matrix;
    // Goes up to the root and back down into the target. Ancestors shared by both cancel out,
    // which presumes that the two objects have the same root.
    return concatenatedMatrix().then(targetSpace.concatenatedMatrix().inverted());
}

double DisplayObject::width() const
{
    // Measured from the content on each call, not stored. A 100 by 50 box turned by 90 degrees
    // reports a width of 50.
    return boundsIn(_matrix, true).width;
}

double DisplayObject::height() const
{
    return boundsIn(_matrix, true).height;
}

// The parent-space width of the local box is |a|*w + |c|*h; solving that for scaleX keeps the other
// components, rotation and skew included. Exact for a single piece of content, close for groups.
void DisplayObject::setWidth(double v)
{
    Rectangle local = boundsIn({}, true);
    if (local.width <= 0 || !std::isfinite(v) || v < 0)
        return;
    double s, c;
    sinCosDegrees(_rotation, s, c);
    // At a quarter turn scaleX affects the height alone, so no value of it can produce the
    // requested width.
    if (c == 0)
        return;
    // The share of the width that comes from the y axis is taken off first. For a 100 by 50 box at
    // 60 degrees with scaleY 1 that share is about 43.3, so a width of 143.3 leaves 100 / (0.5 *
    // 100), a scaleX of 2. A width smaller than the share gives scale 0.
    double rest = std::fabs(_matrix.c) * local.height;
    double magnitude = std::max(0.0, v - rest) / (std::fabs(c) * local.width);
    setScaleX(_scaleX < 0 ? -magnitude : magnitude);
}

void DisplayObject::setHeight(double v)
{
    Rectangle local = boundsIn({}, true);
    if (local.height <= 0 || !std::isfinite(v) || v < 0)
        return;
    double s, c;
    // The y axis carries the shear as well, so its angle decides how much scaleY adds to the
    // height.
    sinCosDegrees(_rotation + _shear, s, c);
    if (c == 0)
        return;
    double rest = std::fabs(_matrix.b) * local.width;
    double magnitude = std::max(0.0, v - rest) / (std::fabs(c) * local.height);
    setScaleY(_scaleY < 0 ? -magnitude : magnitude);
}

// --- appearance ----------------------------------------------------------------------------------

void DisplayObject::setAlpha(double v)
{
    // Comparisons with NaN are false, so clamp would let it through. Infinities are clamped to 0
    // or 1 like other values.
    if (std::isnan(v))
        v = 0;
    v = std::clamp(v, 0.0, 1.0);
    if (_alpha == v)
        return;
    _alpha = v;
    invalidate();
}

void DisplayObject::setVisible(bool v)
{
    if (_visible == v)
        return;
    _visible = v;
    invalidate();
}

void DisplayObject::setName(std::string n)
{
    // A name is not drawn, so the stage revision stays as it is.
    _name = std::move(n);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m)
{
    if (m.get() == this)
        throw std::invalid_argument("a display object cannot be its own mask");
    if (m == _mask)
        return;
    // The released mask becomes an ordinary object again, drawn and hit in its own right, so its
    // own stage needs a new revision too.
    if (_mask && _mask->_maskOwner == this) {
        _mask->_maskOwner = nullptr;
        _mask->invalidate();
    }
    // An object masks one other at a time: taking it over releases the previous owner's use.
    if (m && m->_maskOwner && m->_maskOwner != this) {
        DisplayObject* previous = m->_maskOwner;
        // The parameter m still holds a reference, so this reset cannot destroy the object being
        // taken over.
        previous->_mask.reset();
        previous->invalidate();
    }
    _mask = std::move(m);
    if (_mask)
        _mask->_maskOwner = this;
    invalidate();
}

void DisplayObject::setFilters(std::vector<GlowFilter> f)
{
    _filters = std::move(f);
    invalidate();
}

void DisplayObject::setColorTransform(const ColorTransform& ct)
{
    if (_colorTransform == ct)
        return;
    _colorTransform = ct;
    invalidate();
}

void DisplayObject::setCacheAsBitmap(bool v)
{
    _cacheAsBitmap = v;
}

// --- tree ----------------------------------------------------------------------------------------

const DisplayObject& DisplayObject::topmostAncestor() const
{
    const DisplayObject* o = this;
    while (o->_parent)
        o = o->_parent;
    return *o;
}

Stage* DisplayObject::stage() const
{
    const DisplayObject& root = topmostAncestor();
    // The flag marks the root as a stage, which makes the static cast valid. The ancestor walk is
    // const so that const methods can share it, hence the const_cast.
    return root._isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(&root)) : nullptr;
}

void DisplayObject::invalidate()
{
    // A mask kept outside the display list still changes what its owner shows, so follow the owner
    // (a few hops at most, in case two objects mask each other).
    const DisplayObject* o = this;
    // Each hop climbs to a root and then jumps to whatever that root masks. A detached tree whose
    // root masks nothing ends the loop, so changes made off stage bump no revision.
    for (int hops = 0; o && hops < 8; ++hops) {
        const DisplayObject& root = o->topmostAncestor();
        if (root._isStage) {
            static_cast<Stage&>(const_cast<DisplayObject&>(root)).bumpRevision();
            return;
        }
        o = root._maskOwner;
    }
}

void DisplayObject::invalidateContent()
{
    // Counted even off stage, where invalidate() finds nothing to bump, so a raster cached under
    // the old number is not reused later.
    ++_contentRevision;
    invalidate();
}

std::uint64_t DisplayObject::contentRevision() const
{
    return _contentRevision;
}

// --- geometry ------------------------------------------------------------------------------------

void DisplayObject::collectBounds(const Matrix& toSpace, bool includeStrokes, Rectangle& acc, bool& any) const
{
    // An empty box is skipped instead of united, so a plain container does not pull its origin
    // into the result.
    Rectangle own = contentBounds(includeStrokes);
    if (!own.isEmpty()) {
        acc = acc.united(toSpace.transformRect(own));
        // Set from the local box, so content scaled down to nothing still counts as content.
        any = true;
    }
    if (const DisplayObjectContainer* container = asContainer()) {
        // Masks among the children are measured like the rest, and a mask does not trim the box of
        // the object it clips.
        for (const auto& child : container->children())
            child->collectBounds(child->_matrix.then(toSpace), includeStrokes, acc, any);
    }
}

Rectangle DisplayObject::boundsIn(const Matrix& toSpace, bool includeStrokes) const
{
    Rectangle acc;
    bool any = false;
    collectBounds(toSpace, includeStrokes, acc, any);
    if (!any) {
        // With the object's own matrix this is its x and y.
        Point o = toSpace.transformPoint({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return acc;
}

Rectangle DisplayObject::getBounds(const DisplayObject& targetSpace) const
{
    return boundsIn(matrixTo(targetSpace), true);
}

Rectangle DisplayObject::getRect(const DisplayObject& targetSpace) const
{
    return boundsIn(matrixTo(targetSpace), false);
}

Point DisplayObject::localToGlobal(const Point& p) const
{
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const
{
    return concatenatedMatrix().inverted().transformPoint(p);
}

bool DisplayObject::maskCovers(const Point& rootPoint) const
{
    if (!_mask)
        return true;
    const DisplayObject& m = *_mask;
    // A mask in the display list sits where it is; one outside it sits in this object's parent's space.
    Matrix maskToRoot =
        m._parent ? m.concatenatedMatrix() : (_parent ? m._matrix.then(_parent->concatenatedMatrix()) : m._matrix);
    Point local;
    // If the point has no counterpart in the mask's space, as when the mask is scaled to 0, the
    // mask covers nothing and its owner is not hit.
    if (!maskToRoot.toLocal(rootPoint, local))
        return false;
    // Passing false lets hidden parts of a mask keep clipping.
    return m.shapeHitLocal(rootPoint, local, false);
}

bool DisplayObject::shapeHitLocal(const Point& rootPoint, const Point& local, bool respectVisible) const
{
    // Tested before the children, because a mask clips the whole subtree. The root-space point
    // travels down with the local one since a mask may sit in another branch, where the local
    // point means nothing.
    if (!maskCovers(rootPoint))
        return false;
    if (const DisplayObjectContainer* container = asContainer()) {
        const auto& kids = container->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const DisplayObject& child = **it;
            // Only children are tested for being masks, not the starting object, so maskCovers()
            // can start from an object that is itself a mask.
            if (child.isMask() || (respectVisible && !child._visible))
                continue;
            Point cl;
            if (child._matrix.toLocal(local, cl) && child.shapeHitLocal(rootPoint, cl, respectVisible))
                return true;
        }
    }
    return hitContent(local);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const
{
    // The box test ignores masks; the shape test below honours them.
    if (!shapeFlag)
        return getBounds(topmostAncestor()).contains(x, y);
    Point root{x, y};
    Point local;
    if (!concatenatedMatrix().toLocal(root, local))
        return false;
    return shapeHitLocal(root, local, false);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    // Each box is measured in its own root's space, so the answer is meaningful when both objects
    // share a root.
    return getBounds(topmostAncestor()).intersects(other.getBounds(other.topmostAncestor()));
}

double DisplayObject::mouseX() const
{
    // Off stage there is no router to ask, so the static last known position stands in.
    Stage* s = stage();
    return globalToLocal(s ? s->input().position() : InputRouter::lastKnownPosition()).x;
}

double DisplayObject::mouseY() const
{
    Stage* s = stage();
    return globalToLocal(s ? s->input().position() : InputRouter::lastKnownPosition()).y;
}

// --- content hooks -------------------------------------------------------------------------------

Rectangle DisplayObject::contentBounds(bool) const
{
    return {};
}

bool DisplayObject::hitContent(const Point&) const
{
    return false;
}

void DisplayObject::drawContent(cairo_t*, const RenderOptions&) const {}

// --- tweens --------------------------------------------------------------------------------------

double DisplayObject::tweenValue(std::string_view p) const
{
    // Names are matched exactly, case included. Width and height measure the content at each read,
    // unlike the stored values.
    if (p == "x")
        return x();
    if (p == "y")
        return y();
    if (p == "scaleX")
        return scaleX();
    if (p == "scaleY")
        return scaleY();
    if (p == "alpha")
        return alpha();
    if (p == "rotation")
        return rotation();
    if (p == "width")
        return width();
    if (p == "height")
        return height();
    throw std::invalid_argument("a display object has no tweenable property \"" + std::string(p) + "\"");
}

void DisplayObject::setTweenValue(std::string_view p, double v)
{
    // Going through the setters keeps their checks, and a subclass that overrides setWidth() or
    // setHeight() is tweened its own way.
    if (p == "x")
        setX(v);
    else if (p == "y")
        setY(v);
    else if (p == "scaleX")
        setScaleX(v);
    else if (p == "scaleY")
        setScaleY(v);
    else if (p == "alpha")
        setAlpha(v);
    else if (p == "rotation")
        setRotation(v);
    else if (p == "width")
        setWidth(v);
    else if (p == "height")
        setHeight(v);
    else
        throw std::invalid_argument("a display object has no tweenable property \"" + std::string(p) + "\"");
}

// --- events --------------------------------------------------------------------------------------

bool DisplayObject::dispatchEvent(Event& event)
{
    // The path is fixed now; every node on it stays alive until the dispatch returns.
    std::vector<DisplayObject*> path;
    std::vector<std::shared_ptr<EventDispatcher>> keep;
    // Locking a weak pointer yields null for an object not owned by a shared_ptr, where
    // shared_from_this() would throw, so such an object can still dispatch.
    keep.push_back(weak_from_this().lock());
    for (DisplayObject* p = _parent; p; p = p->_parent) {
        // Stored nearest parent first: capture walks the list backwards and bubbling walks it
        // forwards.
        path.push_back(p);
        keep.push_back(p->weak_from_this().lock());
    }

    event.beginDispatch(this);
    bool bubbles = event.bubbles();
    if (bubbles) {
        event.setPhase(EventPhase::Capturing);
        for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it)
            (*it)->invokeListeners(event, true);
    }
    // The stage as target still runs its capture listeners, so a capture listener on the stage hears
    // every release and key, wherever it lands.
    if (_isStage && !event.propagationStopped()) {
        // The stage has no parent, so its path is empty and these listeners do not run a second
        // time.
        event.setPhase(EventPhase::Capturing);
        invokeListeners(event, true);
    }
    // Stopping propagation during capture keeps the event from the target as well.
    if (!event.propagationStopped()) {
        event.setPhase(EventPhase::AtTarget);
        invokeListeners(event, false);
    }
    if (bubbles) {
        event.setPhase(EventPhase::Bubbling);
        for (auto it = path.begin(); it != path.end() && !event.propagationStopped(); ++it)
            (*it)->invokeListeners(event, false);
    }
    // Phase and current target are cleared so that an event kept by a listener does not look as if
    // it were still in flight.
    event.setPhase(EventPhase::None);
    event.setCurrentTarget(nullptr);
    return !event.isDefaultPrevented();
}

} // namespace platform
