/*
 * Gives litehtml its fonts, text widths, drawing and images by way of pango and cairo. A font
 * handle is a pointer to a heap Font, made by create_font and given back to delete_font; a drawing
 * handle is a cairo context. The drawing calls start with beginDrawing, which saves the context
 * and applies the clip stack, and end with a matching cairo_restore. For images, load_image
 * resolves the address and passes it to a hook, setImage stores the surface under an address, and
 * the size and background calls look it up by the resolved address.
 */
#include "platform/web/HtmlContainer.h"

#include "platform/web/Url.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int DEFAULT_FONT_SIZE = 16;
// Pages can ask for any size; fonts past this fail inside the font library.
constexpr int LARGEST_FONT_SIZE = 512;

cairo_t* cairoOf(litehtml::uint_ptr hdc)
{
    return reinterpret_cast<cairo_t*>(hdc);
}

void setColor(cairo_t* cr, const litehtml::web_color& c)
{
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

// A CSS family list as pango takes it: names without quotes, comma separated.
std::string familyList(const char* faceName)
{
    // A list such as "Open Sans", serif becomes Open Sans, serif. A null name, or one with nothing
    // but quotes, falls back to sans-serif.
    std::string out;
    for (const char* p = faceName ? faceName : ""; *p; ++p)
        if (*p != '"' && *p != '\'')
            out += *p;
    return out.empty() ? std::string("sans-serif") : out;
}

// Only adds the outline to the path; the caller clips or fills. Each corner is a quarter circle of
// its horizontal radius.
void roundedRect(cairo_t* cr, const litehtml::position& p, const litehtml::border_radiuses& r)
{
    if (r.top_left_x == 0 && r.top_right_x == 0 && r.bottom_left_x == 0 && r.bottom_right_x == 0) {
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        return;
    }
    // With y pointing down, growing angles run clockwise, so the top right corner goes from -90
    // degrees (up) to 0 (right). cairo_arc first draws a line from the current point to its start,
    // which gives the straight sides. At radius 0 the centre is the box corner itself, so a line
    // to it is enough.
    auto corner = [&](double cx, double cy, double rad, double from) {
        if (rad > 0)
            cairo_arc(cr, cx, cy, rad, from, from + M_PI / 2);
        else
            cairo_line_to(cr, cx, cy);
    };
    double x = p.x, y = p.y, w = p.width, h = p.height;
    // Without a new sub-path, a current point left in the context would be joined to the first
    // corner.
    cairo_new_sub_path(cr);
    corner(x + w - r.top_right_x, y + r.top_right_x, r.top_right_x, -M_PI / 2);
    corner(x + w - r.bottom_right_x, y + h - r.bottom_right_x, r.bottom_right_x, 0);
    corner(x + r.bottom_left_x, y + h - r.bottom_left_x, r.bottom_left_x, M_PI / 2);
    corner(x + r.top_left_x, y + r.top_left_x, r.top_left_x, M_PI);
    cairo_close_path(cr);
}

} // namespace

HtmlContainer::HtmlContainer(Hooks hooks) : _hooks(std::move(hooks))
{
    _context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    // With metrics hinting off, glyph advances are not rounded to whole pixels.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context, fo);
    cairo_font_options_destroy(fo);
    // The same 96 dpi that pt_to_px and get_media_features work with.
    pango_cairo_context_set_resolution(_context, 96);
}

HtmlContainer::~HtmlContainer()
{
    for (auto& [url, surface] : _images)
        if (surface)
            cairo_surface_destroy(surface);
    g_object_unref(_context);
}

void HtmlContainer::setViewportSize(int width, int height)
{
    // Only stores the size; litehtml sees it the next time it calls get_client_rect or
    // get_media_features.
    _width = width;
    _height = height;
}

std::string HtmlContainer::resolve(const std::string& reference, const char* baseurl) const
{
    // The base given by the caller may itself be relative, so it is resolved against the page's
    // base first. Null or empty means the page's base alone.
    std::string base = baseurl && *baseurl ? resolveUrl(_baseUrl, baseurl) : _baseUrl;
    return resolveUrl(base, reference);
}

