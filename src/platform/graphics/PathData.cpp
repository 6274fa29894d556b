/*
 * Builds paths from SVG path data, arcs and basic shapes, and measures them or hands them to
 * cairo. Everything is reduced to four segment kinds: move, line, cubic and close; quadratics,
 * arcs and ellipses become cubics on the way in. The building methods share the current point and
 * the start of the subpath, so they must be called in drawing order, and the composite shapes go
 * through them to keep that state right. Parsing feeds the same methods and throws at the first
 * bad token.
 */
#include "platform/graphics/PathData.h"

#include <algorithm>
#include <cairo.h>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr double KAPPA = 0.5522847498307936; // 4/3 (sqrt 2 - 1): a quarter circle as one cubic

// A cursor over the text, which it only views, so the text must outlive the parser. number() and
// flag() also consume the whitespace and at most one comma behind them. peek() and take() do not
// check for the end; atEnd() or atNumber() has to come first.
class Parser {
public:
    explicit Parser(std::string_view d) : _d(d) {}

    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::invalid_argument("bad path data at offset " + std::to_string(_pos) + ": " + what);
    }

    void skipSpace()
    {
        while (_pos < _d.size() && isSpace(_d[_pos]))
            ++_pos;
    }
    void skipSeparator()
    {
        skipSpace();
        if (_pos < _d.size() && _d[_pos] == ',') {
            ++_pos;
            skipSpace();
        }
    }
    bool atEnd()
    {
        skipSpace();
        return _pos >= _d.size();
    }
    char peek() const { return _d[_pos]; }
    char take() { return _d[_pos++]; }

    bool atNumber()
    {
        skipSpace();
        if (_pos >= _d.size())
            return false;
        char c = _d[_pos];
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
    }

    double number()
    {
        skipSpace();
        std::size_t start = _pos;
        bool negative = false;
        // std::from_chars accepts no leading plus, so the sign is read by hand. The check below
        // then demands a digit or a point, which rejects a second sign as well as the "inf" and
        // "nan" that from_chars would take.
        if (_pos < _d.size() && (_d[_pos] == '-' || _d[_pos] == '+')) {
            negative = _d[_pos] == '-';
            ++_pos;
        }
        if (_pos >= _d.size() || !((_d[_pos] >= '0' && _d[_pos] <= '9') || _d[_pos] == '.')) {
            _pos = start;
            fail("expected a number");
        }
        double v = 0;
        // Reading stops at the first character that cannot continue the number, so packed data
        // needs no separators: "1-2" gives 1 and -2, and "1.5.5" gives 1.5 and 0.5.
        auto [end, ec] = std::from_chars(_d.data() + _pos, _d.data() + _d.size(), v, std::chars_format::general);
        if (ec != std::errc() || !std::isfinite(v)) {
            // Stepping back makes the reported offset point at the start of the number.
            _pos = start;
            fail("expected a number");
        }
        _pos = static_cast<std::size_t>(end - _d.data());
        skipSeparator();
        return negative ? -v : v;
    }

    // Arc flags are single digits and need no separator ("a5 5 0 01 10 10").
    bool flag()
    {
        skipSpace();
        if (_pos >= _d.size() || (_d[_pos] != '0' && _d[_pos] != '1'))
            fail("expected an arc flag");
        bool v = _d[_pos++] == '1';
        skipSeparator();
        return v;
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

    std::string_view _d;
    std::size_t _pos = 0;
};

