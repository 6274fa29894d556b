/*
 * Shows finished cairo frames in an SDL2 window and turns SDL events into calls on the stage's
 * input and on the application. The constructor settles how frames reach the window, and present
 * then follows that choice: straight into the window surface, or through a streaming texture and a
 * renderer. On the surface path frameTarget can lend the window's own pixels for drawing, which
 * leaves present only the changed regions to announce. SDL owns that surface and may replace it,
 * so its pointer and size are remembered and compared with a new query before old pixels are
 * relied on.
 */
#include "platform/backend/SdlBackend.h"

#include "platform/application/NativeApplication.h"
#include "platform/backend/LeakCheckSupport.h"
#include "platform/backend/X11Capture.h"
#include "platform/core/Debug.h"
#include "platform/display/Stage.h"

#include <SDL.h>
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

namespace {

// The key codes the stage speaks: ASCII capitals and digits, Enter 13, Space 32, arrows 37-40,
// and one back key for Escape and the platform back key.
unsigned stageKeyCode(SDL_Keycode k)
{
    // A result of 0 means the stage has no code for the key, and handle drops such events.
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return InputRouter::KEY_BACK;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return InputRouter::KEY_ENTER;
    case SDLK_SPACE:
        return InputRouter::KEY_SPACE;
    case SDLK_TAB:
        return 9;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return 38;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return 40;
    default:
        break;
    }
    // SDL's letter key codes are the lower-case ASCII values, so SDLK_c gives 'A' + 2, which is
    // 67. Shift does not change the key code and so does not matter here.
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<unsigned>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<unsigned>('0' + (k - SDLK_0));
    return 0;
}

// An unset or empty variable means Surface. Any other unknown word throws instead of being passed
// over, so a misspelt setting is noticed at start.
Presentation askedPresentation()
{
    const char* asked = std::getenv("ZIMZAM_PRESENT");
    if (!asked || !*asked || std::string_view(asked) == "surface")
        return Presentation::Surface;
    if (std::string_view(asked) == "texture")
        return Presentation::Texture;
    throw std::runtime_error(std::string("ZIMZAM_PRESENT is surface or texture, not ") + asked);
}

// Whole pixels of r inside a w by h image.
SDL_Rect clipped(const Rectangle& r, int w, int h)
{
    // Edges round outwards so that a partly covered pixel counts as changed: x 10.3 to 20.2 in an
    // image 100 wide gives l 10 and rr 21, a width of 11. The far edges are clamped from l and t
    // upwards, so a size is never negative; a rectangle wholly outside comes back with a width or
    // height of 0, which callers filter out.
    const int l = std::clamp(static_cast<int>(std::floor(r.x)), 0, w);
    const int t = std::clamp(static_cast<int>(std::floor(r.y)), 0, h);
    const int rr = std::clamp(static_cast<int>(std::ceil(r.right())), l, w);
    const int b = std::clamp(static_cast<int>(std::ceil(r.bottom())), t, h);
    return {l, t, rr - l, b - t};
}

} // namespace

SdlBackend::SdlBackend(const WindowOptions& options)
{
    // Read before SDL starts, so a bad value throws while there is nothing to shut down.
    const Presentation asked = askedPresentation();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start the window system: ") + SDL_GetError());
    // With no display SDL falls back to drivers that draw into memory: the app would run unseen.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver named in the environment is a deliberate choice and is not retried under another
    // name, though a memory-only one is still refused further down.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if ((driver == "offscreen" || driver == "dummy") && !driverChosen && std::getenv("DISPLAY")) {
        // A display is named but its connection failed once (a busy X server): ask for it again by
        // name, which also gives the real reason when it fails again.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // Naming the driver keeps SDL from falling back to a memory driver again. The hint is
        // cleared right after the attempt, so it steers this one start only.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        if (!opened)
            throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
        driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    }
    if (driver == "offscreen" || driver == "dummy") {
        // A constructor that throws never reaches its destructor, so the subsystems are released
        // by hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display to show a window on (the video driver is \"" + driver +
                                 "\"); set DISPLAY or WAYLAND_DISPLAY, or run with --headless");
    }
    // With these hints off, one touch does not also arrive as a mouse press, nor a mouse press as
    // a touch. Otherwise a single tap could press the pointer twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // High-DPI windows may have more pixels than window units, which is why handle scales mouse
    // positions.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!_window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The framebuffer SDL would otherwise emulate with a GL texture costs a full upload per frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _presentation = asked;
    // Asking for the surface is itself the test of whether the window system offers one. When it
    // does not, the texture path steps in quietly, unless the environment variable is set: then
    // failing is better than measuring or testing the wrong path.
    if (asked == Presentation::Surface && !SDL_GetWindowSurface(_window)) {
        if (std::getenv("ZIMZAM_PRESENT"))
            throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
        _presentation = Presentation::Texture;
    }
    // The renderer is opened only on this path, because SDL does not let a window surface and a
    // renderer be used on the same window. Elsewhere a null _renderer therefore means the surface
    // path.
    if (_presentation == Presentation::Texture && !openRenderer())
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    // The app is active once its window has the focus, which the window system reports as it would
    // any later return to the window: the app hears "activate" then, and only then.
    NativeApplication::instance().setActive(false);
    // SDL keeps the screen awake for every window; only the application's idle mode should.
    if (NativeApplication::instance().systemIdleMode() == NativeApplication::IDLE_KEEP_AWAKE)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    keepGraphicsDriversForLeakCheck();
}