void HtmlContainer::setImage(const std::string& url, cairo_surface_t* surface)
{
    auto it = _images.find(url);
    if (it != _images.end() && it->second)
        cairo_surface_destroy(it->second);
    // The map holds its own reference, so the caller still has to release the one it owns. A null
    // surface leaves an entry too: hasImage then answers true and load_image does not ask again.
    _images[url] = surface ? cairo_surface_reference(surface) : nullptr;
}

bool HtmlContainer::hasImage(const std::string& url) const
{
    return _images.count(url) > 0;
}

cairo_surface_t* HtmlContainer::imageFor(const std::string& url) const
{
    auto it = _images.find(url);
    // Null stands both for an unknown address and for an image without a surface, so callers need
    // a single check.
    return it == _images.end() ? nullptr : it->second;
}

litehtml::uint_ptr HtmlContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm)
{
    auto* font = new Font;
    font->description = pango_font_description_new();
    std::string families = familyList(faceName);
    pango_font_description_set_family(font->description, families.c_str());
    // An absolute size is in device units times PANGO_SCALE and is not affected by the resolution
    // set on the context. A size of 0 is raised to 1 and 900 is cut to 512.
    pango_font_description_set_absolute_size(font->description, std::clamp(size, 1, LARGEST_FONT_SIZE) * PANGO_SCALE);
    pango_font_description_set_weight(font->description, static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
    pango_font_description_set_style(font->description,
                                     italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    font->decoration = decoration;
    // One layout per font serves both measuring and drawing. Each use sets its own text first, so
    // nothing may count on the text left from an earlier call.
    font->layout = pango_layout_new(_context);
    pango_layout_set_font_description(font->layout, font->description);
    if (decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough)) {
        // New attributes span the whole text by default, and they stay on the layout when its text
        // changes, so the lines need to be set up just once here.
        PangoAttrList* attrs = pango_attr_list_new();
        if (decoration & litehtml::font_decoration_underline)
            pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (decoration & litehtml::font_decoration_linethrough)
            pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(font->layout, attrs);
        // The layout keeps its own reference to the list.
        pango_attr_list_unref(attrs);
    }
    PangoFontMetrics* metrics = pango_context_get_metrics(_context, font->description, nullptr);
    // Pango's metrics come in units of 1/PANGO_SCALE, that is 1/1024. Rounding up keeps the line
    // tall enough for the glyphs: 15000 units are 14.65 pixels and become 15.
    font->ascent = static_cast<int>(std::ceil(pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE)));
    font->descent = static_cast<int>(std::ceil(pango_font_metrics_get_descent(metrics) / double(PANGO_SCALE)));
    pango_font_metrics_unref(metrics);
    if (fm) {
        fm->ascent = font->ascent;
        fm->descent = font->descent;
        fm->height = font->ascent + font->descent;
        // The x-height is the inked height of a real x; if the font draws nothing for it, half the
        // ascent stands in.
        pango_layout_set_text(font->layout, "x", 1);
        PangoRectangle ink;
        pango_layout_get_pixel_extents(font->layout, &ink, nullptr);
        fm->x_height = ink.height > 0 ? ink.height : font->ascent / 2;
        // litehtml skips white space when drawing unless this is set. Decorated text needs it, or
        // the underline would break between words.
        fm->draw_spaces = decoration != 0;
    }
    return reinterpret_cast<litehtml::uint_ptr>(font);
}

// Must be called once per handle from create_font, as the layout, the description and the Font
// itself are freed here. Null is ignored.
void HtmlContainer::delete_font(litehtml::uint_ptr hFont)
{
    auto* font = reinterpret_cast<Font*>(hFont);
    if (!font)
        return;
    g_object_unref(font->layout);
    pango_font_description_free(font->description);
    delete font;
}

int HtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont)
{
    auto* font = reinterpret_cast<Font*>(hFont);
    if (!font || !text)
        return 0;
    pango_layout_set_text(font->layout, text, -1);
    PangoRectangle logical;
    // The logical width is the advance, not the ink, so spaces count and words placed side by side
    // keep their gaps.
    pango_layout_get_pixel_extents(font->layout, nullptr, &logical);
    return logical.width;
}

void HtmlContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos)
{
    auto* font = reinterpret_cast<Font*>(hFont);
    // The null check on the context comes before beginDrawing, so the restore at the end has a
    // save to match.
    if (!font || !text || !hdc)
        return;
    cairo_t* cr = beginDrawing(hdc);
    pango_layout_set_text(font->layout, text, -1);
    // Fits the layout to the context's transformation and font options; it comes before the
    // baseline is read, since it may lay the text out again.
    pango_cairo_update_layout(cr, font->layout);
    int baseline = pango_layout_get_baseline(font->layout) / PANGO_SCALE;
    setColor(cr, color);
    // Pango draws from the layout's top, while the text has to stand on a baseline one descent
    // above the box's bottom. With bottom 40, descent 4 and a layout baseline of 15, the top goes
    // to 21 and the baseline lands on 36.
    cairo_move_to(cr, pos.x, pos.bottom() - font->descent - baseline);
    pango_cairo_show_layout(cr, font->layout);
    cairo_restore(cr);
}

int HtmlContainer::pt_to_px(int pt) const
{
    // Multiplying first matters in integer arithmetic: 12 pt gives 1152 / 72 = 16, while 96 / 72
    // alone would be 1. Fractions are dropped, so 10 pt gives 13.
    return pt * 96 / 72;
}

int HtmlContainer::get_default_font_size() const
{
    return DEFAULT_FONT_SIZE;
}

const litehtml::tchar_t* HtmlContainer::get_default_font_name() const
{
    return "sans-serif";
}

void HtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker)
{
    cairo_t* cr = beginDrawing(hdc);
    if (!cr)
        return;
    setColor(cr, marker.color);
    const auto& p = marker.pos;
    switch (marker.marker_type) {
    case litehtml::list_style_type_none:
        break;
    case litehtml::list_style_type_circle:
        cairo_set_line_width(cr, 1);
        // The radius is half a pixel short so that the 1 pixel stroke stays inside the box: a
        // width of 10 gives radius 4.5, inked from 4 to 5.
        cairo_arc(cr, p.x + p.width / 2.0, p.y + p.height / 2.0, p.width / 2.0 - 0.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        break;
    case litehtml::list_style_type_square:
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        cairo_fill(cr);
        break;
    case litehtml::list_style_type_disc:
        cairo_arc(cr, p.x + p.width / 2.0, p.y + p.height / 2.0, p.width / 2.0, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    default:
        // Numbered and lettered lists: the number, right-aligned before the item.
        if (marker.font) {
            auto* font = reinterpret_cast<Font*>(marker.font);
            std::string label;
            // An index below 1 counts as 1, which also keeps the remainder below from going
            // negative.
            int n = std::max(1, marker.index);
            if (marker.marker_type == litehtml::list_style_type_lower_alpha ||
                marker.marker_type == litehtml::list_style_type_lower_latin)
                label = std::string(1, static_cast<char>('a' + (n - 1) % 26));
            else if (marker.marker_type == litehtml::list_style_type_upper_alpha ||
                     marker.marker_type == litehtml::list_style_type_upper_latin)
                label = std::string(1, static_cast<char>('A' + (n - 1) % 26));
            else
                label = std::to_string(n);
            label += ".";
            pango_layout_set_text(font->layout, label.c_str(), -1);
            pango_cairo_update_layout(cr, font->layout);
            PangoRectangle logical;
            pango_layout_get_pixel_extents(font->layout, nullptr, &logical);
            int baseline = pango_layout_get_baseline(font->layout) / PANGO_SCALE;
            // The label ends 4 pixels before the marker's right edge and its baseline sits on the
            // marker's bottom: with the right edge at 40 and a label 12 wide, it starts at 24.
            cairo_move_to(cr, p.right() - logical.width - 4, p.bottom() - baseline);
            pango_cairo_show_layout(cr, font->layout);
        }
        break;
    }
    cairo_restore(cr);
}

void HtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool)
{
    if (!src || !*src)
        return;
    std::string url = resolve(src, baseurl);
    if (hasImage(url))
        return;
    // The entry is written before the hook runs, so a hook that calls setImage at once does not
    // have its surface overwritten with null.
    _images[url] = nullptr; // asked for once
    if (_hooks.loadImage)
        _hooks.loadImage(url);
}

void HtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz)
{
    // An image that has no surface yet reports 0 by 0.
    sz.width = sz.height = 0;
    if (!src || !*src)
        return;
    if (cairo_surface_t* s = imageFor(resolve(src, baseurl))) {
        sz.width = cairo_image_surface_get_width(s);
        sz.height = cairo_image_surface_get_height(s);
    }
}

void HtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg)
{
    cairo_t* cr = beginDrawing(hdc);
    if (!cr)
        return;
    // Two clips in a row intersect, so paint stays inside both the rounded border box and the clip
    // box.
    roundedRect(cr, bg.border_box, bg.border_radius);
    cairo_clip(cr);
    cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
    cairo_clip(cr);
    if (bg.color.alpha) {
        setColor(cr, bg.color);
        cairo_paint(cr);
    }
    cairo_surface_t* image = bg.image.empty() ? nullptr : imageFor(resolve(bg.image, bg.baseurl.c_str()));
    // The shown size is a divisor below, so zero must not get through.
    if (image && bg.image_size.width > 0 && bg.image_size.height > 0) {
        int iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
        cairo_matrix_t m;
        // A pattern matrix maps from the page to the image, the reverse of how the image is
        // placed. The translation added second acts first: for an image 200 wide shown 100 wide,
        // the point 50 past position_x becomes 50, then 100, the middle of the image.
        cairo_matrix_init_scale(&m, double(iw) / bg.image_size.width, double(ih) / bg.image_size.height);
        cairo_matrix_translate(&m, -bg.position_x, -bg.position_y);
        cairo_pattern_set_matrix(pattern, &m);
        bool repeat = bg.repeat != litehtml::background_repeat_no_repeat;
        cairo_pattern_set_extend(pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
        cairo_set_source(cr, pattern);
        if (repeat)
            cairo_paint(cr);
        else {
            cairo_rectangle(cr, bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height);
            cairo_fill(cr);
        }
        // The context holds its own reference to its source until the restore.
        cairo_pattern_destroy(pattern);
    }
    cairo_restore(cr);
}

void HtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& p,
                                 bool)
{
    cairo_t* cr = beginDrawing(hdc);
    if (!cr)
        return;
    // A side needs both a width and a style other than none or hidden; whatever the style, it is
    // then drawn as a solid bar.
    auto visible = [](const litehtml::border& b) {
        return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
    };
    if (visible(borders.top)) {
        setColor(cr, borders.top.color);
        cairo_rectangle(cr, p.x, p.y, p.width, borders.top.width);
        cairo_fill(cr);
    }
    if (visible(borders.bottom)) {
        setColor(cr, borders.bottom.color);
        cairo_rectangle(cr, p.x, p.bottom() - borders.bottom.width, p.width, borders.bottom.width);
        cairo_fill(cr);
    }
    // The left and right bars run the full height and are painted after the top and bottom ones,
    // so they cover the corners: with 2 pixel sides, the top left 2 by 2 square shows the left
    // colour.
    if (visible(borders.left)) {
        setColor(cr, borders.left.color);
        cairo_rectangle(cr, p.x, p.y, borders.left.width, p.height);
        cairo_fill(cr);
    }
    if (visible(borders.right)) {
        setColor(cr, borders.right.color);
        cairo_rectangle(cr, p.right() - borders.right.width, p.y, borders.right.width, p.height);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void HtmlContainer::set_caption(const litehtml::tchar_t*) {}

// Changes the base that resolve() starts from, so it affects addresses resolved afterwards. Null
// or empty keeps the present base, and a second call builds on the first.
void HtmlContainer::set_base_url(const litehtml::tchar_t* base_url)
{
    // A page's <base href>: relative to the address it came from.
    if (base_url && *base_url)
        _baseUrl = resolveUrl(_baseUrl, base_url);
}

void HtmlContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void HtmlContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&)
{
    // The address is handed on as received, not resolved against the base.
    if (url && *url && _hooks.anchorClicked)
        _hooks.anchorClicked(url);
}

void HtmlContainer::set_cursor(const litehtml::tchar_t*) {}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt)
{
    if (text.empty())
        return;
    // Stays null when no case change is asked for, and the text is then left alone.
    gchar* out = nullptr;
    if (tt == litehtml::text_transform_uppercase)
        out = g_utf8_strup(text.c_str(), -1);
    else if (tt == litehtml::text_transform_lowercase)
        out = g_utf8_strdown(text.c_str(), -1);
    else if (tt == litehtml::text_transform_capitalize) {
        // Capitalizing touches just the first character. The two error values mean a broken or a
        // cut-off UTF-8 sequence, and such text is left as it is.
        gunichar first = g_utf8_get_char_validated(text.c_str(), -1);
        if (first == static_cast<gunichar>(-1) || first == static_cast<gunichar>(-2))
            return;
        char buf[8] = {0};
        int n = g_unichar_to_utf8(g_unichar_totitle(first), buf);
        // The new character may take a different number of bytes than the old one, so the string
        // is put together again rather than changed in place.
        text = std::string(buf, n) + std::string(g_utf8_next_char(text.c_str()));
        return;
    }
    if (out) {
        // GLib returns a new string, since the length can change (a German sharp s becomes SS in
        // upper case), and it must be freed with g_free.
        text = out;
        g_free(out);
    }
}

