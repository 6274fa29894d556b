/*
 * Turns an element into a display object, or bakes a vector element into a Graphics. create()
 * leaves the placement to its caller, while addTo() works it into the path, gradient, stroke and
 * alpha, since a path added to a Graphics has no display object of its own to carry it.
 */
#include "platform/library/SymbolElement.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/library/SvgImage.h"
#include "platform/library/SymbolDefinition.h"
#include "platform/timeline/MovieClip.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// The placement's rotation is in degrees, so 90 becomes about 1.571 radians. The offset comes last
// so that it is neither scaled nor turned.
Matrix placementMatrix(const TimelinePlacement& p)
{
    Matrix m;
    m.scale(p.scaleX, p.scaleY);
    m.rotate(p.rotation * std::numbers::pi / 180.0);
    m.translate(p.x, p.y);
    return m;
}

// Moving the control points along with the end points is enough, because an affine map of a cubic
// is the cubic through the mapped points.
PathData transformed(const PathData& path, const Matrix& m)
{
    PathData out;
    for (const auto& s : path.segments()) {
        switch (s.kind) {
        case PathSegment::Kind::Move:
            out.moveTo(m.transformPoint(s.p));
            break;
        case PathSegment::Kind::Line:
            out.lineTo(m.transformPoint(s.p));
            break;
        case PathSegment::Kind::Cubic:
            out.cubicTo(m.transformPoint(s.c1), m.transformPoint(s.c2), m.transformPoint(s.p));
            break;
        case PathSegment::Kind::Close:
            out.close();
            break;
        }
    }
    return out;
}

} // namespace

std::shared_ptr<DisplayObject> SymbolElement::create() const
{
    switch (type) {
    case Type::Vector: {
        auto shape = std::make_shared<Shape>();
        shape->graphics().addPath(path, fill, stroke);
        return shape;
    }
    case Type::Text: {
        auto field = std::make_shared<TextField>();
        field->setFormat(format);
        field->setMultiline(multiline);
        field->setWordWrap(wordWrap);
        field->setSize(boxWidth, boxHeight);
        field->setText(text);
        return field;
    }
    case Type::Image:
        return std::make_shared<Bitmap>(bitmap, PixelSnapping::Auto, smoothing);
    case Type::Svg:
        return std::make_shared<SvgImage>(svg, width, height);
    case Type::Instance: {
        auto object = symbol->createDisplayObject();
        // Frame 0 leaves the clip as it was made. For a symbol that is not a clip the cast gives
        // null and the start frame is ignored.
        if (startFrame > 0)
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(object)) {
                // The jump has to keep the symbol's own state, or a stopped clip would start
                // playing.
                if (symbol->stopped())
                    clip->gotoAndStop(startFrame);
                else
                    clip->gotoAndPlay(startFrame);
            }
        if (object && colorTransform)
            object->setColorTransform(*colorTransform);
        // Each instance gets a mask object of its own, so instances of one element do not share
        // it.
        if (object && maskSymbol)
            object->setMask(maskSymbol->createDisplayObject());
        return object;
    }
    }
    return nullptr;
}

void SymbolElement::addTo(Graphics& graphics) const
{
    Matrix m = placementMatrix(placement);
    // Copies, because the element is const and must keep its own styles for later use.
    std::optional<FillStyle> f = fill;
    std::optional<StrokeStyle> s = stroke;
    if (f) {
        // A fill alpha of 0.5 under a placement alpha of 0.5 gives 0.25.
        f->alpha *= placement.alpha;
        if (f->gradient) {
            auto& g = *f->gradient;
            g.start = m.transformPoint(g.start);
            g.end = m.transformPoint(g.end);
            g.center = m.transformPoint(g.center);
            g.focus = m.transformPoint(g.focus);
            // A radius is one number, so an uneven scale is averaged through the determinant: 4 by
            // 1 gives a factor of 2. A mirrored placement has a negative determinant, hence fabs
            // before the root.
            g.radius *= std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        }
    }
    if (s) {
        s->alpha *= placement.alpha;
        // The same average factor as for the radius, so a width of 3 under a scale of 4 by 1
        // becomes 6.
        s->width *= std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    }
    graphics.addPath(transformed(path, m), f, s);
}

} // namespace platform
