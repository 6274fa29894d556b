/*
 * Lays out a text field with Pango, measures its lines and draws it with Cairo. Setters store a
 * value and discard the cached layouts; the next measurement or draw rebuilds them through
 * ensure(). All measuring and scrolling uses the pixel-rounded layout, while drawing may use a
 * second, subpixel one. A width or height of zero or less means that the field takes its size from
 * the text. Lines are numbered from 1 for scrolling but indexed from 0 in the arrays.
 */
#include "platform/text/TextLayout.h"
#include "platform/graphics/QualitySettings.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#if defined(__SANITIZE_ADDRESS__)
// fontconfig leaks a few bytes while parsing its configuration (inside FcInitLoadConfigAndFonts,
// reached through pango); that is not ours to fix, and it would fail every sanitizer run that lays
// out text.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

namespace platform {

namespace {

// One font map and two contexts (pixel-rounded and subpixel glyph positions) per thread.
struct TextContexts {
    // Must stay above the two contexts: members are initialised in order, and make() uses the map.
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    PangoContext* rounded = make(true);
    PangoContext* subpixel = make(false);

    // Hinting is off for both shapes and metrics, so glyph outlines and advances are not fitted to
    // the pixel grid; only the rounding of positions differs between the two contexts.
    PangoContext* make(bool round)
    {
        PangoContext* ctx = pango_font_map_create_context(fontMap);
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(ctx, fo);
        cairo_font_options_destroy(fo);
        pango_context_set_round_glyph_positions(ctx, round);
        return ctx;
    }
    ~TextContexts()
    {
        g_object_unref(rounded);
        g_object_unref(subpixel);
        g_object_unref(fontMap);
    }
};

TextContexts& contexts()
{
    // One set per thread, so threads laying out text at the same time do not share a font map.
    thread_local TextContexts c;
    return c;
}

// Pango takes a comma-separated list and tries the families in order, so "Foo" becomes "Foo,DejaVu
// Sans".
std::string familyList(const std::string& font)
{
    if (font.empty())
        return "Comic Neue,DejaVu Sans";
    if (font == "_sans")
        return "DejaVu Sans";
    if (font == "_serif")
        return "DejaVu Serif,DejaVu Sans";
    if (font == "_typewriter")
        return "DejaVu Sans Mono,DejaVu Sans";
    return font + ",DejaVu Sans";
}

// Makes every line break a single '\n': "a\r\nb\rc" becomes "a\nb\nc". Without skipping the '\n'
// of a pair, one break would give an extra empty line.
std::string normalised(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            c = '\n';
        }
        out += c;
    }
    return out;
}

} // namespace

void TextLayout::LayoutDeleter::operator()(PangoLayout* l) const
{
    g_object_unref(l);
}

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

// Copies the settings but not the cached layouts; the copy builds its own when it needs them.
TextLayout::TextLayout(const TextLayout& o)
    : _text(o._text), _format(o._format), _width(o._width), _height(o._height), _multiline(o._multiline),
      _wordWrap(o._wordWrap), _clip(o._clip), _background(o._background), _backgroundColor(o._backgroundColor),
      _scrollV(o._scrollV)
{
}

TextLayout& TextLayout::operator=(const TextLayout& o)
{
    // Assigning a field to itself would otherwise throw away a good layout for nothing.
    if (this != &o) {
        _text = o._text;
        _format = o._format;
        _width = o._width;
        _height = o._height;
        _multiline = o._multiline;
        _wordWrap = o._wordWrap;
        _clip = o._clip;
        _background = o._background;
        _backgroundColor = o._backgroundColor;
        _scrollV = o._scrollV;
        changed();
    }
    return *this;
}

// Anything that affects the layout must end here. The measured numbers stay stale until ensure()
// runs, so code reading them has to call that first.
void TextLayout::changed()
{
    _dirty = true;
    _layout.reset();
    _subpixelLayout.reset();
}

void TextLayout::setText(std::string utf8)
{
    _text = std::move(utf8);
    changed();
}