// Tries a renderer synchronised to the display first, then the software one. On false, SDL's error
// text is still set for the caller to put in its message.
bool SdlBackend::openRenderer()
{
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    return _renderer != nullptr;
}

SdlBackend::~SdlBackend()
{
    // Order matters: the cairo image wraps memory of the window surface, the texture belongs to
    // the renderer, and the renderer draws into the window. Each goes before what it depends on.
    dropTarget();
    if (_texture)
        SDL_DestroyTexture(_texture);
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::pixelSize(int& w, int& h) const
{
    // The renderer knows its own output size; without one the window is asked. Both answers are in
    // pixels, not window units.
    if (_renderer)
        SDL_GetRendererOutputSize(_renderer, &w, &h);
    else
        SDL_GetWindowSizeInPixels(_window, &w, &h);
}

void SdlBackend::desktopSize(int& w, int& h) const
{
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(_window);
    // A negative index means the window's display could not be found, and display 0 is asked
    // instead. If that fails too, the window's own pixel size stands in, so w and h still get a
    // value.
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    } else {
        pixelSize(w, h);
    }
}

void SdlBackend::setFullScreen(bool on)
{
    SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlBackend::pollEvents(Stage& stage)
{
    // Empties the queue without waiting, so one call handles all the events that are pending.
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e, stage);
}

