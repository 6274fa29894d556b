#pragma once

#include <litehtml/litehtml.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Our document container for litehtml: fonts and text through pango, everything else through cairo,
// and the page's requests (images, link clicks, its base address) handed to the web view. The device
// context litehtml passes around is the cairo_t of the frame being drawn.
class HtmlContainer : public litehtml::document_container {
public:
    struct Hooks {
        // A resolved image address the page wants; the view decides whether and how to fetch it.
        std::function<void(const std::string& url)> loadImage;
        // A link was clicked (the address as written on the page).
        std::function<void(const std::string& href)> anchorClicked;
    };

    explicit HtmlContainer(Hooks hooks);
    ~HtmlContainer();
    HtmlContainer(const HtmlContainer&) = delete;
    HtmlContainer& operator=(const HtmlContainer&) = delete;

    void setViewportSize(int width, int height);
    void setBaseUrl(const std::string& url) { _baseUrl = url; }
    const std::string& baseUrl() const { return _baseUrl; }
    std::string resolve(const std::string& reference, const char* baseurl = nullptr) const;
    // Takes a reference to the surface; null marks an image that failed, so it is not asked for again.
    void setImage(const std::string& url, cairo_surface_t* surface);
    bool hasImage(const std::string& url) const;

    // --- litehtml::document_container ---
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    struct Font {
        PangoFontDescription* description = nullptr;
        PangoLayout* layout = nullptr;
        unsigned decoration = 0;
        int ascent = 0;
        int descent = 0;
    };

    void applyClip(cairo_t* cr) const;
    // The frame's cairo context, its state saved and the page's clip applied; the caller restores it.
    cairo_t* beginDrawing(litehtml::uint_ptr hdc) const;
    cairo_surface_t* imageFor(const std::string& url) const;

    Hooks _hooks;
    PangoContext* _context = nullptr;
    std::string _baseUrl;
    int _width = 0;
    int _height = 0;
    std::vector<litehtml::position> _clips;
    std::map<std::string, cairo_surface_t*> _images;
};

} // namespace platform
