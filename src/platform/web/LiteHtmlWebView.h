#pragma once

#include "platform/events/Connection.h"
#include "platform/net/HttpService.h"
#include "platform/web/WebView.h"

#include "platform/graphics/CairoHandles.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class HtmlContainer;
class MouseEvent;
class Sprite;
class WebViewSurface;

// The web view of this platform: litehtml lays the page out through our cairo and pango container,
// and a display object at the top of the stage draws it inside the viewport. A drag inside the
// viewport or the mouse wheel scrolls it; a tap follows a link. Pages come over HTTP(S) from the HTTP
// service; the images a page shows are loaded when they are local files beside a local page or come
// from the page's own host, and ignored otherwise.
class LiteHtmlWebView : public WebView {
public:
    static constexpr int WHEEL_STEP = 48;   // pixels per wheel step
    static constexpr double DRAG_START = 8; // pixels a press moves before it scrolls instead of tapping
    static constexpr int MAX_IMAGE_SIDE = 4096;

    static std::shared_ptr<LiteHtmlWebView> make();
    LiteHtmlWebView();
    ~LiteHtmlWebView() override;

    void setStage(Stage* stage) override;
    void setViewPort(const Rectangle& viewPort) override;
    void loadURL(const std::string& url) override;
    void loadString(const std::string& html, const std::string& baseUrl = "") override;
    void dispose() override;

    bool hasPage() const;
    int scrollY() const { return _scrollY; }
    // The laid-out page's height in pixels (0 without a page).
    int contentHeight() const;
    void scrollTo(int y);
    // The display object that draws the page (on the stage while attached).
    std::shared_ptr<Sprite> surface() const;

protected:
    void scrollToFragment(const std::string& fragment) override;

private:
    friend class WebViewSurface;
    struct Page;

    void showPage(const std::string& html, const std::string& baseUrl);
    void layout();
    void requestImage(const std::string& url);
    void imageArrived(const std::string& url, const std::string& bytes);
    void draw(cairo_t* cr) const;
    void onPress(MouseEvent& e);
    void onStageMove(double stageX, double stageY);
    void onStageRelease(double stageX, double stageY);
    void endGesture();

    std::shared_ptr<WebViewSurface> _surface;
    std::unique_ptr<Page> _page;
    HttpRequest _pageRequest;
    std::vector<HttpRequest> _imageRequests;
    std::vector<std::string> _imagesAsked; // while a page is being made
    bool _making = false;
    int _scrollY = 0;
    // The press in progress.
    bool _pressed = false;
    bool _dragging = false;
    double _pressY = 0;
    double _pressX = 0;
    int _pressScroll = 0;
    std::string _clicked;
    Connection _moveListener;
    Connection _upListener;
    Connection _wheelListener;
};

} // namespace platform