void SdlBackend::handle(const SDL_Event& e, Stage& stage)
{
    auto& input = stage.input();
    auto& app = NativeApplication::instance();
    // Mouse positions come in window units while the stage works in pixels. A window 1280 units
    // wide with 2560 pixels gives sx 2, so a click at x 100 reaches the stage at 200. The starting
    // values of 1 and the checks below keep a zero size from dividing.
    int winW = 1, winH = 1, pixW = 1, pixH = 1;
    SDL_GetWindowSize(_window, &winW, &winH);
    pixelSize(pixW, pixH);
    double sx = winW > 0 ? static_cast<double>(pixW) / winW : 1.0;
    double sy = winH > 0 ? static_cast<double>(pixH) / winH : 1.0;

    switch (e.type) {
    case SDL_QUIT:
        // The application may refuse to close; exit follows only when requestExit agrees.
        if (app.requestExit())
            app.exit();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            // The release of a press under way may go to another window, so the press is cancelled
            // now. Clearing both flags also makes a late release fall through the checks below
            // instead of ending a press that no longer exists.
            input.pointerCancel();
            _mouseDown = _fingerDown = false;
            app.setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            // Active means focused and not minimised. The two states are reported by separate
            // events in no fixed order, so each handler records its own flag and consults the
            // other.
            app.setActive(!_minimised);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            input.pointerCancel();
            _mouseDown = _fingerDown = false;
            app.setActive(false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            app.setActive(_focused);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // One resize can raise both events; the second merely sets the same size again.
            stage.setStageSize(pixW, pixH);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            showAgain();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (app.requestExit())
                app.exit();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // The pointer belongs to whichever of mouse and finger pressed first. While a finger is
        // down, the mouse can neither press nor move it.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || _fingerDown)
            break;
        _mouseDown = true;
        SDL_CaptureMouse(SDL_TRUE); // so a release outside the window still reaches us
        input.pointerDown(e.button.x * sx, e.button.y * sy);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || _fingerDown)
            break;
        // Motion is passed on with no button held too, so the stage also learns where the pointer
        // hovers.
        input.pointerMove(e.motion.x * sx, e.motion.y * sy);
        break;
    case SDL_MOUSEBUTTONUP:
        // Only a release whose press was taken counts. One that follows a cancel, or a press
        // ignored because of a finger, ends here.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown)
            break;
        _mouseDown = false;
        SDL_CaptureMouse(SDL_FALSE);
        input.pointerUp(e.button.x * sx, e.button.y * sy);
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0)
            break;
        int mx = 0, my = 0;
        // The position is asked of SDL's current mouse state, in window units, and so needs the
        // same scaling as clicks.
        SDL_GetMouseState(&mx, &my);
        // A flipped wheel reports the opposite sign: y -1 becomes one step of +1. Purely sideways
        // scrolling has y 0 and was dropped above.
        int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        input.wheel(mx * sx, my * sy, steps);
        break;
    }
    case SDL_FINGERDOWN:
        if (_fingerDown || _mouseDown)
            break; // further fingers are ignored
        _fingerDown = true;
        // The id ties later motion and release to this finger, so lifting a second one does not
        // end the press. Finger positions are fractions of the window, hence the factor is the
        // pixel size and not sx: 0.5 across 2560 pixels is 1280.
        _finger = e.tfinger.fingerId;
        input.pointerDown(e.tfinger.x * pixW, e.tfinger.y * pixH);
        break;
    case SDL_FINGERMOTION:
        if (_fingerDown && e.tfinger.fingerId == _finger)
            input.pointerMove(e.tfinger.x * pixW, e.tfinger.y * pixH);
        break;
    case SDL_FINGERUP:
        if (_fingerDown && e.tfinger.fingerId == _finger) {
            _fingerDown = false;
            input.pointerUp(e.tfinger.x * pixW, e.tfinger.y * pixH);
        }
        break;
    case SDL_KEYDOWN: {
        // A held key repeats as further key-down events, and each of them is passed on.
        unsigned code = stageKeyCode(e.key.keysym.sym);
        if (code != 0)
            input.keyDown(code, code < 128 ? code : 0);
        break;
    }
    case SDL_KEYUP: {
        unsigned code = stageKeyCode(e.key.keysym.sym);
        if (code != 0)
            input.keyUp(code, code < 128 ? code : 0);
        break;
    }
    default:
        break;
    }
}