// Style sheets of other files are not fetched: a page brings its styles inline.
void HtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring&, litehtml::tstring&)
{
    // Emptying the text leaves litehtml no rules to parse for the import.
    text.clear();
}

void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool)
{
    // Nothing is clipped yet: the box takes effect at the next beginDrawing. The corner radii are
    // not used, so the clip is a plain rectangle.
    _clips.push_back(pos);
}

void HtmlContainer::del_clip()
{
    if (!_clips.empty())
        _clips.pop_back();
}

// A context that is not null comes back saved, and the caller must restore it exactly once. For
// null nothing is saved, so the caller has to leave without a restore.
cairo_t* HtmlContainer::beginDrawing(litehtml::uint_ptr hdc) const
{
    cairo_t* cr = cairoOf(hdc);
    if (cr) {
        cairo_save(cr);
        applyClip(cr);
    }
    return cr;
}

void HtmlContainer::applyClip(cairo_t* cr) const
{
    // Each cairo_clip narrows the one before and clears the path: boxes from 0 to 100 and from 50
    // to 150 leave 50 to 100. A clip can't be widened again except by the caller's restore, which
    // is why the stack is applied afresh for each drawing call.
    for (const auto& c : _clips) {
        cairo_rectangle(cr, c.x, c.y, c.width, c.height);
        cairo_clip(cr);
    }
}

void HtmlContainer::get_client_rect(litehtml::position& client) const
{
    client = litehtml::position(0, 0, _width, _height);
}

std::shared_ptr<litehtml::element> HtmlContainer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>&)
{
    // Null makes litehtml create its own element for the tag.
    return nullptr;
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const
{
    // These values answer the page's media queries. The device size equals the viewport, so width
    // and device-width rules give the same result.
    media.type = litehtml::media_type_screen;
    media.width = _width;
    media.height = _height;
    media.device_width = _width;
    media.device_height = _height;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const
{
    language = "en";
    culture.clear();
}

} // namespace platform