void include(double& lo, double& hi, double v)
{
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

// Extremes of one coordinate of a cubic over t in (0, 1).
void cubicExtremes(double p0, double p1, double p2, double p3, double& lo, double& hi)
{
    // Coefficients of the derivative divided by 3, a*t^2 + b*t + c; its roots are where the
    // coordinate turns. For 0, 3, 3, 0 this gives a = 0, b = -6, c = 3, so t = 0.5 and the extreme
    // is 2.25, well short of the control value 3.
    double a = -p0 + 3 * p1 - 3 * p2 + p3;
    double b = 2 * (p0 - 2 * p1 + p2);
    double c = p1 - p0;
    auto at = [&](double t) {
        double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
    auto consider = [&](double t) {
        if (t > 0 && t < 1)
            include(lo, hi, at(t));
    };
    // Without the quadratic term the formula below would divide by zero. If b vanishes too, the
    // derivative is constant and there is no turning point to add.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            consider(-c / b);
        return;
    }
    double disc = b * b - 4 * a * c;
    // No real root: the coordinate runs one way only, and the end points, which the caller
    // includes itself, are the extremes.
    if (disc < 0)
        return;
    double s = std::sqrt(disc);
    consider((-b + s) / (2 * a));
    consider((-b - s) / (2 * a));
}

} // namespace

// Each round handles one segment. A letter sets the command, and bare numbers repeat the last one,
// so "M0 0 10 0 10 10" gives a move and two lines. The path is local, so a failure leaves the
// caller with no partial result.
PathData PathData::parse(std::string_view d)
{
    PathData path;
    Parser in(d);
    char command = 0;
    Point lastControl; // for S and T reflection
    char lastKind = 0; // 'C' or 'Q' when the previous segment leaves a reflectable control
    bool first = true;

    while (!in.atEnd()) {
        if (!in.atNumber()) {
            char c = in.take();
            if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) == std::string_view::npos)
                in.fail(std::string("unknown command '") + c + "'");
            command = c;
        } else if (command == 0 || command == 'Z' || command == 'z') {
            in.fail("a number without a command");
        }
        if (first && command != 'M' && command != 'm')
            in.fail("path data must start with a move");
        first = false;

        const bool rel = command >= 'a' && command <= 'z';
        // A copy, because the path's own current point moves as segments are added. All pairs of a
        // relative command count from the point where that command's segment began.
        const Point cur = path._current;
        auto abs = [&](double x, double y) { return rel ? Point{cur.x + x, cur.y + y} : Point{x, y}; };
        char kind = 0;

        switch (command) {
        case 'M':
        case 'm': {
            double x = in.number(), y = in.number();
            path.moveTo(abs(x, y));
            // Further pairs after a move are lines.
            command = rel ? 'l' : 'L';
            break;
        }
        case 'L':
        case 'l': {
            double x = in.number(), y = in.number();
            path.lineTo(abs(x, y));
            break;
        }
        case 'H':
        case 'h': {
            double x = in.number();
            // The other coordinate is taken over from the current point, which is absolute, so
            // only x is subject to rel.
            path.lineTo({rel ? cur.x + x : x, cur.y});
            break;
        }
        case 'V':
        case 'v': {
            double y = in.number();
            path.lineTo({cur.x, rel ? cur.y + y : y});
            break;
        }
        case 'C':
        case 'c': {
            double x1 = in.number(), y1 = in.number(), x2 = in.number(), y2 = in.number(), x = in.number(),
                   y = in.number();
            Point c2 = abs(x2, y2);
            path.cubicTo(abs(x1, y1), c2, abs(x, y));
            lastControl = c2;
            kind = 'C';
            break;
        }
        case 'S':
        case 's': {
            double x2 = in.number(), y2 = in.number(), x = in.number(), y = in.number();
            // The last control point mirrored through the current point continues the curve
            // smoothly: control (8, 4) at current point (10, 0) gives (12, -4). After anything but
            // a cubic command, the current point itself serves as control.
            Point c1 = lastKind == 'C' ? Point{2 * cur.x - lastControl.x, 2 * cur.y - lastControl.y} : cur;
            Point c2 = abs(x2, y2);
            path.cubicTo(c1, c2, abs(x, y));
            lastControl = c2;
            kind = 'C';
            break;
        }
        case 'Q':
        case 'q': {
            double x1 = in.number(), y1 = in.number(), x = in.number(), y = in.number();
            Point c = abs(x1, y1);
            path.quadTo(c, abs(x, y));
            lastControl = c;
            kind = 'Q';
            break;
        }
        case 'T':
        case 't': {
            double x = in.number(), y = in.number();
            Point c = lastKind == 'Q' ? Point{2 * cur.x - lastControl.x, 2 * cur.y - lastControl.y} : cur;
            path.quadTo(c, abs(x, y));
            // Storing the mirrored point lets a run of T commands reflect one from the next.
            lastControl = c;
            kind = 'Q';
            break;
        }
        case 'A':
        case 'a': {
            double rx = in.number(), ry = in.number(), rot = in.number();
            // Separate declarators are evaluated left to right, so the reads follow the order of
            // the text. As arguments of one call, their order would not be fixed.
            bool large = in.flag(), sweep = in.flag();
            double x = in.number(), y = in.number();
            path.arcTo(rx, ry, rot, large, sweep, abs(x, y));
            break;
        }
        case 'Z':
        case 'z':
            path.close();
            break;
        default:
            in.fail("unexpected data");
        }
        // Stays 0 for moves, lines, arcs and closes, so a following S or T does not mirror a stale
        // control point.
        lastKind = kind;
    }
    return path;
}