bool SdlBackend::copyToSurface(cairo_surface_t* frame, const std::vector<Rectangle>& regions)
{
    SDL_Surface* ws = SDL_GetWindowSurface(_window);
    if (!ws) {
        trace(std::string("cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
    cairo_surface_flush(frame);
    const int w = cairo_image_surface_get_width(frame);
    const int h = cairo_image_surface_get_height(frame);
    // A new window surface (after a resize) holds nothing yet: it gets the whole frame.
    const bool fresh = ws != _surface || ws->w != _surfaceW || ws->h != _surfaceH;
    // This must come before _surface is overwritten. frameTarget compares against _surface, so a
    // target still wrapping the old pixels would afterwards pass for a current one.
    if (fresh)
        dropTarget();
    _surface = ws;
    _surfaceW = ws->w;
    _surfaceH = ws->h;
    unsigned char* data = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    std::vector<SDL_Rect> shown;
    std::vector<SDL_Rect> pieces;
    // Frame and window may differ in size for a moment during a resize. Clipping to the smaller of
    // the two keeps reads and writes inside both: a 1280 by 800 frame on a 1000 by 700 surface
    // copies 1000 by 700.
    if (fresh)
        pieces.push_back(clipped({0, 0, double(w), double(h)}, std::min(w, ws->w), std::min(h, ws->h)));
    else
        for (const auto& r : regions)
            pieces.push_back(clipped(r, std::min(w, ws->w), std::min(h, ws->h)));
    std::erase_if(pieces, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    const Uint32 f = ws->format->format;
    if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) {
        // The frame is opaque, so its memory is already in the window's format: rows are copied.
        if (SDL_MUSTLOCK(ws) && SDL_LockSurface(ws) != 0)
            return false;
        // The two images may pad their rows differently, so each row is placed by its own pitch or
        // stride. A piece at x 10 that is 20 wide copies 80 bytes, starting 40 bytes into the row.
        auto* pixels = static_cast<unsigned char*>(ws->pixels);
        for (const SDL_Rect& r : pieces)
            for (int y = r.y; y < r.y + r.h; ++y)
                std::memcpy(pixels + y * ws->pitch + r.x * 4, data + y * stride + r.x * 4, std::size_t(r.w) * 4);
        shown = pieces;
        if (SDL_MUSTLOCK(ws))
            SDL_UnlockSurface(ws);
    } else {
        // Other window formats need converting, which the blit does. This surface only wraps the
        // frame's memory without copying it, so it is used and freed within this call.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(data, w, h, 32, stride, SDL_PIXELFORMAT_ARGB8888);
        if (!source) {
            trace(std::string("cannot read the frame: ") + SDL_GetError());
            return false;
        }
        // With blending on, the frame's alpha would mix it with what the window showed before;
        // plain copying replaces it.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        for (SDL_Rect r : pieces) {
            // The blit writes the area it really filled back into this rectangle, so only that is
            // announced to the window.
            SDL_Rect to = r;
            if (SDL_BlitSurface(source, &r, ws, &to) == 0)
                shown.push_back(to);
        }
        SDL_FreeSurface(source);
    }
    if (!shown.empty())
        SDL_UpdateWindowSurfaceRects(_window, shown.data(), static_cast<int>(shown.size()));
    return true;
}

void SdlBackend::dropTarget()
{
    // Finishing cuts the cairo image off from the window's memory even if someone else still holds
    // a reference to it; resetting the pointer alone would not.
    if (_target) {
        cairo_surface_finish(_target.get());
        _target.reset();
    }
}

// Lends the window's own pixels as a cairo image, so that a frame can be drawn without a copy
// afterwards. Null is an ordinary answer: the caller then draws into an image of its own, and
// present copies that.
cairo_surface_t* SdlBackend::frameTarget(int w, int h)
{
    if (_presentation != Presentation::Surface)
        return nullptr;
    SDL_Surface* ws = SDL_GetWindowSurface(_window);
    const bool same = ws && ws == _surface && ws->w == _surfaceW && ws->h == _surfaceH;
    if (!same)
        dropTarget(); // the memory it wrapped is gone with the old window surface
    // The size must match exactly, since the frame is not scaled or clipped here. A surface that
    // needs locking has valid pixels only while locked, so a lasting wrapper around them is not
    // possible.
    if (!ws || ws->w != w || ws->h != h || SDL_MUSTLOCK(ws))
        return nullptr;
    const Uint32 f = ws->format->format;
    if (f != SDL_PIXELFORMAT_RGB888 && f != SDL_PIXELFORMAT_ARGB8888)
        return nullptr;
    // The wrapper is kept from frame to frame for as long as the window surface stays the same.
    if (!_target) {
        _surface = ws;
        _surfaceW = ws->w;
        _surfaceH = ws->h;
        // The frame is opaque, so drawing it as RGB24 fills the window's 32-bit pixels as they are.
        _target.reset(cairo_image_surface_create_for_data(static_cast<unsigned char*>(ws->pixels), CAIRO_FORMAT_RGB24,
                                                          ws->w, ws->h, ws->pitch));
        // Cairo reports failure through an error surface, not a null pointer, so the status has to
        // be asked.
        if (cairo_surface_status(_target.get()) != CAIRO_STATUS_SUCCESS)
            _target.reset();
    }
    return _target.get();
}

bool SdlBackend::copyToTexture(cairo_surface_t* frame, const std::vector<Rectangle>& regions)
{
    cairo_surface_flush(frame);
    const int w = cairo_image_surface_get_width(frame);
    const int h = cairo_image_surface_get_height(frame);
    // A new texture has undefined content, so it gets the whole frame whatever the regions say. If
    // creating it fails, _texture stays null and the next frame tries again.
    const bool fresh = !_texture || w != _texW || h != _texH;
    if (fresh) {
        if (_texture)
            SDL_DestroyTexture(_texture);
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        _texW = w;
        _texH = h;
        if (!_texture) {
            trace(std::string("cannot make the frame texture: ") + SDL_GetError());
            return false;
        }
    }
    const auto* data = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    auto update = [&](const Rectangle& r) {
        // The upload starts at the box's first pixel: with a stride of 5120, a box at x 3, y 2
        // begins at byte 10252. The stride is passed as well, so SDL skips the rest of each row.
        SDL_Rect box = clipped(r, w, h);
        if (box.w > 0 && box.h > 0)
            SDL_UpdateTexture(_texture, &box, data + box.y * stride + box.x * 4, stride);
    };
    if (fresh)
        update({0, 0, double(w), double(h)});
    else
        for (const auto& r : regions)
            update(r);
    // The back buffer's old content is undefined after a swap, so the whole texture is drawn.
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    return true;
}

void SdlBackend::showAgain()
{
    if (_presentation == Presentation::Surface) {
        // A replaced surface does not hold the last frame, so nothing is shown then; copyToSurface
        // treats it as new and fills it whole.
        SDL_Surface* ws = _surface ? SDL_GetWindowSurface(_window) : nullptr;
        if (ws && ws == _surface && ws->w == _surfaceW && ws->h == _surfaceH)
            SDL_UpdateWindowSurface(_window);
    } else if (_texture) {
        SDL_RenderClear(_renderer);
        SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
        SDL_RenderPresent(_renderer);
    }
}

void SdlBackend::present(cairo_surface_t* frame, const std::vector<Rectangle>& regions)
{
    // The second check on _target matters when both are null: equal null pointers must not pass
    // for a frame drawn in place.
    if (_presentation == Presentation::Surface && frame == _target.get() && _target) {
        // Drawn in place: only the window system has to hear which regions changed.
        std::vector<SDL_Rect> shown;
        for (const auto& r : regions) {
            SDL_Rect box = clipped(r, _surfaceW, _surfaceH);
            if (box.w > 0 && box.h > 0)
                shown.push_back(box);
        }
        if (!shown.empty())
            SDL_UpdateWindowSurfaceRects(_window, shown.data(), static_cast<int>(shown.size()));
    } else if (_presentation == Presentation::Surface)
        copyToSurface(frame, regions);
    else if (copyToTexture(frame, regions))
        SDL_RenderPresent(_renderer);
}

bool SdlBackend::capture(const std::string& path)
{
    int w = 0, h = 0;
    pixelSize(w, h);
    // Cairo images need a real size, so a window reporting 0 pixels still gets a 1 by 1 image.
    SurfacePtr shot(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h)));
    // From the window system where it tells; else from what we last handed it.
    bool ok = readX11Window(_window, shot.get()) || readBack(shot.get());
    if (ok)
        ok = cairo_surface_write_to_png(shot.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
    else
        trace(std::string("cannot read the window back: ") + SDL_GetError());
    return ok;
}

bool SdlBackend::readBack(cairo_surface_t* shot)
{
    const int w = cairo_image_surface_get_width(shot), h = cairo_image_surface_get_height(shot);
    bool ok = false;
    cairo_surface_flush(shot);
    if (_presentation == Presentation::Surface) {
        // The window surface is the window's framebuffer: the presented regions add up in it.
        SDL_Surface* ws = _surface ? SDL_GetWindowSurface(_window) : nullptr;
        // Besides being the surface last drawn into, it must have exactly the size of the image,
        // because the conversion below reads w by h pixels without scaling.
        if (!ws || ws != _surface || ws->w != _surfaceW || ws->h != _surfaceH || ws->w != w || ws->h != h)
            return false;
        if (SDL_MUSTLOCK(ws))
            SDL_LockSurface(ws);
        ok = SDL_ConvertPixels(w, h, ws->format->format, ws->pixels, ws->pitch, SDL_PIXELFORMAT_ARGB8888,
                               cairo_image_surface_get_data(shot), cairo_image_surface_get_stride(shot)) == 0;
        if (SDL_MUSTLOCK(ws))
            SDL_UnlockSurface(ws);
    } else if (_texture) {
        // The texture holds what the presented regions add up to; draw it and read the window's pixels.
        SDL_RenderClear(_renderer);
        SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
        ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(shot),
                                  cairo_image_surface_get_stride(shot)) == 0;
        SDL_RenderPresent(_renderer);
    }
    // Cairo did not see these pixels being written and must be told before it uses the image, here
    // for the PNG.
    cairo_surface_mark_dirty(shot);
    return ok;
}
} // namespace platform
