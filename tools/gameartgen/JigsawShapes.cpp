#include "JigsawShapes.h"

#include "XmlWriter.h"

#include <algorithm>
#include <stdexcept>

namespace gameartgen {

namespace {

struct P {
    double x, y;
};

P at(P a, P u, P n, double along, double out)
{
    return {a.x + u.x * along + n.x * out, a.y + u.y * along + n.y * out};
}

std::string pt(P p)
{
    return num(p.x) + " " + num(p.y);
}

// The edge from a to b (the outline runs clockwise), with a knob of height k on the outward normal
// (sign +1: a tab, -1: a blank, 0: straight).
std::string edge(P a, P b, double k, int sign)
{
    if (sign == 0)
        return " L " + pt(b);
    const double len = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    const P u{(b.x - a.x) / len, (b.y - a.y) / len};
    // Clockwise in screen coordinates (y down): the outward normal is the direction turned left.
    const P n{u.y, -u.x};
    const double s = sign * k;
    std::string d;
    d += " L " + pt(at(a, u, n, 0.38 * len, 0));
    d += " C " + pt(at(a, u, n, 0.30 * len, 0.55 * s)) + " " + pt(at(a, u, n, 0.30 * len, s)) + " " +
         pt(at(a, u, n, 0.5 * len, s));
    d += " C " + pt(at(a, u, n, 0.70 * len, s)) + " " + pt(at(a, u, n, 0.70 * len, 0.55 * s)) + " " +
         pt(at(a, u, n, 0.62 * len, 0));
    d += " L " + pt(b);
    return d;
}

// Inner edges alternate so that neighbouring pieces interlock: the edge to the right of (r, c) and
// the edge below it each carry a tab on one side.
int rightEdgeSign(int r, int c)
{
    return (r + c) % 2 == 0 ? 1 : -1;
}
int bottomEdgeSign(int r, int c)
{
    return (r + c) % 2 == 0 ? -1 : 1;
}

} // namespace

double JigsawCut::centreX(int piece) const
{
    const int c = (piece - 1) % columns;
    return (c + 0.5) * cellWidth();
}

double JigsawCut::centreY(int piece) const
{
    const int r = (piece - 1) / columns;
    return (r + 0.5) * cellHeight();
}

double JigsawCut::tabSize() const
{
    return 0.22 * std::min(cellWidth(), cellHeight());
}

std::string JigsawCut::outline(int piece) const
{
    const int r = (piece - 1) / columns, c = (piece - 1) % columns;
    const double w = cellWidth() / 2, h = cellHeight() / 2, k = tabSize();
    const P tl{-w, -h}, tr{w, -h}, br{w, h}, bl{-w, h};
    const int top = r > 0 ? -bottomEdgeSign(r - 1, c) : 0;
    const int right = c < columns - 1 ? rightEdgeSign(r, c) : 0;
    const int bottom = r < rows - 1 ? bottomEdgeSign(r, c) : 0;
    const int left = c > 0 ? -rightEdgeSign(r, c - 1) : 0;
    std::string d = "M " + pt(tl);
    d += edge(tl, tr, k, top);
    d += edge(tr, br, k, right);
    d += edge(br, bl, k, bottom);
    d += edge(bl, tl, k, left);
    return d + " Z";
}

JigsawCut cutFor(int pieces)
{
    JigsawCut cut;
    if (pieces == 6) {
        cut.columns = 3;
        cut.rows = 2;
    } else if (pieces == 9) {
        cut.columns = 3;
        cut.rows = 3;
    } else {
        throw std::invalid_argument("a jigsaw has 6 or 9 pieces");
    }
    return cut;
}

} // namespace gameartgen
