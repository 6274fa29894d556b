#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

#include <string>

namespace platform {

// Dynamic text in a box: no input, selection or HTML. Setting width or height resizes the box rather
// than scaling the text. Pointer hits take the whole box.
class TextField : public InteractiveObject {
public:
    static constexpr double DEFAULT_SIZE = 100;

    TextField();

    const std::string& text() const { return _layout.text(); }
    void setText(std::string utf8);
    void appendText(const std::string& utf8);
    const TextFormat& format() const { return _layout.format(); }
    void setFormat(const TextFormat& format);

    void setWidth(double v) override;
    void setHeight(double v) override;
    void setSize(double width, double height);
    double boxWidth() const { return _layout.width(); }
    double boxHeight() const { return _layout.height(); }

    bool multiline() const { return _layout.multiline(); }
    void setMultiline(bool v);
    bool wordWrap() const { return _layout.wordWrap(); }
    void setWordWrap(bool v);
    bool background() const { return _layout.background(); }
    void setBackground(bool v);
    std::uint32_t backgroundColor() const { return _layout.backgroundColor(); }
    void setBackgroundColor(std::uint32_t rgb);
    // Stored only: there is no selection.
    bool selectable() const { return _selectable; }
    void setSelectable(bool v) { _selectable = v; }

    double textWidth() const { return _layout.textWidth(); }
    double textHeight() const { return _layout.textHeight(); }
    int numLines() const { return _layout.numLines(); }
    // 1-based top line; scrollV = maxScrollV shows the last line.
    int scrollV() const { return _layout.scrollV(); }
    void setScrollV(int line);
    int maxScrollV() const { return _layout.maxScrollV(); }
    int bottomScrollV() const { return _layout.bottomScrollV(); }

    const TextLayout& layout() const { return _layout; }

    Rectangle contentBounds(bool includeStrokes) const override;
    bool hitContent(const Point& local) const override;
    void drawContent(cairo_t* cr, const RenderOptions& options) const override;

private:
    TextLayout _layout;
    bool _selectable = true;
};

} // namespace platform
