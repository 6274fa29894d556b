#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

// 2D affine transform mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty)
    {
    }

    static Matrix identity() { return {}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationRadians(double r);

    void translate(double x, double y)
    {
        tx += x;
        ty += y;
    }
    // These apply after the current transform, as in "then scale", "then rotate".
    void scale(double sx, double sy);
    void rotate(double radians);
    // this = this then other (other is applied after this one).
    void concat(const Matrix& other);
    Matrix then(const Matrix& other) const
    {
        Matrix m = *this;
        m.concat(other);
        return m;
    }
    bool invert();
    Matrix inverted() const
    {
        Matrix m = *this;
        m.invert();
        return m;
    }

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The point this transform maps onto p; false, leaving out as it was, when the transform
    // squashes the plane and cannot be undone.
    bool toLocal(const Point& p, Point& out) const
    {
        Matrix inv = *this;
        if (!inv.invert())
            return false;
        out = inv.transformPoint(p);
        return true;
    }
    // Axis-aligned bounds of a transformed box.
    Rectangle transformRect(const Rectangle& r) const;

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool isTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    bool operator==(const Matrix&) const = default;
};

} // namespace platform