void PathData::moveTo(Point p)
{
    // Consecutive moves collapse: only the last one starts a subpath.
    if (!_segments.empty() && _segments.back().kind == PathSegment::Kind::Move)
        _segments.back().p = p;
    else
        _segments.push_back({PathSegment::Kind::Move, {}, {}, p});
    // The subpath start is remembered because a close returns the current point to it.
    _current = _subpathStart = p;
    _hasCurrent = true;
}

void PathData::lineTo(Point p)
{
    // Drawing with no current point starts at the origin. After a close the pen is back at the
    // subpath's start, and a move to it is stored so that the new subpath has its own beginning.
    if (!_hasCurrent)
        moveTo({0, 0});
    else if (!_segments.empty() && _segments.back().kind == PathSegment::Kind::Close)
        _segments.push_back({PathSegment::Kind::Move, {}, {}, _subpathStart});
    _segments.push_back({PathSegment::Kind::Line, {}, {}, p});
    _current = p;
}

void PathData::quadTo(Point c, Point p)
{
    // cubicTo would do this as well, but the current point is needed before that call.
    if (!_hasCurrent)
        moveTo({0, 0});
    Point p0 = _current;
    // The exact cubic form of a quadratic: each control lies two thirds of the way from an end
    // point to c. On one axis, ends 0 and 6 with control 3 give controls 2 and 4.
    cubicTo(p0 + (c - p0) * (2.0 / 3.0), p + (c - p) * (2.0 / 3.0), p);
}

void PathData::cubicTo(Point c1, Point c2, Point p)
{
    if (!_hasCurrent)
        moveTo({0, 0});
    else if (!_segments.empty() && _segments.back().kind == PathSegment::Kind::Close)
        _segments.push_back({PathSegment::Kind::Move, {}, {}, _subpathStart});
    _segments.push_back({PathSegment::Kind::Cubic, c1, c2, p});
    _current = p;
}

