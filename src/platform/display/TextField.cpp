/*
 * Keeps a text box's whole appearance in one layout object and marks the display content stale
 * whenever that object is changed. Setters write to the layout first and then invalidate; drawing,
 * bounds and hit tests later read the same layout, so they agree on the box. Text, format and
 * scroll changes are skipped when nothing differs, while the size, wrapping and background setters
 * invalidate on every call.
 */
#include "platform/display/TextField.h"

#include <cmath>

namespace platform {

TextField::TextField()
{
    _layout.setSize(DEFAULT_SIZE, DEFAULT_SIZE);
}

void TextField::setText(std::string utf8)
{
    if (utf8 == _layout.text())
        return;
    _layout.setText(std::move(utf8));
    invalidateContent();
}

void TextField::appendText(const std::string& utf8)
{
    if (utf8.empty())
        return;
    _layout.setText(_layout.text() + utf8);
    invalidateContent();
}

void TextField::setFormat(const TextFormat& format)
{
    if (format == _layout.format())
        return;
    _layout.setFormat(format);
    invalidateContent();
}

void TextField::setSize(double width, double height)
{
    _layout.setSize(width, height);
    invalidateContent();
}

// The value is a width as the parent sees it, so it is divided by the size of the scale: with
// scaleX -2, a value of 300 gives a box 150 wide. A zero scale or a value that is not finite
// leaves the box as it was.
void TextField::setWidth(double v)
{
    // The box is in the field's own space; a scaled field shows it scaled.
    double s = std::fabs(scaleX());
    if (s == 0 || !std::isfinite(v))
        return;
    setSize(v / s, _layout.height());
}

void TextField::setHeight(double v)
{
    double s = std::fabs(scaleY());
    if (s == 0 || !std::isfinite(v))
        return;
    setSize(_layout.width(), v / s);
}

void TextField::setMultiline(bool v)
{
    _layout.setMultiline(v);
    invalidateContent();
}

void TextField::setWordWrap(bool v)
{
    _layout.setWordWrap(v);
    invalidateContent();
}

void TextField::setBackground(bool v)
{
    _layout.setBackground(v);
    invalidateContent();
}

void TextField::setBackgroundColor(std::uint32_t rgb)
{
    _layout.setBackgroundColor(rgb);
    invalidateContent();
}

void TextField::setScrollV(int line)
{
    int before = _layout.scrollV();
    _layout.setScrollV(line);
    // Compared as the layout reports it after the call, not with the requested line, so a request
    // that ends on the same line invalidates nothing.
    if (_layout.scrollV() != before)
        invalidateContent();
}

Rectangle TextField::contentBounds(bool) const
{
    return _layout.bounds();
}

bool TextField::hitContent(const Point& local) const
{
    return _layout.bounds().containsPoint(local);
}

void TextField::drawContent(cairo_t* cr, const RenderOptions& options) const
{
    _layout.draw(cr, options);
}

} // namespace platform
