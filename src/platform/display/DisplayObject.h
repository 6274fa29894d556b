#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/graphics/ColorTransform.h"
#include "platform/graphics/GlowFilter.h"
#include "platform/graphics/RenderOptions.h"
#include "platform/tween/ITweenTarget.h"

#include "platform/graphics/CairoHandles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObjectContainer;
class Stage;
struct StageNotifier;
struct HitFinder;

// A node of the display list. Objects live in shared_ptr; a parent holds its children strongly and
// every back-reference (parent, mask owner) is raw.
//
// Transform: x, y, scaleX, scaleY and rotation (degrees) are kept as set, and the local matrix is made
// from them. Setting the matrix directly keeps it exactly (skew included) and derives the components
// from it, so copying one object's matrix onto another keeps rotation and skew.
//
// Events dispatched on a display object run capture (stage down to the target's parent), target and,
// for bubbling events, bubble phases over the path fixed when the dispatch starts. An event whose
// target is the stage also runs the stage's capture listeners, so "release anywhere" and capture-phase
// key listeners on the stage always hear it.
class DisplayObject : public EventDispatcher, public ITweenTarget {
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- transform -------------------------------------------------------------------------------
    double x() const { return _matrix.tx; }
    void setX(double v);
    double y() const { return _matrix.ty; }
    void setY(double v);
    double scaleX() const { return _scaleX; }
    void setScaleX(double v);
    double scaleY() const { return _scaleY; }
    void setScaleY(double v);
    // Degrees, normalised to (-180, 180].
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    // The local matrix (object space to parent space).
    Matrix transform() const { return _matrix; }
    void setTransform(const Matrix& m);
    // Object space to the space of the topmost ancestor (the stage when on stage).
    Matrix concatenatedMatrix() const;

    // Bounds in the parent's space; setting them scales the object (a text field resizes its box).
    double width() const;
    virtual void setWidth(double v);
    double height() const;
    virtual void setHeight(double v);

    // --- appearance --------------------------------------------------------------------------------
    // A real number in [0, 1], kept unquantised.
    double alpha() const { return _alpha; }
    void setAlpha(double v);
    bool visible() const { return _visible; }
    void setVisible(bool v);
    const std::string& name() const { return _name; }
    void setName(std::string n);

    // Another object whose filled area clips this one's rendering and hits. The mask itself is then
    // neither drawn nor hit. A mask that is not in the display list is placed in this object's parent's
    // space. Null removes the mask.
    std::shared_ptr<DisplayObject> mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> m);
    // True while some object uses this one as its mask.
    bool isMask() const { return _maskOwner != nullptr; }
    DisplayObject* maskOwner() const { return _maskOwner; }

    // Reading gives copies; assigning replaces the whole list. Filters count toward neither bounds nor hits.
    std::vector<GlowFilter> filters() const { return _filters; }
    void setFilters(std::vector<GlowFilter> f);
    ColorTransform colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& ct);
    // Stored as a render-cache hint; it makes no visible difference.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v);

    // --- tree --------------------------------------------------------------------------------------
    DisplayObjectContainer* parent() const { return _parent; }
    // The stage this object is on, or null while off stage.
    Stage* stage() const;
    // The topmost ancestor (this object when it has no parent).
    const DisplayObject& topmostAncestor() const;
    std::shared_ptr<DisplayObject> sharedDisplay() { return sharedAs<DisplayObject>(); }

    // --- geometry ----------------------------------------------------------------------------------
    // Axis-aligned box of this object's content and all its descendants (hidden ones too), strokes
    // included, in targetSpace's coordinates. Filters are excluded. With no content at all: a zero box
    // at this object's origin.
    Rectangle getBounds(const DisplayObject& targetSpace) const;
    // The same without strokes.
    Rectangle getRect(const DisplayObject& targetSpace) const;
    // Through the full affine chain, to and from the topmost ancestor's space (the stage's when on
    // stage, so detached subtrees work relative to their root).
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // The point is in the topmost ancestor's (stage) space. Without shapeFlag it tests the bounds; with
    // it, the drawn fill geometry of this object and its descendants. Visibility is ignored.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    // Strict overlap of the two objects' bounds in stage space.
    bool hitTestObject(const DisplayObject& other) const;
    // The last known pointer position in this object's space.
    double mouseX() const;
    double mouseY() const;

    // --- content hooks (own content only, local space) --------------------------------------------
    // An empty box means no content.
    virtual Rectangle contentBounds(bool includeStrokes) const;
    virtual bool hitContent(const Point& local) const;
    virtual void drawContent(cairo_t* cr, const RenderOptions& options) const;
    // This object as a container, or null when it holds no children.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    bool isContainer() const { return asContainer() != nullptr; }
    virtual bool isInteractive() const { return false; }

    // --- change tracking ---------------------------------------------------------------------------
    // Every visible mutation calls invalidate(), which bumps the revision of the stage above.
    void invalidate();
    // Changes whenever this object's own content changes (the renderer's raster cache key).
    virtual std::uint64_t contentRevision() const;
    // False for content that changes every frame (video): the renderer paints it straight, never
    // through a cached raster.
    virtual bool rasterCacheable() const { return true; }

    // --- tweens: "x", "y", "scaleX", "scaleY", "alpha", "rotation", "width", "height" --------------
    double tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

    bool dispatchEvent(Event& event) override;

protected:
    // Own content changed: bumps contentRevision, then invalidate().
    void invalidateContent();

private:
    friend class DisplayObjectContainer;
    friend class InputRouter;
    friend class Stage;
    friend struct StageNotifier;
    friend struct HitFinder;

    void rebuildMatrix();
    void collectBounds(const Matrix& toSpace, bool includeStrokes, Rectangle& acc, bool& any) const;
    Rectangle boundsIn(const Matrix& toSpace, bool includeStrokes) const;
    Matrix matrixTo(const DisplayObject& targetSpace) const;
    // The point (in the topmost ancestor's space) is inside this object's mask, or it has none.
    bool maskCovers(const Point& rootPoint) const;
    bool shapeHitLocal(const Point& rootPoint, const Point& local, bool respectVisible) const;

    Matrix _matrix;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0; // degrees
    double _shear = 0;    // degrees: the y axis's extra turn beyond the x axis's (skew)
    double _alpha = 1;
    bool _visible = true;
    bool _cacheAsBitmap = false;
    std::string _name;
    std::shared_ptr<DisplayObject> _mask;
    DisplayObject* _maskOwner = nullptr;
    std::vector<GlowFilter> _filters;
    ColorTransform _colorTransform;
    DisplayObjectContainer* _parent = nullptr;
    bool _isStage = false;
    bool _stageNotified = false; // addedToStage sent and removedFromStage not yet
    std::uint64_t _contentRevision = 0;
};

} // namespace platform
