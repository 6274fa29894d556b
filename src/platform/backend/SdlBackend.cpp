#include "platform/backend/SdlBackend.h"

#include "platform/backend/NativeApplication.h"
#include "platform/core/Debug.h"
#include "platform/display/Stage.h"

#include <stdexcept>

namespace platform {

namespace {

// The key codes the stage speaks: ASCII capitals and digits, Enter 13, Space 32, arrows 37-40,
// and one back key for Escape and the platform back key.
unsigned stageKeyCode(SDL_Keycode k)
{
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
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<unsigned>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<unsigned>('0' + (k - SDLK_0));
    return 0;
}

} // namespace

SdlBackend::SdlBackend(const WindowOptions& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start the window system: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!_window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer)
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
}

SdlBackend::~SdlBackend()
{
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
    SDL_GetRendererOutputSize(_renderer, &w, &h);
}

void SdlBackend::desktopSize(int& w, int& h) const
{
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(_window);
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
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e, stage);
}

void SdlBackend::handle(const SDL_Event& e, Stage& stage)
{
    auto& input = stage.input();
    auto& app = NativeApplication::instance();
    int winW = 1, winH = 1, pixW = 1, pixH = 1;
    SDL_GetWindowSize(_window, &winW, &winH);
    pixelSize(pixW, pixH);
    double sx = winW > 0 ? static_cast<double>(pixW) / winW : 1.0;
    double sy = winH > 0 ? static_cast<double>(pixH) / winH : 1.0;

    switch (e.type) {
    case SDL_QUIT:
        if (app.requestExit())
            app.exit();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            input.pointerCancel();
            _mouseDown = _fingerDown = false;
            app.setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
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
            stage.setStageSize(pixW, pixH);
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
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || _fingerDown)
            break;
        _mouseDown = true;
        SDL_CaptureMouse(SDL_TRUE); // so a release outside the window still reaches us
        input.pointerDown(e.button.x * sx, e.button.y * sy);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || _fingerDown)
            break;
        input.pointerMove(e.motion.x * sx, e.motion.y * sy);
        break;
    case SDL_MOUSEBUTTONUP:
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
        SDL_GetMouseState(&mx, &my);
        int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        input.wheel(mx * sx, my * sy, steps);
        break;
    }
    case SDL_FINGERDOWN:
        if (_fingerDown || _mouseDown)
            break; // further fingers are ignored
        _fingerDown = true;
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

bool SdlBackend::upload(cairo_surface_t* frame)
{
    cairo_surface_flush(frame);
    int w = cairo_image_surface_get_width(frame);
    int h = cairo_image_surface_get_height(frame);
    if (!_texture || w != _texW || h != _texH) {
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
    SDL_UpdateTexture(_texture, nullptr, cairo_image_surface_get_data(frame), cairo_image_surface_get_stride(frame));
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    return true;
}

void SdlBackend::present(cairo_surface_t* frame)
{
    if (upload(frame))
        SDL_RenderPresent(_renderer);
}

bool SdlBackend::presentAndCapture(cairo_surface_t* frame, const std::string& path)
{
    if (!upload(frame))
        return false;
    int w = 0, h = 0;
    pixelSize(w, h);
    cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Read back what the renderer holds for the window before it is shown.
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(shot),
                                   cairo_image_surface_get_stride(shot)) == 0;
    SDL_RenderPresent(_renderer);
    if (ok) {
        cairo_surface_mark_dirty(shot);
        ok = cairo_surface_write_to_png(shot, path.c_str()) == CAIRO_STATUS_SUCCESS;
    } else {
        trace(std::string("cannot read the window back: ") + SDL_GetError());
    }
    cairo_surface_destroy(shot);
    return ok;
}
} // namespace platform
