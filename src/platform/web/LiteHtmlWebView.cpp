/*
 * Builds a litehtml document from a page and shows it through a sprite on the stage. Text from
 * loadURL or loadString goes through showPage, which limits it, builds the document aside, swaps
 * it into _page only on success, lays it out and then asks for its pictures. A picture that
 * arrives and decodes causes another layout. The sprite calls back into draw, while wheel turns
 * and drags on it change _scrollY, the one offset that drawing and clicks share. HTTP answers and
 * stage events reach the view through weak pointers, so they may come after it is gone.
 */
#include "platform/web/LiteHtmlWebView.h"

#include "platform/core/Debug.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/web/HtmlContainer.h"
#include "platform/web/HtmlInput.h"
#include "platform/web/HtmlTree.h"
#include "platform/web/MasterStyleSheet.h"
#include "platform/web/Url.h"
#include "platform/web/WebViewEvents.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

litehtml::context& htmlContext()
{
    // Made on first use and shared by the documents of all views, so the master sheet is parsed
    // once. It is never deleted, so no document can outlive it, not even at program exit.
    static litehtml::context* context = [] {
        auto* c = new litehtml::context;
        c->load_master_stylesheet(MASTER_STYLE_SHEET);
        return c;
    }();
    return *context;
}

struct PngReader {
    const std::string* bytes;
    std::size_t at = 0;
};

// Cairo's read callback: it must deliver exactly the length asked for or fail. A truncated file
// therefore ends in a read error instead of a read past the end of the string.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length)
{
    auto* r = static_cast<PngReader*>(closure);
    if (r->at + length > r->bytes->size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// A decoded PNG, or null when the bytes are none or too large a picture.
cairo_surface_t* decodePng(const std::string& bytes)
{
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature check turns other formats and texts shorter than 8 bytes away before cairo
    // sees them.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0)
        return nullptr;
    PngReader reader{&bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readPng, &reader);
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked, and that surface is destroyed like a real one. On success the caller owns the
    // returned reference.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_width(s) > LiteHtmlWebView::MAX_IMAGE_SIDE ||
        cairo_image_surface_get_height(s) > LiteHtmlWebView::MAX_IMAGE_SIDE) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

// How many boxes that size to their content lie inside one another at most (see HtmlInput). Walked
// with a stack of its own: the tree may be deep.
int shrinkToFitNesting(const litehtml::element::ptr& root)
{
    int most = 0;
    std::vector<std::pair<litehtml::element::ptr, int>> todo{{root, 0}};
    while (!todo.empty()) {
        // Each entry carries the count of its ancestors, so the order in which the stack is worked
        // off does not matter.
        auto [el, depth] = std::move(todo.back());
        todo.pop_back();
        if (!el)
            continue;
        auto d = el->get_display();
        auto pos = el->get_element_position();
        bool shrinks = d == litehtml::display_inline_block || d == litehtml::display_inline_table ||
                       d == litehtml::display_table || d == litehtml::display_table_cell ||
                       el->get_float() != litehtml::float_none || pos == litehtml::element_position_absolute ||
                       pos == litehtml::element_position_fixed;
        // An element adds one at most, even if it is both floated and a table. A float in a cell
        // of a table gives 1 for the table, 2 for the cell and 3 for itself.
        depth += shrinks;
        most = std::max(most, depth);
        for (std::size_t i = 0, n = el->get_children_count(); i < n; ++i)
            todo.emplace_back(el->get_child(static_cast<int>(i)), depth);
    }
    return most;
}

} // namespace

struct LiteHtmlWebView::Page {
    // The document keeps a plain pointer to its container: the container goes last.
    std::unique_ptr<HtmlContainer> container;
    litehtml::document::ptr document;
};

// Draws the view's page inside the viewport and takes the presses and wheel turns there.
class WebViewSurface : public Sprite {
public:
    // The owner is a plain pointer because the view owns the sprite. Others may hold the sprite
    // longer, through surface() or the stage, so the view's destructor must call forget().
    explicit WebViewSurface(LiteHtmlWebView* owner) : _owner(owner) {}

    void setSize(double w, double h)
    {
        if (w == _w && h == _h)
            return;
        _w = w;
        _h = h;
        invalidateContent();
    }
    void changed() { invalidateContent(); }
    void forget() { _owner = nullptr; }
    double w() const { return _w; }
    double h() const { return _h; }

    Rectangle contentBounds(bool) const override { return _w > 0 && _h > 0 ? Rectangle(0, 0, _w, _h) : Rectangle(); }
    // The right and bottom edges are outside: at width 100, x = 99.5 hits and x = 100 does not.
    bool hitContent(const Point& p) const override { return p.x >= 0 && p.y >= 0 && p.x < _w && p.y < _h; }
    void drawContent(cairo_t* cr, const RenderOptions&) const override
    {
        if (_w <= 0 || _h <= 0)
            return;
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, _w, _h);
        cairo_clip(cr);
        // White goes down first, so a page without a background, or a view without a page, shows
        // as a white rectangle and not as the stage behind it.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        if (_owner)
            _owner->draw(cr);
        cairo_restore(cr);
    }

private:
    LiteHtmlWebView* _owner;
    double _w = 0;
    double _h = 0;
};