void PathData::arcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, Point p)
{
    if (!_hasCurrent)
        moveTo({0, 0});
    const Point p1 = _current;
    // Equal end points do not determine an ellipse, so the arc is dropped.
    if (p1 == p)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A flat ellipse degenerates to a straight line; this also keeps the divisions by the radii
    // below valid.
    if (rx == 0 || ry == 0) {
        lineTo(p);
        return;
    }
    // Endpoint to centre parameterisation, as the SVG implementation notes give it.
    const double phi = rotationDegrees * std::numbers::pi / 180.0;
    const double cs = std::cos(phi), sn = std::sin(phi);
    const double dx = (p1.x - p.x) / 2, dy = (p1.y - p.y) / 2;
    const double x1p = cs * dx + sn * dy, y1p = -sn * dx + cs * dy;
    // Above 1 means the ellipse is too small to reach both points. With radii 5 and points 20
    // apart it is 4, so the radii are doubled to 10 and the arc becomes a half circle.
    double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    if (lambda > 1) {
        double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // Radii that just fit can make num slightly negative by rounding, and the max keeps that out
    // of the square root.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // In general two ellipses of this size pass through both points; the sign selects the centre
    // that suits the two flags.
    if (largeArc == sweep)
        coef = -coef;
    const double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
    const double cx = cs * cxp - sn * cyp + (p1.x + p.x) / 2, cy = sn * cxp + cs * cyp + (p1.y + p.y) / 2;

    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
    const double theta1 = angle(1, 0, ux, uy);
    // The angle comes back between -pi and pi, so a full turn is added or taken off when its sign
    // disagrees with sweep: -90 degrees with sweep set becomes 270.
    double delta = angle(ux, uy, vx, vy);
    if (!sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    else if (sweep && delta < 0)
        delta += 2 * std::numbers::pi;

    // Pieces of at most a quarter turn keep the cubic approximation close. The small subtraction
    // stops rounding error from adding a piece, so a half circle gives exactly 2; the max covers a
    // tiny angle.
    const int n = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / n;
    // Length of the control arms on the unit circle; for a quarter turn it equals KAPPA.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto map = [&](double ex, double ey) {
        return Point{cx + rx * ex * cs - ry * ey * sn, cy + rx * ex * sn + ry * ey * cs};
    };
    double t = theta1;
    for (int i = 0; i < n; ++i) {
        double t2 = t + step;
        // Controls are placed along the tangents at both ends of the piece on the unit circle, and
        // map then applies radii, rotation and centre.
        Point c1 = map(std::cos(t) - k * std::sin(t), std::sin(t) + k * std::cos(t));
        Point c2 = map(std::cos(t2) + k * std::sin(t2), std::sin(t2) - k * std::cos(t2));
        // The last piece ends on the given point itself, so rounding does not open a gap before
        // the next segment.
        Point end = i == n - 1 ? p : map(std::cos(t2), std::sin(t2));
        cubicTo(c1, c2, end);
        t = t2;
    }
}

void PathData::close()
{
    // Nothing to close; a second close in a row is ignored as well.
    if (!_hasCurrent || _segments.empty())
        return;
    auto last = _segments.back().kind;
    if (last == PathSegment::Kind::Close)
        return;
    // The start point is stored with the segment so that bounds() can follow the pen without
    // looking back for the move.
    _segments.push_back({PathSegment::Kind::Close, {}, {}, _subpathStart});
    _current = _subpathStart;
}

void PathData::addRect(const Rectangle& r)
{
    moveTo({r.x, r.y});
    lineTo({r.right(), r.y});
    lineTo({r.right(), r.bottom()});
    lineTo({r.x, r.bottom()});
    close();
}

void PathData::addRoundRect(const Rectangle& r, double rx, double ry)
{
    // A radius is at most half the side, so opposite corners can meet but not overlap: a width of
    // 10 with rx 8 uses 5. If either radius is 0, the corners are square.
    rx = std::min(std::abs(rx), std::abs(r.width) / 2);
    ry = std::min(std::abs(ry), std::abs(r.height) / 2);
    if (rx <= 0 || ry <= 0) {
        addRect(r);
        return;
    }
    const double l = r.x, t = r.y, rr = r.right(), b = r.bottom();
    const double kx = rx * KAPPA, ky = ry * KAPPA;
    moveTo({l + rx, t});
    lineTo({rr - rx, t});
    cubicTo({rr - rx + kx, t}, {rr, t + ry - ky}, {rr, t + ry});
    lineTo({rr, b - ry});
    cubicTo({rr, b - ry + ky}, {rr - rx + kx, b}, {rr - rx, b});
    lineTo({l + rx, b});
    cubicTo({l + rx - kx, b}, {l, b - ry + ky}, {l, b - ry});
    lineTo({l, t + ry});
    cubicTo({l, t + ry - ky}, {l + rx - kx, t}, {l + rx, t});
    close();
}

void PathData::addEllipse(Point c, double rx, double ry)
{
    rx = std::abs(rx);
    ry = std::abs(ry);
    const double kx = rx * KAPPA, ky = ry * KAPPA;
    // Four quarter curves from the rightmost point, first towards larger y. That is the same
    // turning direction as addRect with positive sizes, so one nested in the other makes a hole
    // under the even-odd rule but not under non-zero.
    moveTo({c.x + rx, c.y});
    cubicTo({c.x + rx, c.y + ky}, {c.x + kx, c.y + ry}, {c.x, c.y + ry});
    cubicTo({c.x - kx, c.y + ry}, {c.x - rx, c.y + ky}, {c.x - rx, c.y});
    cubicTo({c.x - rx, c.y - ky}, {c.x - kx, c.y - ry}, {c.x, c.y - ry});
    cubicTo({c.x + kx, c.y - ry}, {c.x + rx, c.y - ky}, {c.x + rx, c.y});
    close();
}

void PathData::addPolygon(const std::vector<Point>& points, bool closed)
{
    if (points.empty())
        return;
    moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        lineTo(points[i]);
    if (closed)
        close();
}

void PathData::append(const PathData& other)
{
    // Replaying the segments instead of copying them keeps the current point and subpath start up
    // to date, and lets a leading move replace a trailing one here.
    for (const auto& s : other._segments) {
        switch (s.kind) {
        case PathSegment::Kind::Move:
            moveTo(s.p);
            break;
        case PathSegment::Kind::Line:
            lineTo(s.p);
            break;
        case PathSegment::Kind::Cubic:
            cubicTo(s.c1, s.c2, s.p);
            break;
        case PathSegment::Kind::Close:
            close();
            break;
        }
    }
}

// Moves and closes alone paint nothing; bounds() ignores them for the same reason, so the two
// agree on what counts.
bool PathData::hasGeometry() const
{
    for (const auto& s : _segments)
        if (s.kind == PathSegment::Kind::Line || s.kind == PathSegment::Kind::Cubic)
            return true;
    return false;
}

Rectangle PathData::bounds() const
{
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    Point cur;
    for (const auto& s : _segments) {
        switch (s.kind) {
        case PathSegment::Kind::Move:
        case PathSegment::Kind::Close:
            break;
        case PathSegment::Kind::Line:
            include(l, r, cur.x);
            include(t, b, cur.y);
            include(l, r, s.p.x);
            include(t, b, s.p.y);
            break;
        case PathSegment::Kind::Cubic:
            // A move adds nothing by itself, so the segment that leaves from a point has to
            // include it.
            include(l, r, cur.x);
            include(t, b, cur.y);
            include(l, r, s.p.x);
            include(t, b, s.p.y);
            // Controls may lie far outside the curve, so only the turning points are added and the
            // box stays tight.
            cubicExtremes(cur.x, s.c1.x, s.c2.x, s.p.x, l, r);
            cubicExtremes(cur.y, s.c1.y, s.c2.y, s.p.y, t, b);
            break;
        }
        // Runs for all kinds: after a close this is the subpath's start, after a move the new
        // position.
        cur = s.p;
    }
    if (l > r)
        return {};
    return {l, t, r - l, b - t};
}

// Adds to whatever path the context already holds, so the caller has to clear it first if it wants
// this path alone.
void PathData::appendTo(cairo_t* cr) const
{
    for (const auto& s : _segments) {
        switch (s.kind) {
        case PathSegment::Kind::Move:
            cairo_move_to(cr, s.p.x, s.p.y);
            break;
        case PathSegment::Kind::Line:
            cairo_line_to(cr, s.p.x, s.p.y);
            break;
        case PathSegment::Kind::Cubic:
            cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y);
            break;
        case PathSegment::Kind::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

} // namespace platform