void TextLayout::setFormat(const TextFormat& format)
{
    _format = format;
    changed();
}

void TextLayout::setSize(double width, double height)
{
    _width = width;
    _height = height;
    changed();
}

void TextLayout::setMultiline(bool v)
{
    _multiline = v;
    changed();
}

void TextLayout::setWordWrap(bool v)
{
    _wordWrap = v;
    changed();
}

// Zero or negative when the field has no width of its own or is narrower than its gutters, which
// is why wrapping also tests for more than 0.
double TextLayout::innerWidth() const
{
    return _width - 2 * GUTTER;
}

// Makes a fresh layout from the current settings and leaves the caches alone; ensure() and draw()
// decide where to keep it.
TextLayout::LayoutPtr TextLayout::build(bool subpixel) const
{
    TextContexts& c = contexts();
    LayoutPtr layout(pango_layout_new(subpixel ? c.subpixel : c.rounded));

    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, familyList(_format.font).c_str());
    // An absolute size is in device units, not points, so no screen resolution enters into it.
    // Pango counts in 1/PANGO_SCALE (1024) units: size 12 becomes 12288. Sizes below 1 are raised
    // to 1.
    pango_font_description_set_absolute_size(fd, std::max(1.0, _format.size) * PANGO_SCALE);
    pango_font_description_set_weight(fd, _format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(fd, _format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout.get(), fd);
    // The layout has taken its own copy of the description.
    pango_font_description_free(fd);

    std::string text = normalised(_text);
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    pango_layout_set_spacing(layout.get(), static_cast<int>(std::lround(_format.leading * PANGO_SCALE)));
    pango_layout_set_alignment(layout.get(), _format.align == TextFormat::Align::Center  ? PANGO_ALIGN_CENTER
                                             : _format.align == TextFormat::Align::Right ? PANGO_ALIGN_RIGHT
                                                                                         : PANGO_ALIGN_LEFT);
    if (_wordWrap && innerWidth() > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(std::lround(innerWidth() * PANGO_SCALE)));
        // A word longer than the line is broken rather than left sticking out.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    } else {
        // A width of -1 turns wrapping off, so lines end only at line breaks in the text.
        pango_layout_set_width(layout.get(), -1);
    }
    return layout;
}