// The constructor alone leaves _surface null, while setStage, setViewPort and dispose use it
// unchecked. The sprite and its listeners also need the finished shared pointer, so views have to
// come from here.
std::shared_ptr<LiteHtmlWebView> LiteHtmlWebView::make()
{
    auto view = std::make_shared<LiteHtmlWebView>();
    view->_surface = std::make_shared<WebViewSurface>(view.get());
    view->_surface->setName("webView");
    view->_surface->addEventListener(MouseEvent::MOUSE_DOWN, view.get(), &LiteHtmlWebView::onPress);
    // A shared pointer in this listener would form a cycle, since the view owns the sprite that
    // holds the listener.
    std::weak_ptr<LiteHtmlWebView> weak = view;
    view->_wheelListener = view->_surface->addEventListener(MouseEvent::MOUSE_WHEEL, [weak](Event& e) {
        auto self = weak.lock();
        auto* wheel = dynamic_cast<MouseEvent*>(&e);
        // A positive delta scrolls towards the top: from 100, a delta of 1 goes to 52 and a delta
        // of -1 to 148.
        if (self && wheel && !self->_disposed)
            self->scrollTo(self->_scrollY - wheel->delta() * WHEEL_STEP);
    });
    return view;
}

LiteHtmlWebView::LiteHtmlWebView() = default;

LiteHtmlWebView::~LiteHtmlWebView()
{
    if (_surface) {
        // Cut the way back first, so that nothing the removal sets off can draw through a view
        // that is being destroyed.
        _surface->forget();
        if (_surface->parent())
            _surface->parent()->removeChild(*_surface);
    }
    _page.reset();
}

std::shared_ptr<Sprite> LiteHtmlWebView::surface() const
{
    return _surface;
}

bool LiteHtmlWebView::hasPage() const
{
    return _page && _page->document;
}

int LiteHtmlWebView::contentHeight() const
{
    return hasPage() ? _page->document->height() : 0;
}

void LiteHtmlWebView::setStage(Stage* stage)
{
    if (_disposed)
        return;
    if (_surface->parent())
        _surface->parent()->removeChild(*_surface);
    // A press in progress listens on the old stage, so it ends before the view moves to another
    // one. A null stage only detaches the view.
    endGesture();
    WebView::setStage(stage);
    if (stage)
        stage->addChild(std::static_pointer_cast<DisplayObject>(_surface));
}

