#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/graphics/RenderOptions.h"
#include "platform/text/TextFormat.h"

#include "platform/graphics/CairoHandles.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _PangoLayout PangoLayout;

namespace platform {

// The laid-out text of a text field, over pango. The field is a box (width x height) with a
// GUTTER-pixel margin inside on every side; with word wrap, text wraps at the inner width. Line
// breaks in the text always break lines. Without a box size the box follows the text.
//
// Layout does not depend on the scale it is drawn at: hinting is off, so the same text breaks into
// the same lines in every window size.
class TextLayout {
public:
    static constexpr double GUTTER = 2;

    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout& other);
    TextLayout& operator=(const TextLayout& other);

    // UTF-8. "\r\n" and "\r" count as "\n". Invalid UTF-8 is shown with replacement characters.
    void setText(std::string utf8);
    const std::string& text() const { return _text; }
    void setFormat(const TextFormat& format);
    const TextFormat& format() const { return _format; }

    // A size <= 0 means "follow the text" on that axis.
    void setSize(double width, double height);
    double width() const;
    double height() const;
    // Kept for the field: it only matters for typed input, which text fields here do not take, so
    // line breaks set from code show and word wrap works either way.
    void setMultiline(bool v);
    bool multiline() const { return _multiline; }
    void setWordWrap(bool v);
    bool wordWrap() const { return _wordWrap; }
    // Draw only inside the box (on by default).
    void setClip(bool v) { _clip = v; }
    bool clip() const { return _clip; }
    void setBackground(bool v) { _background = v; }
    bool background() const { return _background; }
    void setBackgroundColor(std::uint32_t rgb) { _backgroundColor = rgb; }
    std::uint32_t backgroundColor() const { return _backgroundColor; }

    // The box, (0, 0, width, height).
    Rectangle bounds() const;
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // Scrolling by whole lines: scrollV is the 1-based line at the top of the box; maxScrollV the
    // largest top line that still fills the box, so scrollV = maxScrollV shows the last line.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;

    // Paints in cr's user space; the quality decides whether glyphs keep subpixel positions.
    void draw(cairo_t* cr, const RenderOptions& options = {}) const;

private:
    struct LayoutDeleter {
        void operator()(PangoLayout* l) const;
    };
    using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

    void changed();
    void ensure() const;
    LayoutPtr build(bool subpixel) const;
    double innerWidth() const;
    double alignOffset() const;

    std::string _text;
    TextFormat _format;
    double _width = 0;
    double _height = 0;
    bool _multiline = false;
    bool _wordWrap = false;
    bool _clip = true;
    bool _background = false;
    std::uint32_t _backgroundColor = 0xFFFFFF;
    int _scrollV = 1;

    // Derived, rebuilt on demand.
    mutable LayoutPtr _layout;         // glyph positions rounded to pixels; all metrics come from it
    mutable LayoutPtr _subpixelLayout; // for the best quality
    mutable bool _dirty = true;
    mutable double _textWidth = 0;
    mutable double _textHeight = 0;
    mutable double _logicalX = 0;
    mutable std::vector<double> _lineTops;
    mutable std::vector<double> _lineBottoms;
};

} // namespace platform