// Rebuilds the layout and its measurements once after a change; it is const, so that getters can
// call it.
void TextLayout::ensure() const
{
    if (!_dirty)
        return;
    _layout = build(false);
    PangoRectangle ink, logical;
    pango_layout_get_extents(_layout.get(), &ink, &logical);
    // Taken from the logical rectangle, which covers line heights and advances, not from the ink,
    // which would shrink or grow with the shapes of the letters.
    _textWidth = double(logical.width) / PANGO_SCALE;
    _textHeight = double(logical.height) / PANGO_SCALE;
    _logicalX = double(logical.x) / PANGO_SCALE;

    _lineTops.clear();
    _lineBottoms.clear();
    PangoLayoutIter* it = pango_layout_get_iter(_layout.get());
    // The iterator starts on the first line, and even an empty text has one, so the arrays get at
    // least one entry.
    do {
        int y0 = 0, y1 = 0;
        // Pango divides the full height among the lines, spacing included, so these ranges leave
        // no gaps.
        pango_layout_iter_get_line_yrange(it, &y0, &y1);
        _lineTops.push_back(double(y0) / PANGO_SCALE);
        _lineBottoms.push_back(double(y1) / PANGO_SCALE);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    _dirty = false;
}

double TextLayout::width() const
{
    return _width > 0 ? _width : textWidth() + 2 * GUTTER;
}

double TextLayout::height() const
{
    return _height > 0 ? _height : textHeight() + 2 * GUTTER;
}

Rectangle TextLayout::bounds() const
{
    return {0, 0, width(), height()};
}

double TextLayout::textWidth() const
{
    ensure();
    return _textWidth;
}

double TextLayout::textHeight() const
{
    ensure();
    return _textHeight;
}

int TextLayout::numLines() const
{
    ensure();
    return static_cast<int>(_lineTops.size());
}

int TextLayout::maxScrollV() const
{
    ensure();
    if (_height <= 0 || _lineTops.empty())
        return 1;
    const double visible = _height - 2 * GUTTER;
    const double total = _lineBottoms.back();
    for (std::size_t i = 0; i < _lineTops.size(); ++i)
        if (total - _lineTops[i] <= visible + 0.01)
            return static_cast<int>(i) + 1;
    // Reached when not even the last line fits; the field can then still scroll to it.
    return static_cast<int>(_lineTops.size());
}

int TextLayout::scrollV() const
{
    // Clamped again on reading, because the text or size may have changed since the position was
    // stored.
    return std::clamp(_scrollV, 1, maxScrollV());
}

// Clamps against the present text and size, so set those first: on a text that fits, any position
// is stored as 1.
void TextLayout::setScrollV(int line)
{
    _scrollV = std::clamp(line, 1, maxScrollV());
}

int TextLayout::bottomScrollV() const
{
    ensure();
    int top = scrollV();
    if (_height <= 0)
        return numLines();
    const double limit = _lineTops[static_cast<std::size_t>(top - 1)] + _height - 2 * GUTTER + 0.01;
    // The top line counts even when it is taller than the field, so the result is never above it.
    int bottom = top;
    for (std::size_t i = static_cast<std::size_t>(top); i < _lineBottoms.size(); ++i)
        if (_lineBottoms[i] <= limit)
            bottom = static_cast<int>(i) + 1;
    return bottom;
}

double TextLayout::alignOffset() const
{
    // Wrapped text is aligned by pango inside the inner width; otherwise the block is placed here.
    if (_wordWrap && innerWidth() > 0)
        return 0;
    // Without a set width the room is 0 and the block stays put. With 100 inside and text 60 wide
    // the room is 40, so centring moves it by 20 and right alignment by 40. Text wider than the
    // field gives negative room and, when centred, sticks out equally on both sides.
    double room = (_width > 0 ? innerWidth() : _textWidth) - _textWidth;
    switch (_format.align) {
    case TextFormat::Align::Center:
        return room / 2 - _logicalX;
    case TextFormat::Align::Right:
        return room - _logicalX;
    case TextFormat::Align::Left:
        break;
    }
    // Subtracting the layout's own logical start puts the block's left edge exactly on the gutter.
    return -_logicalX;
}

void TextLayout::draw(cairo_t* cr, const RenderOptions& options) const
{
    ensure();
    const Rectangle box = bounds();
    // Paired with the restore at the end, so the clip, colour and translation do not leak into
    // later drawing.
    cairo_save(cr);
    if (_background) {
        cairo_set_source_rgb(cr, ((_backgroundColor >> 16) & 0xFF) / 255.0, ((_backgroundColor >> 8) & 0xFF) / 255.0,
                             (_backgroundColor & 0xFF) / 255.0);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_fill(cr);
    }
    if (_clip) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_clip(cr);
    }
    PangoLayout* layout = _layout.get();
    if (qualitySettings(options.quality).subpixelText) {
        // Built at the first draw that needs it and kept until changed() drops it.
        if (!_subpixelLayout)
            _subpixelLayout = build(true);
        layout = _subpixelLayout.get();
    }
    // The whole layout is drawn, moved up so that the current line meets the top gutter: if that
    // line starts at 20, the text moves up by 20. Lines above it are hidden only when _clip is
    // set.
    const double top = _lineTops.empty() ? 0 : _lineTops[static_cast<std::size_t>(scrollV() - 1)];
    cairo_translate(cr, GUTTER + alignOffset(), GUTTER - top);
    const std::uint32_t c = _format.color;
    // Splits 0xRRGGBB into the 0 to 1 range Cairo wants: 0xFF8000 gives 1, about 0.5 and 0.
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

} // namespace platform