void LiteHtmlWebView::setViewPort(const Rectangle& viewPort)
{
    if (_disposed)
        return;
    // Worked out before the base class gets the new rectangle, while _viewPort is still the old
    // one. Going from 300.2 to 300.4 wide is 300 both times and costs no new layout.
    bool widthChanged = std::lround(viewPort.width) != std::lround(_viewPort.width);
    WebView::setViewPort(viewPort);
    _surface->setX(std::round(viewPort.x));
    _surface->setY(std::round(viewPort.y));
    _surface->setSize(std::max(0.0, std::round(viewPort.width)), std::max(0.0, std::round(viewPort.height)));
    if (hasPage()) {
        _page->container->setViewportSize(static_cast<int>(_surface->w()), static_cast<int>(_surface->h()));
        if (widthChanged)
            layout();
    }
}

void LiteHtmlWebView::loadURL(const std::string& url)
{
    if (_disposed)
        return;
    // An earlier load is given up even if the new address is then refused. The page on show stays
    // until showPage replaces it.
    _pageRequest.cancel();
    if (!HttpService::isFetchable(url)) {
        std::string text = "Cannot open the address " + url;
        postEvent([text] { return std::make_shared<ErrorEvent>(text, 2001); });
        return;
    }
    std::weak_ptr<LiteHtmlWebView> weak = std::static_pointer_cast<LiteHtmlWebView>(shared_from_this());
    _pageRequest = HttpService::current().get(url, [weak, url](const HttpResponse& r) {
        auto self = weak.lock();
        if (!self || self->_disposed)
            return;
        std::string why;
        // Tested from the transport up: without an answer there is no status to judge, and the
        // type of an error answer is of no interest. The first reason found is the one reported.
        if (!r.transportOk)
            why = r.error;
        else if (!r.isSuccess())
            why = "the server answered " + std::to_string(r.status);
        else if (!r.isHtml())
            why = "the answer is no page (" + (r.contentType.empty() ? std::string("no type") : r.contentType) + ")";
        if (!why.empty()) {
            IOErrorEvent e("Cannot load " + url + ": " + why);
            self->dispatchEvent(e);
            return;
        }
        // After a redirect the final address is the base, so relative links and pictures resolve
        // against where the page really came from.
        self->showPage(r.body, r.effectiveUrl.empty() ? url : r.effectiveUrl);
    });
    if (!_pageRequest.isStarted()) {
        std::string text = "Cannot load " + url + ": " + _pageRequest.startError();
        postEvent([text] { return std::make_shared<IOErrorEvent>(text); });
    }
}

void LiteHtmlWebView::loadString(const std::string& html, const std::string& baseUrl)
{
    if (_disposed)
        return;
    _pageRequest.cancel();
    showPage(html, baseUrl);
}

// Runs in two halves: up to the swap of _page a failure posts an error event and leaves the old
// page on show; after it the new page is laid out, its pictures are requested and the events are
// posted.
void LiteHtmlWebView::showPage(const std::string& html, const std::string& baseUrl)
{
    HtmlInput::Result input = HtmlInput::prepare(html);
    if (input.cut)
        trace("web view: the page is longer than " + std::to_string(HtmlInput::MAX_BYTES) +
              " bytes; the rest is left out");
    if (input.flattened)
        trace("web view: the page nests deeper than " + std::to_string(HtmlInput::MAX_DEPTH) +
              " levels; deeper tags are left out");

    // What the layout would build must be within its budgets, or it is not built at all: the page
    // shown before stays, and the owner hears why.
    if (std::string over = HtmlTree::problemOfPrepared(input.html); !over.empty()) {
        trace("web view: the page is not laid out: " + over);
        std::string text = "Cannot show the page: " + over;
        postEvent([text] { return std::make_shared<ErrorEvent>(text, 2002); });
        return;
    }

    _imageRequests.clear();
    endGesture();
    HtmlContainer::Hooks hooks;
    // The hooks only take notes. While the document is being built _page is still the old one, so
    // a picture requested now would be checked against, and put into, the wrong page.
    hooks.loadImage = [this](const std::string& url) { _imagesAsked.push_back(url); };
    hooks.anchorClicked = [this](const std::string& href) { _clicked = href; };
    std::string failure;
    std::unique_ptr<Page> page;
    // Builds the page from the given text and tells whether it can be laid out. False with an
    // empty failure means only that its boxes nest too deeply, the one case worth a second try.
    auto make = [&](const std::string& text) {
        page = std::make_unique<Page>();
        page->container = std::make_unique<HtmlContainer>(hooks);
        page->container->setBaseUrl(baseUrl);
        page->container->setViewportSize(static_cast<int>(_surface->w()), static_cast<int>(_surface->h()));
        // A second attempt names its pictures again, so those of the first are dropped.
        _imagesAsked.clear();
        try {
            page->document = litehtml::document::createFromUTF8(text.c_str(), page->container.get(), &htmlContext());
            if (!page->document)
                failure = "the page cannot be read";
        } catch (const std::exception& ex) {
            failure = ex.what();
        }
        // The failure test must come first: after a failure the document may be null, and root()
        // would be called on it.
        return failure.empty() && shrinkToFitNesting(page->document->root()) <= HtmlInput::MAX_SHRINK_TO_FIT_NESTING;
    };
    if (!make(input.html) && failure.empty()) {
        trace("web view: the page's boxes nest too deeply to lay out; it shows without its styles");
        // Even without the page's own styles the master sheet still makes shrinking boxes: four
        // tables inside one another count 8 with their cells, which is just allowed. So the second
        // try can fail too.
        if (!make(HtmlInput::withoutStyles(input.html)) && failure.empty())
            failure = "its boxes nest too deeply to lay out";
    }
    if (!failure.empty()) {
        std::string text = "Cannot show the page: " + failure;
        postEvent([text] { return std::make_shared<ErrorEvent>(text, 2002); });
        return;
    }
    _page = std::move(page);
    // Only the reported location becomes about:blank; the container keeps the empty base address.
    _location = baseUrl.empty() ? std::string("about:blank") : baseUrl;
    _scrollY = 0;
    layout();
    // Taken out of the member first, because a local picture arrives within the loop and lays the
    // page out again, and a hook call then would add to the list being walked.
    auto asked = std::move(_imagesAsked);
    _imagesAsked.clear();
    for (const auto& url : asked)
        requestImage(url);
    // Copied, since the event is made when the posted function runs and _location may have changed
    // by then.
    std::string location = _location;
    postEvent([] { return std::make_shared<Event>(Event::COMPLETE); });
    postEvent([location] {
        return std::make_shared<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGE, location, false);
    });
}

void LiteHtmlWebView::layout()
{
    if (!hasPage())
        return;
    int width = std::max(1, static_cast<int>(_surface->w()));
    // Rendering can change the page's height, so the old offset goes through scrollTo to be
    // clamped again. That redraws only when the offset moves, hence the separate call to
    // changed().
    _page->document->render(width);
    scrollTo(_scrollY);
    _surface->changed();
}

void LiteHtmlWebView::requestImage(const std::string& url)
{
    if (!hasPage())
        return;
    const std::string& base = _page->container->baseUrl();
    if (auto path = localPathOf(url)) {
        // Local pictures only beside a local page, and only inside its folder.
        auto dir = localPathOf(base);
        // The slash at the end keeps sibling folders out: for a page in /a/b the prefix is /a/b/,
        // which /a/b/x.png has and /a/bc/x.png does not. A page that is not local has no folder
        // and gets no local pictures.
        std::string folder = dir ? dir->parent_path().generic_string() + "/" : std::string();
        if (!dir || path->generic_string().rfind(folder, 0) != 0) {
            trace("web view: picture ignored, not beside the page: " + url);
            return;
        }
        std::error_code ec;
        // The error code overloads report a missing file as a result instead of throwing. Files
        // over 16 MiB are refused before they are read.
        if (!std::filesystem::is_regular_file(*path, ec) || std::filesystem::file_size(*path, ec) > 16 * 1024 * 1024) {
            trace("web view: picture not found: " + url);
            return;
        }
        FILE* f = std::fopen(path->c_str(), "rb");
        if (!f)
            return;
        std::string bytes;
        char buf[65536];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            bytes.append(buf, n);
        std::fclose(f);
        imageArrived(url, bytes);
        return;
    }
    if (!HttpService::isFetchable(url) || !sameOrigin(url, base)) {
        trace("web view: picture ignored, not from the page's own host: " + url);
        return;
    }
    std::weak_ptr<LiteHtmlWebView> weak = std::static_pointer_cast<LiteHtmlWebView>(shared_from_this());
    _imageRequests.push_back(HttpService::current().get(url, [weak, url](const HttpResponse& r) {
        auto self = weak.lock();
        if (self && !self->_disposed && r.isSuccess())
            self->imageArrived(url, r.body);
    }));
}

// Takes the bytes of local files directly and those of HTTP answers from the request's callback,
// so a page may have to be laid out again once for each picture.
void LiteHtmlWebView::imageArrived(const std::string& url, const std::string& bytes)
{
    if (!hasPage())
        return;
    cairo_surface_t* image = decodePng(bytes);
    if (!image) {
        trace("web view: picture cannot be shown: " + url);
        return;
    }
    _page->container->setImage(url, image);
    // Gives up the reference that decodePng handed over.
    cairo_surface_destroy(image);
    layout();
}

void LiteHtmlWebView::draw(cairo_t* cr) const
{
    if (!hasPage())
        return;
    litehtml::position clip(0, 0, static_cast<int>(_surface->w()), static_cast<int>(_surface->h()));
    // The page is shifted up by the scroll offset: at _scrollY 120 its row 120 lands on the
    // sprite's top edge. The clip stays in the sprite's own coordinates.
    _page->document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, -_scrollY, &clip);
}

void LiteHtmlWebView::scrollTo(int y)
{
    // With 1000 pixels of page in a 400 pixel view the offset ends at 600, so asking for 750 gives
    // 600. A page shorter than the view, or none, stays at 0.
    int most = std::max(0, contentHeight() - static_cast<int>(_surface->h()));
    int clamped = std::clamp(y, 0, most);
    if (clamped != _scrollY) {
        _scrollY = clamped;
        _surface->changed();
    }
}

void LiteHtmlWebView::scrollToFragment(const std::string& fragment)
{
    if (!hasPage())
        return;
    if (fragment.empty()) {
        scrollTo(0);
        return;
    }
    litehtml::element::ptr target;
    try {
        auto root = _page->document->root();
        // The fragment is compared as plain text and not built into a selector, where quotes or
        // brackets in it would be read as syntax. An id wins over a named anchor, and without a
        // match the offset stays.
        for (const auto& el : root->select_all("[id]"))
            if (const char* id = el->get_attr("id"); id && fragment == id) {
                target = el;
                break;
            }
        if (!target)
            for (const auto& el : root->select_all("a[name]"))
                if (const char* name = el->get_attr("name"); name && fragment == name) {
                    target = el;
                    break;
                }
    } catch (const std::exception&) {
        return;
    }
    if (target)
        scrollTo(target->get_placement().y);
}

void LiteHtmlWebView::onPress(MouseEvent& e)
{
    if (_disposed || !_surface->stage())
        return;
    // Drops the listeners of a press whose release was never seen, before new ones are connected.
    endGesture();
    _pressed = true;
    _dragging = false;
    _pressX = e.stageX();
    _pressY = e.stageY();
    _pressScroll = _scrollY;
    if (hasPage()) {
        Point p = _surface->globalToLocal(Point(e.stageX(), e.stageY()));
        litehtml::position::vector boxes;
        // litehtml wants the point twice, in the page and in the view: 30 pixels down at _scrollY
        // 200 is 230 and 30.
        _page->document->on_lbutton_down(static_cast<int>(p.x), static_cast<int>(p.y) + _scrollY, static_cast<int>(p.x),
                                         static_cast<int>(p.y), boxes);
    }
    Stage* stage = _surface->stage();
    std::weak_ptr<LiteHtmlWebView> weak = std::static_pointer_cast<LiteHtmlWebView>(shared_from_this());
    // Moves and the release are heard on the stage, so a drag goes on when the pointer leaves the
    // viewport.
    _moveListener = stage->addEventListener(
        MouseEvent::MOUSE_MOVE,
        [weak](Event& ev) {
            auto self = weak.lock();
            if (auto* m = dynamic_cast<MouseEvent*>(&ev); self && m)
                self->onStageMove(m->stageX(), m->stageY());
        },
        true);
    _upListener = stage->addEventListener(
        MouseEvent::MOUSE_UP,
        [weak](Event& ev) {
            auto self = weak.lock();
            if (auto* m = dynamic_cast<MouseEvent*>(&ev); self && m)
                self->onStageRelease(m->stageX(), m->stageY());
        },
        true);
}

void LiteHtmlWebView::onStageMove(double stageX, double stageY)
{
    if (!_pressed)
        return;
    // The distance counts in any direction: 6 right and 6 down is about 8.5 and starts a drag, 5
    // and 5 is about 7.1 and is still a tap. Once set, the flag holds even if the pointer comes
    // back.
    if (!_dragging && std::hypot(stageX - _pressX, stageY - _pressY) >= DRAG_START) {
        _dragging = true;
        if (hasPage()) {
            litehtml::position::vector boxes;
            _page->document->on_mouse_leave(boxes);
        }
    }
    // Counted from the press and not from the last move, so rounding does not add up. Pressed at
    // offset 100 and moved up 30, the view goes to 130.
    if (_dragging)
        scrollTo(_pressScroll - static_cast<int>(std::lround(stageY - _pressY)));
}

void LiteHtmlWebView::onStageRelease(double stageX, double stageY)
{
    if (!_pressed)
        return;
    // Read before endGesture, which resets _dragging.
    bool tap = !_dragging;
    endGesture();
    if (!tap || !hasPage())
        return;
    Point p = _surface->globalToLocal(Point(stageX, stageY));
    if (!_surface->hitContent(p))
        return;
    // on_lbutton_up reports a link through the anchorClicked hook, which fills _clicked; a
    // leftover value would be followed by mistake.
    _clicked.clear();
    litehtml::position::vector boxes;
    _page->document->on_lbutton_up(static_cast<int>(p.x), static_cast<int>(p.y) + _scrollY, static_cast<int>(p.x),
                                   static_cast<int>(p.y), boxes);
    // Followed after litehtml is done with the click: following may replace the page.
    std::string href = std::exchange(_clicked, {});
    if (!href.empty()) {
        // A fragment goes on as written, because resolving it would turn it into a full address.
        std::string address = href[0] == '#' ? href : _page->container->resolve(href);
        followLink(address);
    }
}

// Also called when no press is in progress, so it has to stay harmless then.
void LiteHtmlWebView::endGesture()
{
    _pressed = false;
    _dragging = false;
    _moveListener.disconnect();
    _upListener.disconnect();
}

void LiteHtmlWebView::dispose()
{
    if (_disposed)
        return;
    endGesture();
    _pageRequest.cancel();
    _imageRequests.clear();
    if (_surface->parent())
        _surface->parent()->removeChild(*_surface);
    // The sprite outlives the page, so surface() still answers afterwards and the sprite draws
    // plain white.
    _page.reset();
    _surface->changed();
    WebView::dispose();
}

} // namespace platform
